// The video decoding module: FFmpeg behind `VideoCodec`, loaded by engine/media on the first video.
#include "engine/media/video_codec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>

#include "engine/media/ffmpeg/ffmpeg_audio_track.h"
#include "engine/media/ffmpeg/ffmpeg_packet_reader.h"

namespace engine {
namespace {

// Pictures and sound are read from one file position through one reader, so a call for either may
// queue packets for the other. Decode and Rewind need a successful Open first.
class FfmpegVideoCodec final : public VideoCodec {
public:
    ~FfmpegVideoCodec() override {
        // Tracks and queued packets go before the format context they were read from, which is
        // closed last. The FFmpeg calls accept null, so this also cleans up after an Open that
        // failed halfway.
        tracks_.clear();
        reader_.Clear();
        sws_freeContext(scaler_);
        av_frame_free(&frame_);
        avcodec_free_context(&codec_);
        avformat_close_input(&format_);
    }

    bool Open(const std::string& path, const VideoOpenOptions& options, VideoStreamInfo& info,
              std::string& error) override {
        if (avformat_open_input(&format_, path.c_str(), nullptr, nullptr) < 0) {
            error = "cannot open " + path;
            return false;
        }
        if (avformat_find_stream_info(format_, nullptr) < 0) {
            error = "no stream information in " + path;
            return false;
        }
        // The reader borrows the context; this class closes it.
        reader_.Attach(format_);
        const AVCodec* decoder = nullptr;
        stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream_ < 0 || !decoder) {
            error = "no video stream in " + path;
            return false;
        }
        AVStream* stream = format_->streams[stream_];
        codec_ = avcodec_alloc_context3(decoder);
        if (!codec_ || avcodec_parameters_to_context(codec_, stream->codecpar) < 0 ||
            avcodec_open2(codec_, decoder, nullptr) < 0) {
            error = "cannot decode the video of " + path;
            return false;
        }
        frame_ = av_frame_alloc();
        // The output size is fixed here: Decode scales each picture to it, even if a later frame
        // has another size.
        info.width = width_ = codec_->width;
        info.height = height_ = codec_->height;
        AVRational rate = av_guess_frame_rate(format_, stream, nullptr);
        // Without a usable rate assume 25, so that the frame count below can still be estimated.
        info.framesPerSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
        info.frameCount = stream->nb_frames;
        // Some containers do not store a frame count. Duration is in microseconds: 10,000,000 at
        // 25 frames per second gives 250 frames.
        if (info.frameCount <= 0 && format_->duration > 0)
            info.frameCount =
                static_cast<std::int64_t>(std::llround(format_->duration / double(AV_TIME_BASE) * info.framesPerSecond));
        if (width_ <= 0 || height_ <= 0) {
            error = "the video of " + path + " has no size";
            return false;
        }
        // When pictures are not wanted, video packets met while reading sound are dropped instead
        // of piling up in a queue.
        reader_.Want(stream_, options.pictures);
        sound_ = options.sound;
        for (unsigned i = 0; i < format_->nb_streams; ++i) {
            if (format_->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
            auto track = std::make_unique<FfmpegAudioTrack>(format_->streams[i], path);
            // A track that cannot be decoded is listed too, which keeps these lists and the track
            // numbers of DecodeAudio in step.
            info.audioChannels.push_back(track->Channels());
            info.audioFrequencies.push_back(track->Frequency());
            reader_.Want(track->Stream(), options.sound);
            tracks_.push_back(std::move(track));
        }
        info.audioTracks = static_cast<int>(tracks_.size());
        return true;
    }

    // Advances by one picture. With a null rgba the frame is decoded but not converted, which
    // makes skipping cheaper; it cannot be left undecoded, since later frames may depend on it.
    // False means the end or a failure alike.
    bool Decode(std::vector<std::uint8_t>* rgba) override {
        while (true) {
            int received = avcodec_receive_frame(codec_, frame_);
            if (received == 0) {
                if (rgba) {
                    // Returns the same scaler while size and format stay the same, and otherwise
                    // frees it and makes another, so the result must replace scaler_.
                    scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height,
                                                   static_cast<AVPixelFormat>(frame_->format), width_, height_,
                                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                    if (!scaler_) return false;
                    // Rows are packed without padding, 4 bytes a pixel: 1920 by 1080 takes
                    // 8,294,400 bytes. The cast comes first so that the product is not computed in
                    // int.
                    rgba->resize(static_cast<size_t>(width_) * height_ * 4);
                    uint8_t* planes[4] = {rgba->data(), nullptr, nullptr, nullptr};
                    int strides[4] = {width_ * 4, 0, 0, 0};
                    sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
                }
                av_frame_unref(frame_);
                return true;
            }
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) return false;
            if (draining_) return false;
            // The decoder wants more input: feed it the next packet of the video stream.
            AVPacket* packet = reader_.Next(stream_);
            if (!packet) {
                // The null packet makes the decoder release the pictures it still holds back for
                // reordering; draining_ makes sure it is sent once.
                avcodec_send_packet(codec_, nullptr);
                draining_ = true;
                continue;
            }
            avcodec_send_packet(codec_, packet);
            // The decoder keeps its own reference, and Next passed ownership of this one here.
            av_packet_free(&packet);
        }
    }

    AudioDecodeResult DecodeAudio(int track, std::vector<std::int16_t>& samples, std::string& error) override {
        samples.clear();
        // Sound switched off or a track number out of range counts as the end, not as a failure,
        // and leaves error untouched.
        if (!sound_ || track < 0 || static_cast<size_t>(track) >= tracks_.size()) return AudioDecodeResult::End;
        FfmpegAudioTrack& decoding = *tracks_[static_cast<size_t>(track)];
        AudioDecodeResult result = decoding.Decode(reader_, samples, error);
        // Nothing more is read from a failed track: its packets are no longer kept.
        if (result == AudioDecodeResult::Failed) reader_.Want(decoding.Stream(), false);
        return result;
    }

    bool Rewind() override {
        // Seek first: if it fails, the queues and decoders are still as they were.
        if (av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
        // Packets kept from before the seek would otherwise be decoded ahead of those from the
        // start.
        reader_.Clear();
        avcodec_flush_buffers(codec_);
        for (auto& track : tracks_) track->Flush();
        // The flush above took the decoder out of draining, so it accepts packets again and a
        // finished video can be replayed.
        draining_ = false;
        return true;
    }

private:
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVFrame* frame_ = nullptr;
    FfmpegPacketReader reader_;
    // Indexed by audio track number, which differs from the stream number in the file.
    std::vector<std::unique_ptr<FfmpegAudioTrack>> tracks_;
    int stream_ = -1;
    int width_ = 0, height_ = 0;
    bool draining_ = false;
    bool sound_ = false;
};

}  // namespace
}  // namespace engine

extern "C" engine::VideoCodec* EngineCreateVideoCodec();
// C linkage keeps the name unmangled so that it can be looked up in the loaded module, and default
// visibility exports it even if the build hides symbols.
extern "C" __attribute__((visibility("default"))) engine::VideoCodec* EngineCreateVideoCodec() {
    // The player reports what cannot be decoded, once, through the engine's log.
    av_log_set_level(AV_LOG_QUIET);
    // The caller owns the codec and can delete it through VideoCodec, whose destructor is virtual.
    return new engine::FfmpegVideoCodec();
}
