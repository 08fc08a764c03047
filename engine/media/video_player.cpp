/*
 * Drives a video from the per-frame Update: it works out the time, decodes pictures until the
 * frame number catches up, then feeds sound up to the same time. Prepare opens the decoder first
 * and the sound after it, since the sound reads its tracks from the decoder. The time is stepped
 * by the unscaled clock unless the sound reports what is being heard, which then replaces it. At
 * the end listeners are called, and playback either stops or rewinds decoder, sound and frame
 * number together.
 */
#include "engine/media/video_player.h"

#include <cmath>

#include "engine/app/application.h"
#include "engine/audio/audio_source.h"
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
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
        .Field("targetAudioSources", &VideoPlayer::targetAudioSources)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

const char* VideoAudioOutputModeName(VideoAudioOutputMode mode) {
    switch (mode) {
        case VideoAudioOutputMode::None: return "None";
        case VideoAudioOutputMode::AudioSource: return "AudioSource";
        case VideoAudioOutputMode::Direct: return "Direct";
    }
    return "Unknown";
}

std::string VideoPlayer::FilePath() const {
    static const std::string kScheme = "file://";
    return url.rfind(kScheme, 0) == 0 ? url.substr(kScheme.size()) : url;
}

bool VideoPlayer::Decoding() const { return !Application::IsHeadless() || decodeWhenHeadless; }

bool VideoPlayer::Prepare() {
    // The same file stays open at its position, which is how Play resumes after Pause.
    if (decoder_.IsOpen() && openedUrl_ == url) return true;
    // A new address is a new file: the old one stops, its picture and sound go.
    if (decoder_.IsOpen()) Stop();
    if (url.empty()) return false;
    VideoOpenOptions options;
    options.pictures = Decoding();
    options.sound = audioOutputMode != VideoAudioOutputMode::None;
    if (!decoder_.Open(FilePath(), options)) {
        if (failedUrl_ != url) Log::Error("VideoPlayer: " + decoder_.Error(), this);
        failedUrl_ = url;
        return false;
    }
    // Forgetting the failed address after a success lets a later failure of the same address be
    // logged again.
    failedUrl_.clear();
    openedUrl_ = url;
    // Flags set before opening are kept, and added tracks take the first one's flag: a lone true
    // with three tracks becomes three trues. Flags beyond the file's track count are dropped.
    mutes_.resize(static_cast<size_t>(decoder_.AudioTrackCount()), mutes_.empty() ? false : mutes_.front());
    sound_.Open(decoder_, options.sound);
    // Starting at -1 makes frame 0 count as still to be shown on the first playing Update.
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
    sound_.Refresh(playbackSpeed, false);
}

void VideoPlayer::Pause() {
    if (!decoder_.IsOpen()) return;
    playing_ = false;
    paused_ = true;
    sound_.Refresh(playbackSpeed, true);
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    sound_.Close();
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

int VideoPlayer::controlledAudioTrackCount() const {
    return decoder_.IsOpen() ? decoder_.AudioTrackCount() : static_cast<int>(targetAudioSources.size());
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= targetAudioSources.size()) return nullptr;
    return targetAudioSources[static_cast<size_t>(track)].Get();
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    if (track < 0) return;
    if (static_cast<size_t>(track) >= targetAudioSources.size()) targetAudioSources.resize(static_cast<size_t>(track) + 1);
    targetAudioSources[static_cast<size_t>(track)] = source;
}

VideoTrackOutput VideoPlayer::OutputOf(int track) const {
    VideoTrackOutput output;
    if (audioOutputMode == VideoAudioOutputMode::Direct) {
        output.flat = true;
        output.muted = GetDirectAudioMute(track);
    } else if (audioOutputMode == VideoAudioOutputMode::AudioSource) {
        AudioSource* source = GetTargetAudioSource(track);
        // An inactive or disabled source leaves the output empty, so the track is decoded and
        // dropped and stays in step for when the source returns.
        if (source && source->IsActiveAndEnabled()) {
            output.source = source;
            output.muted = source->mute;
        }
    }
    return output;
}

void VideoPlayer::FeedSound(double seconds) {
    sound_.Feed(decoder_, seconds, [this](int track) { return OutputOf(track); });
    std::string failure = sound_.TakeFailure();
    if (failure.empty()) return;
    // Compared by address, so reopening the same file does not log its broken track again.
    if (failedSoundUrl_ != url) Log::Error("VideoPlayer: " + failure + "; the picture plays on", this);
    failedSoundUrl_ = url;
}

int VideoPlayer::AddLoopPointReached(std::function<void(VideoPlayer*)> listener) {
    // Ids start at 1 and grow with each listener, so removing one does not shift the others.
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
    // Counted even when decoding is off or gives no frame, so the catch-up loops in Update end
    // although the stream may hold fewer frames than announced. The last picture then stays.
    ++frame_;
}

void VideoPlayer::OnDisable() {
    // Holds the sound without touching playing_ or paused_, so the next playing Update releases
    // it.
    sound_.Refresh(playbackSpeed, true);
}

void VideoPlayer::Update() {
    if (!decoder_.IsOpen()) return;
    if (!playing_) {
        // Paused, or at the end, where what is queued plays out.
        sound_.Refresh(playbackSpeed, paused_);
        return;
    }
    const double fps = decoder_.FramesPerSecond();
    const std::int64_t count = decoder_.FrameCount();
    const double stepped = time_ + Time::unscaledDeltaTime * playbackSpeed;
    double heard = 0;
    // With time_ at 2.0, a step of 0.02 and speed 1, stepped is 2.02. If the sound heard stands at
    // 1.98, that wins and the picture waits for it.
    time_ = sound_.Clock(stepped, heard) ? heard : stepped;
    // 250 frames at 25 per second last 10 seconds. An unknown count gives 0, which ends playback
    // on the first playing Update.
    const double length = count > 0 ? count / fps : 0;
    if (time_ >= length) {
        while (frame_ < count - 1) ShowNextFrame();
        FeedSound(length);
        // Listeners run from a copy, so one may add or remove listeners during the call without
        // upsetting the loop.
        auto listeners = loopListeners_;
        for (auto& entry : listeners) entry.second(this);
        // The length test also keeps the fmod below from dividing by zero.
        if (!isLooping || length <= 0) {
            playing_ = false;
            time_ = length;
            sound_.Refresh(playbackSpeed, false);
            return;
        }
        // The overshoot is carried into the next round: 10.03 in a 10 second video goes on at
        // 0.03.
        time_ = std::fmod(time_, length);
        decoder_.Rewind();
        sound_.Rewind();
        frame_ = -1;
    }
    // At 25 frames per second, 0.5 seconds gives 12.5 and so frame 12. Frames come in order, so a
    // late Update decodes each one in between; a time that slips back shows nothing new.
    const auto wanted = static_cast<std::int64_t>(std::floor(time_ * fps));
    while (frame_ < wanted && frame_ < count - 1) ShowNextFrame();
    FeedSound(time_);
    // Comes after FeedSound, which may have opened streams or changed mute flags that this call
    // passes on.
    sound_.Refresh(playbackSpeed, false);
}

}  // namespace engine
