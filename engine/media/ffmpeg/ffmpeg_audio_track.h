#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/ffmpeg/ffmpeg_packet_reader.h"
#include "engine/media/video_codec.h"

namespace engine {

// One sound track of a video file: decoded, then resampled by libswresample to interleaved 16-bit
// samples, mono or stereo, at the track's own rate (what the sound device takes). A track that
// cannot be decoded fails once, with the reason, and gives nothing more.
class FfmpegAudioTrack {
public:
    FfmpegAudioTrack(AVStream* stream, const std::string& path);
    ~FfmpegAudioTrack();
    FfmpegAudioTrack(const FfmpegAudioTrack&) = delete;
    FfmpegAudioTrack& operator=(const FfmpegAudioTrack&) = delete;

    int Stream() const { return stream_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    AudioDecodeResult Decode(FfmpegPacketReader& reader, std::vector<std::int16_t>& samples, std::string& error);
    // After a seek.
    void Flush();

private:
    AudioDecodeResult Fail(const std::string& why, std::string& error);
    bool Convert(std::vector<std::int16_t>& samples);

    std::string path_;
    std::string pendingError_;
    int stream_ = -1;
    int channels_ = 0, frequency_ = 0;
    AVCodecContext* codec_ = nullptr;
    SwrContext* resampler_ = nullptr;
    AVFrame* frame_ = nullptr;
    bool draining_ = false;
    bool failed_ = false;
};

}  // namespace engine
