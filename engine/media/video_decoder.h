#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/video_codec.h"

namespace engine {

// One video file read through the video decoding module (FFmpeg, loaded on the first video): its
// size, rate and length, and its frames in order as RGBA rows from the top. Nothing here throws; a file that cannot be read reports false once.
class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the file's first video stream, and its sound tracks unless `options` leave them out;
    // false (with `Error()` set) when it has no video stream.
    bool Open(const std::string& path, const VideoOpenOptions& options = {});
    void Close();
    bool IsOpen() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    double FramesPerSecond() const { return framesPerSecond_; }
    // Frames in the stream (from its header, or its length times its rate).
    std::int64_t FrameCount() const { return frameCount_; }
    int AudioTrackCount() const { return audioTracks_; }
    // The shape of a track's samples (interleaved 16-bit); 0 for a track that is not there.
    int AudioChannels(int track) const;
    int AudioFrequency(int track) const;
    const std::string& Error() const { return error_; }

    // Decodes the next frame into `rgba` (width x height x 4, rows from the top); false at the end.
    bool NextFrame(std::vector<std::uint8_t>& rgba);
    // Skips the next frame without converting its pixels; false at the end.
    bool SkipFrame();
    // The next piece of a sound track's samples; see `VideoCodec::DecodeAudio`.
    AudioDecodeResult NextAudio(int track, std::vector<std::int16_t>& samples, std::string& error);
    // Back to the first frame and the first sample.
    bool Rewind();

private:
    struct Impl;
    bool Decode(std::vector<std::uint8_t>* rgba);

    std::unique_ptr<Impl> impl_;
    int width_ = 0, height_ = 0, audioTracks_ = 0;
    double framesPerSecond_ = 25;
    std::int64_t frameCount_ = 0;
    std::vector<int> audioChannels_, audioFrequencies_;
    std::string error_;
};

}  // namespace engine
