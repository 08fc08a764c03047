/*
 * Turns the packets of one audio stream into interleaved 16-bit samples. Decode takes frames from
 * the decoder, asks the shared packet reader for input when the decoder runs dry, and sends each
 * frame through Convert. An error met in the constructor waits in pendingError_ until the first
 * Decode reports it through Fail. A failed track stays failed, even after Flush.
 */
#include "engine/media/ffmpeg/ffmpeg_audio_track.h"

#include <algorithm>

namespace engine {
namespace {

std::string Reason(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

FfmpegAudioTrack::FfmpegAudioTrack(AVStream* stream, const std::string& path) : path_(path), stream_(stream->index) {
    const AVCodecParameters* parameters = stream->codecpar;
    // Six channels are mixed down to 2, mono stays 1, and an unknown count of 0 becomes 1.
    channels_ = std::clamp(parameters->ch_layout.nb_channels, 1, 2);
    frequency_ = parameters->sample_rate;
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder || frequency_ <= 0) {
        pendingError_ = decoder ? "no sample rate" : "no decoder for it";
        // codec_ stays null here; Decode checks pendingError_ before it touches the decoder.
        return;
    }
    codec_ = avcodec_alloc_context3(decoder);
    int opened = codec_ ? avcodec_parameters_to_context(codec_, parameters) : AVERROR(ENOMEM);
    if (opened >= 0) opened = avcodec_open2(codec_, decoder, nullptr);
    if (opened < 0) pendingError_ = Reason(opened);
    frame_ = av_frame_alloc();
}

FfmpegAudioTrack::~FfmpegAudioTrack() {
    // These calls accept null pointers, so a track whose constructor stopped early is destroyed
    // the same way.
    swr_free(&resampler_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
}

AudioDecodeResult FfmpegAudioTrack::Fail(const std::string& why, std::string& error) {
    failed_ = true;
    error = "the sound of " + path_ + " cannot be decoded (" + why + ")";
    return AudioDecodeResult::Failed;
}

bool FfmpegAudioTrack::Convert(std::vector<std::int16_t>& samples) {
    // Built from a decoded frame, which carries the real sample format and layout, and built anew
    // after Flush has freed it.
    if (!resampler_) {
        AVChannelLayout out{};
        av_channel_layout_default(&out, channels_);
        int made = swr_alloc_set_opts2(&resampler_, &out, AV_SAMPLE_FMT_S16, frequency_, &frame_->ch_layout,
                                       static_cast<AVSampleFormat>(frame_->format), frame_->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&out);
        if (made < 0 || swr_init(resampler_) < 0) return false;
    }
    // An upper bound per channel, so the buffer is sized for it first and then cut to what was
    // written: 1024 stereo samples take 2048 entries.
    const int room = swr_get_out_samples(resampler_, frame_->nb_samples);
    if (room < 0) return false;
    samples.resize(static_cast<size_t>(room) * channels_);
    std::uint8_t* planes[1] = {reinterpret_cast<std::uint8_t*>(samples.data())};
    const int got = swr_convert(resampler_, planes, room, const_cast<const std::uint8_t**>(frame_->extended_data),
                                frame_->nb_samples);
    if (got < 0) return false;
    samples.resize(static_cast<size_t>(got) * channels_);
    return true;
}

AudioDecodeResult FfmpegAudioTrack::Decode(FfmpegPacketReader& reader, std::vector<std::int16_t>& samples,
                                           std::string& error) {
    samples.clear();
    if (failed_) return AudioDecodeResult::Failed;
    if (!pendingError_.empty()) return Fail(pendingError_, error);
    while (true) {
        const int received = avcodec_receive_frame(codec_, frame_);
        if (received == 0) {
            const bool converted = Convert(samples);
            av_frame_unref(frame_);
            if (!converted) return Fail("its samples cannot be converted", error);
            if (!samples.empty()) return AudioDecodeResult::Samples;
            // The resampler may hold back a short frame entirely; go on to the next one rather
            // than return an empty result.
            continue;
        }
        if (received == AVERROR_EOF) return AudioDecodeResult::End;
        if (received != AVERROR(EAGAIN)) return Fail(Reason(received), error);
        if (draining_) return AudioDecodeResult::End;
        AVPacket* packet = reader.Next(stream_);
        if (!packet) {
            // A null packet starts draining: the decoder hands out the frames it still holds, then
            // reports the end.
            avcodec_send_packet(codec_, nullptr);
            draining_ = true;
            continue;
        }
        const int sent = avcodec_send_packet(codec_, packet);
        // The decoder takes its own reference, so the packet is freed whether or not it was
        // accepted.
        av_packet_free(&packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) return Fail(Reason(sent), error);
    }
}

void FfmpegAudioTrack::Flush() {
    if (codec_) avcodec_flush_buffers(codec_);
    // What the resampler holds belongs to the sound before the seek.
    swr_free(&resampler_);
    // Flushing also ends the decoder's draining, so decoding can resume after the end was reached.
    draining_ = false;
}

}  // namespace engine
