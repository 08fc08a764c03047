/*
 * Hands out packets by stream from one file position, queueing those that other wanted streams
 * will need.
 */
#include "engine/media/ffmpeg/ffmpeg_packet_reader.h"

namespace engine {

FfmpegPacketReader::~FfmpegPacketReader() { Clear(); }

void FfmpegPacketReader::Want(int stream, bool wanted) {
    if (wanted) {
        // Indexing creates an empty queue, and its presence alone marks the stream as wanted.
        kept_[stream];
        return;
    }
    auto found = kept_.find(stream);
    if (found == kept_.end()) return;
    for (AVPacket*& packet : found->second) av_packet_free(&packet);
    kept_.erase(found);
}

void FfmpegPacketReader::Clear() {
    for (auto& [stream, packets] : kept_) {
        for (AVPacket*& packet : packets) av_packet_free(&packet);
        // The entry itself stays, so the stream is still wanted after a seek.
        packets.clear();
    }
}

AVPacket* FfmpegPacketReader::Next(int stream) {
    auto own = kept_.find(stream);
    if (own != kept_.end() && !own->second.empty()) {
        AVPacket* packet = own->second.front();
        own->second.pop_front();
        return packet;
    }
    AVPacket* packet = av_packet_alloc();
    while (packet && av_read_frame(format_, packet) >= 0) {
        if (packet->stream_index == stream) return packet;
        auto other = kept_.find(packet->stream_index);
        if (other == kept_.end()) {
            av_packet_unref(packet);
            continue;
        }
        other->second.push_back(packet);
        // The queue now owns the old packet, so the next read needs a new one.
        packet = av_packet_alloc();
    }
    av_packet_free(&packet);
    return nullptr;
}

}  // namespace engine
