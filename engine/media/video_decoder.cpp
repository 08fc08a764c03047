#include "engine/media/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>

namespace engine {

struct VideoDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    bool draining = false;

    ~Impl() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::IsOpen() const { return impl_ != nullptr; }
void VideoDecoder::Close() { impl_.reset(); }

bool VideoDecoder::Open(const std::string& path) {
    Close();
    error_.clear();
    auto impl = std::make_unique<Impl>();
    if (avformat_open_input(&impl->format, path.c_str(), nullptr, nullptr) < 0) {
        error_ = "cannot open " + path;
        return false;
    }
    if (avformat_find_stream_info(impl->format, nullptr) < 0) {
        error_ = "no stream information in " + path;
        return false;
    }
    const AVCodec* decoder = nullptr;
    impl->stream = av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (impl->stream < 0 || !decoder) {
        error_ = "no video stream in " + path;
        return false;
    }
    AVStream* stream = impl->format->streams[impl->stream];
    impl->codec = avcodec_alloc_context3(decoder);
    if (!impl->codec || avcodec_parameters_to_context(impl->codec, stream->codecpar) < 0 ||
        avcodec_open2(impl->codec, decoder, nullptr) < 0) {
        error_ = "cannot decode the video of " + path;
        return false;
    }
    impl->frame = av_frame_alloc();
    impl->packet = av_packet_alloc();
    width_ = impl->codec->width;
    height_ = impl->codec->height;
    AVRational rate = av_guess_frame_rate(impl->format, stream, nullptr);
    framesPerSecond_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    frameCount_ = stream->nb_frames;
    if (frameCount_ <= 0 && impl->format->duration > 0)
        frameCount_ = static_cast<std::int64_t>(std::llround(impl->format->duration / double(AV_TIME_BASE) * framesPerSecond_));
    audioTracks_ = 0;
    for (unsigned i = 0; i < impl->format->nb_streams; ++i)
        if (impl->format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) ++audioTracks_;
    if (width_ <= 0 || height_ <= 0) {
        error_ = "the video of " + path + " has no size";
        return false;
    }
    impl_ = std::move(impl);
    return true;
}

bool VideoDecoder::Decode(std::vector<std::uint8_t>* rgba) {
    if (!impl_) return false;
    Impl& d = *impl_;
    while (true) {
        int received = avcodec_receive_frame(d.codec, d.frame);
        if (received == 0) {
            if (rgba) {
                d.scaler = sws_getCachedContext(d.scaler, d.frame->width, d.frame->height,
                                                static_cast<AVPixelFormat>(d.frame->format), width_, height_,
                                                AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                if (!d.scaler) return false;
                rgba->resize(static_cast<size_t>(width_) * height_ * 4);
                uint8_t* planes[4] = {rgba->data(), nullptr, nullptr, nullptr};
                int strides[4] = {width_ * 4, 0, 0, 0};
                sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, d.frame->height, planes, strides);
            }
            av_frame_unref(d.frame);
            return true;
        }
        if (received == AVERROR_EOF) return false;
        if (received != AVERROR(EAGAIN)) return false;
        if (d.draining) return false;
        // The decoder wants more input: feed it the next packet of the video stream.
        bool fed = false;
        while (av_read_frame(d.format, d.packet) >= 0) {
            bool ours = d.packet->stream_index == d.stream;
            if (ours) fed = avcodec_send_packet(d.codec, d.packet) >= 0;
            av_packet_unref(d.packet);
            if (ours) break;
        }
        if (!fed) {
            avcodec_send_packet(d.codec, nullptr);
            d.draining = true;
        }
    }
}

bool VideoDecoder::NextFrame(std::vector<std::uint8_t>& rgba) { return Decode(&rgba); }
bool VideoDecoder::SkipFrame() { return Decode(nullptr); }

bool VideoDecoder::Rewind() {
    if (!impl_) return false;
    if (av_seek_frame(impl_->format, impl_->stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(impl_->codec);
    impl_->draining = false;
    return true;
}

}  // namespace engine
