#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One video file read through the video decoding module (FFmpeg, loaded on the first video): its
// size, rate and length, and its frames in order as RGBA rows from the top. Nothing here throws; a file that cannot be read reports false once.
class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the file's first video stream; false (with `Error()` set) when it has none.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    double FramesPerSecond() const { return framesPerSecond_; }
    // Frames in the stream (from its header, or its length times its rate).
    std::int64_t FrameCount() const { return frameCount_; }
    int AudioTrackCount() const { return audioTracks_; }
    const std::string& Error() const { return error_; }

    // Decodes the next frame into `rgba` (width x height x 4, rows from the top); false at the end.
    bool NextFrame(std::vector<std::uint8_t>& rgba);
    // Skips the next frame without converting its pixels; false at the end.
    bool SkipFrame();
    // Back to the first frame.
    bool Rewind();

private:
    struct Impl;
    bool Decode(std::vector<std::uint8_t>* rgba);

    std::unique_ptr<Impl> impl_;
    int width_ = 0, height_ = 0, audioTracks_ = 0;
    double framesPerSecond_ = 25;
    std::int64_t frameCount_ = 0;
    std::string error_;
};

}  // namespace engine
