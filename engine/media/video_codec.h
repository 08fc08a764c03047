#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What a video file's first video stream says of itself, and the shape its sound is handed out in.
struct VideoStreamInfo {
    int width = 0;
    int height = 0;
    int audioTracks = 0;
    double framesPerSecond = 25;
    std::int64_t frameCount = 0;
    // Interleaved 16-bit samples of every sound track, mono or stereo, at the track's own rate.
    std::vector<int> audioChannels;
    std::vector<int> audioFrequencies;
};

// Which halves of the file a player wants: what is not wanted is skipped unread.
struct VideoOpenOptions {
    bool pictures = true;
    bool sound = true;
};

enum class AudioDecodeResult { Samples, End, Failed };

// The decoding half of `VideoDecoder`, built into a module of its own (with FFmpeg and its codec
// libraries) that is loaded on the first video, so that a run that shows none never maps them.
// Both sides are built together by the same compiler: a plain C++ interface is enough.
class VideoCodec {
public:
    virtual ~VideoCodec() = default;
    // Opens the file's first video stream (and, when asked, its sound tracks); false with `error`
    // set when it cannot.
    virtual bool Open(const std::string& path, const VideoOpenOptions& options, VideoStreamInfo& info,
                      std::string& error) = 0;
    // The next frame as RGBA rows from the top into `rgba` (resized to width x height x 4), or
    // skipped when `rgba` is null; false at the end.
    virtual bool Decode(std::vector<std::uint8_t>* rgba) = 0;
    // The next piece of a sound track into `samples` (replaced). A track that cannot be decoded
    // says why in `error` once and stays failed until the file is opened again.
    virtual AudioDecodeResult DecodeAudio(int track, std::vector<std::int16_t>& samples, std::string& error) = 0;
    // Back to the first frame and the first sample.
    virtual bool Rewind() = 0;
};

// The one function the module exports, by this name, unmangled.
using CreateVideoCodecFunction = VideoCodec* (*)();
inline constexpr const char* kCreateVideoCodecSymbol = "EngineCreateVideoCodec";

}  // namespace engine
