#pragma once
extern "C" {
#include <libavformat/avformat.h>
}

#include <deque>
#include <map>

namespace engine {

// Reads a file's packets for several decoders at once: a packet of another wanted stream met while
// one is looked for is kept for that stream's decoder; packets of streams nobody wants are dropped.
class FfmpegPacketReader {
public:
    FfmpegPacketReader() = default;
    ~FfmpegPacketReader();
    FfmpegPacketReader(const FfmpegPacketReader&) = delete;
    FfmpegPacketReader& operator=(const FfmpegPacketReader&) = delete;

    void Attach(AVFormatContext* format) { format_ = format; }
    void Want(int stream, bool wanted);
    // The next packet of `stream` (the caller frees it), or null at the end of the file.
    AVPacket* Next(int stream);
    // Forgets what was kept (after a seek).
    void Clear();

private:
    AVFormatContext* format_ = nullptr;
    std::map<int, std::deque<AVPacket*>> kept_;
};

}  // namespace engine
