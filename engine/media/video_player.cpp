#include "engine/media/video_player.h"

#include <cmath>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"

namespace engine {

ENGINE_REGISTER(VideoPlayer)
void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& t) {
    t.Field("url", &VideoPlayer::url)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

std::string VideoPlayer::FilePath() const {
    static const std::string kScheme = "file://";
    return url.rfind(kScheme, 0) == 0 ? url.substr(kScheme.size()) : url;
}

bool VideoPlayer::Decoding() const { return !Application::IsHeadless() || decodeWhenHeadless; }

bool VideoPlayer::Prepare() {
    if (decoder_.IsOpen()) return true;
    if (url.empty()) return false;
    if (!decoder_.Open(FilePath())) {
        if (failedUrl_ != url) Log::Error("VideoPlayer: " + decoder_.Error(), this);
        failedUrl_ = url;
        return false;
    }
    failedUrl_.clear();
    mutes_.resize(static_cast<size_t>(decoder_.AudioTrackCount()), mutes_.empty() ? false : mutes_.front());
    frame_ = -1;
    time_ = 0;
    return true;
}

void VideoPlayer::Start() {
    if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::Play() {
    if (!Prepare()) return;
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Pause() {
    if (!decoder_.IsOpen()) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    decoder_.Close();
    texture_.reset();
    frame_ = -1;
    time_ = 0;
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track < 0) return;
    if (static_cast<size_t>(track) >= mutes_.size()) mutes_.resize(static_cast<size_t>(track) + 1, false);
    mutes_[static_cast<size_t>(track)] = mute;
}

bool VideoPlayer::GetDirectAudioMute(int track) const {
    return track >= 0 && static_cast<size_t>(track) < mutes_.size() && mutes_[static_cast<size_t>(track)];
}

int VideoPlayer::AddLoopPointReached(std::function<void(VideoPlayer*)> listener) {
    loopListeners_.push_back({++lastListenerId_, std::move(listener)});
    return lastListenerId_;
}

void VideoPlayer::RemoveLoopPointReached(int id) {
    std::erase_if(loopListeners_, [id](const auto& entry) { return entry.first == id; });
}

void VideoPlayer::ShowNextFrame() {
    if (Decoding()) {
        if (decoder_.NextFrame(pixels_)) {
            if (!texture_) {
                texture_ = std::make_unique<Texture2D>();
                texture_->SetName("VideoFrame");
            }
            texture_->SetPixels(decoder_.Width(), decoder_.Height(), pixels_);
        }
    }
    ++frame_;
}

void VideoPlayer::Update() {
    if (!playing_ || !decoder_.IsOpen()) return;
    const double fps = decoder_.FramesPerSecond();
    const std::int64_t count = decoder_.FrameCount();
    time_ += Time::unscaledDeltaTime * playbackSpeed;
    const double length = count > 0 ? count / fps : 0;
    if (time_ >= length) {
        while (frame_ < count - 1) ShowNextFrame();
        auto listeners = loopListeners_;
        for (auto& entry : listeners) entry.second(this);
        if (!isLooping || length <= 0) {
            playing_ = false;
            time_ = length;
            return;
        }
        time_ = std::fmod(time_, length);
        decoder_.Rewind();
        frame_ = -1;
    }
    const auto wanted = static_cast<std::int64_t>(std::floor(time_ * fps));
    while (frame_ < wanted && frame_ < count - 1) ShowNextFrame();
}

}  // namespace engine
