/*
 * Feeds pushed 16-bit samples to an OpenAL source, one buffer per hand-over. A buffer waits either
 * in queued_, in the same order as on the source, or in spare_, ready to be filled again. Queue
 * takes back what has played before it adds more, and Unheard works out what remains from the same
 * list.
 */
#include "engine/audio/openal/openal_sample_queue.h"

namespace engine {

OpenAlSampleQueue::~OpenAlSampleQueue() {
    for (auto& [buffer, frames] : queued_) spare_.push_back(buffer);
    if (!spare_.empty()) alDeleteBuffers(static_cast<ALsizei>(spare_.size()), spare_.data());
}

void OpenAlSampleQueue::Pump(ALuint source) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0 && !queued_.empty()) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        spare_.push_back(buffer);
        queued_.pop_front();
    }
}

void OpenAlSampleQueue::Queue(ALuint source, const std::int16_t* samples, std::size_t frames, bool paused) {
    // Starting a stopped source begins at the head of its queue, so played buffers still there
    // would be heard again.
    Pump(source);
    ALuint buffer = 0;
    if (spare_.empty()) {
        alGenBuffers(1, &buffer);
    } else {
        buffer = spare_.back();
        spare_.pop_back();
    }
    alBufferData(buffer, channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                 static_cast<ALsizei>(frames * static_cast<std::size_t>(channels_) * sizeof(std::int16_t)), frequency_);
    alSourceQueueBuffers(source, 1, &buffer);
    queued_.emplace_back(buffer, frames);
    // A source that ran dry (or never started) stops: it carries on with what came now.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (!paused && state != AL_PLAYING) alSourcePlay(source);
}

std::int64_t OpenAlSampleQueue::Unheard(ALuint source) const {
    ALint state = 0, offset = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that has played everything stops.
    if (state == AL_STOPPED) return 0;
    std::int64_t queued = 0;
    for (auto& [buffer, frames] : queued_) queued += static_cast<std::int64_t>(frames);
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the oldest buffer still queued, played ones included, and so does the
    // sum: three buffers of 1000 frames at offset 1200 leave 1800.
    return queued > offset ? queued - offset : 0;
}

}  // namespace engine
