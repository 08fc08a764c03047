/*
 * Plays a sound file through a few OpenAL buffers, decoding with libsndfile as it goes. Open
 * checks the file and makes the buffers, Begin seeks and queues the first pieces, and Pump refills
 * buffers that have played. Fill reads on from the file's current position, so pieces have to be
 * queued in the order they are decoded.
 */
#include "engine/audio/openal/openal_stream.h"

#include <vector>

namespace engine {

std::unique_ptr<OpenAlStream> OpenAlStream::Open(const std::string& path, bool mono) {
    std::unique_ptr<OpenAlStream> stream(new OpenAlStream);
    stream->file_ = sf_open(path.c_str(), SFM_READ, &stream->info_);
    if (!stream->file_ || stream->info_.channels <= 0 || stream->info_.samplerate <= 0) return nullptr;
    // The two formats used in Fill cover mono and stereo only, so a file with more channels is
    // mixed down even when the caller did not ask for mono.
    stream->mono_ = mono || stream->info_.channels > 2;
    alGenBuffers(kBuffers, stream->buffers_.data());
    return stream;
}

OpenAlStream::~OpenAlStream() {
    if (buffers_[0]) alDeleteBuffers(kBuffers, buffers_.data());
    if (file_) sf_close(file_);
}

bool OpenAlStream::Fill(ALuint buffer, bool loop) {
    const int channels = info_.channels;
    // A quarter second is 11025 frames at 44100 Hz, so four full buffers hold about one second.
    const sf_count_t frames = info_.samplerate / 4;
    std::vector<short> samples(static_cast<size_t>(frames) * channels);
    sf_count_t got = sf_readf_short(file_, samples.data(), frames);
    // The file is rewound only when nothing was left to read, so the piece before the wrap may be
    // shorter than the others.
    if (got <= 0 && loop && info_.frames > 0) {
        sf_seek(file_, 0, SEEK_SET);
        got = sf_readf_short(file_, samples.data(), frames);
    }
    if (got <= 0) return false;
    int outChannels = mono_ ? 1 : channels;
    std::vector<short> out(static_cast<size_t>(got) * outChannels);
    for (sf_count_t f = 0; f < got; ++f) {
        if (!mono_) {
            for (int c = 0; c < channels; ++c) out[f * channels + c] = samples[f * channels + c];
            continue;
        }
        // The sum is an int because adding two shorts can already pass the range of a short; the
        // average fits again.
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += samples[f * channels + c];
        out[f] = static_cast<short>(sum / channels);
    }
    alBufferData(buffer, outChannels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, out.data(),
                 static_cast<ALsizei>(out.size() * sizeof(short)), info_.samplerate);
    return true;
}

void OpenAlStream::Begin(ALuint source, double seconds, bool loop) {
    sf_count_t frame = static_cast<sf_count_t>(seconds * info_.samplerate);
    // A start past the end wraps: 12 seconds into a 10 second file at 44100 Hz is frame 529200 %
    // 441000 = 88200, two seconds in.
    if (info_.frames > 0) frame %= info_.frames;
    sf_seek(file_, frame, SEEK_SET);
    finished_ = false;
    for (ALuint buffer : buffers_) {
        if (!Fill(buffer, loop)) {
            finished_ = true;
            break;
        }
        alSourceQueueBuffers(source, 1, &buffer);
    }
}

void OpenAlStream::Pump(ALuint source, bool loop, bool paused) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0 && !finished_) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (Fill(buffer, loop)) alSourceQueueBuffers(source, 1, &buffer);
        else finished_ = true;
    }
    ALint state = 0, queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    // A slow frame lets the queue run dry and the source stop: it carries on once refilled.
    if (!paused && state == AL_STOPPED && queued > 0) alSourcePlay(source);
}

}  // namespace engine
