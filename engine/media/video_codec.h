#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What a video file's first video stream says of itself.
struct VideoStreamInfo {
    int width = 0;
    int height = 0;
    int audioTracks = 0;
    double framesPerSecond = 25;
    std::int64_t frameCount = 0;
};

// The decoding half of `VideoDecoder`, built into a module of its own (with FFmpeg and its codec
// libraries) that is loaded on the first video, so that a run that shows none never maps them.
// Both sides are built together by the same compiler: a plain C++ interface is enough.
class VideoCodec {
public:
    virtual ~VideoCodec() = default;
    // Opens the file's first video stream; false with `error` set when it cannot.
    virtual bool Open(const std::string& path, VideoStreamInfo& info, std::string& error) = 0;
    // The next frame as RGBA rows from the top into `rgba` (resized to width x height x 4), or
    // skipped when `rgba` is null; false at the end.
    virtual bool Decode(std::vector<std::uint8_t>* rgba) = 0;
    // Back to the first frame.
    virtual bool Rewind() = 0;
};

// The one function the module exports, by this name, unmangled.
using CreateVideoCodecFunction = VideoCodec* (*)();
inline constexpr const char* kCreateVideoCodecSymbol = "EngineCreateVideoCodec";

}  // namespace engine
