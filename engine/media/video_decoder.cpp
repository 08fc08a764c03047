/*
 * Wraps one codec from the loaded module and stands in for it while no file is open. Open copies
 * the stream's description into plain fields, so the getters never call the codec. Reading calls
 * are passed on when a codec is held, and otherwise answer as at the end of the file.
 */
#include "engine/media/video_decoder.h"

#include "engine/media/video_codec.h"
#include "engine/media/video_codec_module.h"

namespace engine {

struct VideoDecoder::Impl {
    std::unique_ptr<VideoCodec> codec;
};

// Defined here, where Impl is complete, because the unique_ptr to it must be able to delete it.
VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::IsOpen() const { return impl_ != nullptr; }
// Lets go of the codec only: size, rate and track numbers keep their last values until the next
// successful Open.
void VideoDecoder::Close() { impl_.reset(); }

bool VideoDecoder::Open(const std::string& path, const VideoOpenOptions& options) {
    Close();
    error_.clear();
    // Built in a local and moved into impl_ last, so IsOpen is true only after the codec has
    // opened the file.
    auto impl = std::make_unique<Impl>();
    impl->codec = VideoCodecModule::Create(error_);
    if (!impl->codec) return false;
    VideoStreamInfo info;
    if (!impl->codec->Open(path, options, info, error_)) return false;
    width_ = info.width;
    height_ = info.height;
    framesPerSecond_ = info.framesPerSecond;
    frameCount_ = info.frameCount;
    audioTracks_ = info.audioTracks;
    audioChannels_ = info.audioChannels;
    audioFrequencies_ = info.audioFrequencies;
    impl_ = std::move(impl);
    return true;
}

bool VideoDecoder::Decode(std::vector<std::uint8_t>* rgba) { return impl_ && impl_->codec->Decode(rgba); }

bool VideoDecoder::NextFrame(std::vector<std::uint8_t>& rgba) { return Decode(&rgba); }
bool VideoDecoder::SkipFrame() { return Decode(nullptr); }

namespace {
int TrackValue(const std::vector<int>& values, int track) {
    return track >= 0 && static_cast<size_t>(track) < values.size() ? values[static_cast<size_t>(track)] : 0;
}
}  // namespace

int VideoDecoder::AudioChannels(int track) const { return TrackValue(audioChannels_, track); }
int VideoDecoder::AudioFrequency(int track) const { return TrackValue(audioFrequencies_, track); }

AudioDecodeResult VideoDecoder::NextAudio(int track, std::vector<std::int16_t>& samples, std::string& error) {
    samples.clear();
    // End for a closed decoder stops a loop that reads until the track runs out.
    return impl_ ? impl_->codec->DecodeAudio(track, samples, error) : AudioDecodeResult::End;
}

bool VideoDecoder::Rewind() { return impl_ && impl_->codec->Rewind(); }

}  // namespace engine
