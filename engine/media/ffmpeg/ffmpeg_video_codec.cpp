// The video decoding module: FFmpeg behind `VideoCodec`, loaded by engine/media on the first video.
#include "engine/media/video_codec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>

namespace engine {
namespace {

class FfmpegVideoCodec final : public VideoCodec {
public:
    ~FfmpegVideoCodec() override {
        sws_freeContext(scaler_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avcodec_free_context(&codec_);
        avformat_close_input(&format_);
    }

    bool Open(const std::string& path, VideoStreamInfo& info, std::string& error) override {
        if (avformat_open_input(&format_, path.c_str(), nullptr, nullptr) < 0) {
            error = "cannot open " + path;
            return false;
        }
        if (avformat_find_stream_info(format_, nullptr) < 0) {
            error = "no stream information in " + path;
            return false;
        }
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
        packet_ = av_packet_alloc();
        info.width = width_ = codec_->width;
        info.height = height_ = codec_->height;
        AVRational rate = av_guess_frame_rate(format_, stream, nullptr);
        info.framesPerSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
        info.frameCount = stream->nb_frames;
        if (info.frameCount <= 0 && format_->duration > 0)
            info.frameCount =
                static_cast<std::int64_t>(std::llround(format_->duration / double(AV_TIME_BASE) * info.framesPerSecond));
        info.audioTracks = 0;
        for (unsigned i = 0; i < format_->nb_streams; ++i)
            if (format_->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) ++info.audioTracks;
        if (width_ <= 0 || height_ <= 0) {
            error = "the video of " + path + " has no size";
            return false;
        }
        return true;
    }

    bool Decode(std::vector<std::uint8_t>* rgba) override {
        while (true) {
            int received = avcodec_receive_frame(codec_, frame_);
            if (received == 0) {
                if (rgba) {
                    scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height,
                                                   static_cast<AVPixelFormat>(frame_->format), width_, height_,
                                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                    if (!scaler_) return false;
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
            bool fed = false;
            while (av_read_frame(format_, packet_) >= 0) {
                bool ours = packet_->stream_index == stream_;
                if (ours) fed = avcodec_send_packet(codec_, packet_) >= 0;
                av_packet_unref(packet_);
                if (ours) break;
            }
            if (!fed) {
                avcodec_send_packet(codec_, nullptr);
                draining_ = true;
            }
        }
    }

    bool Rewind() override {
        if (av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
        avcodec_flush_buffers(codec_);
        draining_ = false;
        return true;
    }

private:
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    int stream_ = -1;
    int width_ = 0, height_ = 0;
    bool draining_ = false;
};

}  // namespace
}  // namespace engine

extern "C" engine::VideoCodec* EngineCreateVideoCodec();
extern "C" __attribute__((visibility("default"))) engine::VideoCodec* EngineCreateVideoCodec() {
    return new engine::FfmpegVideoCodec();
}
