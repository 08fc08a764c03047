/*
 * Carries samples decoded elsewhere to the audio backend as one voice, with no clip behind it.
 * Open takes a voice id and starts the stream, Queue hands over frames, Refresh passes on the
 * source's current state, and Close ends the voice. A voice id of 0 means closed, and every call
 * then does nothing.
 */
#include "engine/audio/audio_sample_stream.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Without a source the voice keeps its default placement at full gain. Either the caller's mute or
// the source's own brings the gain to 0.
AudioVoice VoiceAt(std::uint64_t id, AudioSource* source, float pitch, bool paused, bool muted) {
    AudioVoice voice;
    voice.id = id;
    voice.pitch = pitch;
    voice.paused = paused;
    voice.gain = muted ? 0 : 1;
    if (!source) return voice;
    if (source->mute) voice.gain = 0;
    voice.gain *= std::clamp(source->volume, 0.0f, 1.0f);
    voice.spatialBlend = std::clamp(source->spatialBlend, 0.0f, 1.0f);
    voice.minDistance = source->minDistance;
    voice.maxDistance = source->maxDistance;
    voice.position = source->transform->Position();
    return voice;
}

}  // namespace

void AudioSampleStream::Open(AudioSource* source, int channels, int frequency) {
    Close();
    // A shape without channels or frequency leaves the stream closed, with the earlier voice
    // already ended.
    if (channels <= 0 || frequency <= 0) return;
    source_ = source;
    hadSource_ = source != nullptr;
    channels_ = channels;
    frequency_ = frequency;
    voice_ = AudioSystem::Get().NextVoiceId();
    AudioSystem::Backend().StartStream(VoiceAt(voice_, source, 1, false, false), channels, frequency);
}

void AudioSampleStream::Close() {
    if (voice_) AudioSystem::Backend().Stop(voice_);
    voice_ = 0;
    source_ = nullptr;
    hadSource_ = false;
}

void AudioSampleStream::Queue(const std::int16_t* samples, std::size_t frames) {
    if (!voice_ || frames == 0) return;
    AudioSystem::Backend().QueueStream(voice_, samples, frames);
}

void AudioSampleStream::Refresh(float pitch, bool paused, bool muted) {
    if (voice_) AudioSystem::Backend().Update(VoiceAt(voice_, source_.Get(), pitch, paused, muted));
}

// 22050 unheard frames at 44100 Hz give 0.5. A closed stream answers -1, as does a backend that
// cannot tell.
double AudioSampleStream::UnheardSeconds() const {
    if (!voice_) return -1;
    const std::int64_t unheard = AudioSystem::Backend().StreamUnheardFrames(voice_);
    return unheard < 0 ? -1 : static_cast<double>(unheard) / frequency_;
}

}  // namespace engine
