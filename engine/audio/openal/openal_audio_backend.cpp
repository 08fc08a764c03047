/*
 * Makes the engine's voices audible through OpenAL, with one OpenAL source per voice id. Short
 * clips play from buffers cached per clip, long ones with a file are streamed, and pushed voices
 * take samples through QueueStream. Start or StartStream creates a voice, Update refreshes it each
 * frame and keeps its stream fed, and Stop releases it. OpenAL's own listener is never moved:
 * SetListener stores the listener's state, and Apply turns each voice into that listener's space.
 * SetListener should therefore come before the frame's updates.
 */
#include "engine/audio/openal/openal_audio_backend.h"

#include <AL/efx.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/openal/openal_stream.h"
#include "engine/core/log.h"

namespace engine {

// An empty name asks OpenAL for its default device. Each failure gives back what was obtained so
// far and returns null.
std::shared_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(const std::string& deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        Log::Warning("No sound device could be opened (OpenAL); the game plays silently");
        return nullptr;
    }
    // No effect sends: nothing here uses effects, and each of the context's voices would keep its
    // own send state (most of a megabyte over all of them).
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("The sound device gave no OpenAL context; the game plays silently");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    auto backend = std::shared_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(device, context));
    Log::Info("Sound through OpenAL on " + backend->DeviceName());
    return backend;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    // OpenAL calls act on the current context, so it must be this one until the last source and
    // buffer are deleted.
    alcMakeContextCurrent(context_);
    for (auto& [id, voice] : voices_) {
        alSourceStop(voice.source);
        // OpenAL refuses to delete a buffer that a source still holds, hence sources are detached
        // and deleted before the buffers.
        alSourcei(voice.source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.source);
    }
    voices_.clear();
    for (auto& [key, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::string OpenAlAudioBackend::DeviceName() const {
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    return name ? name : "an unnamed device";
}

ALuint OpenAlAudioBackend::BufferFor(AudioClip& clip, bool mono) {
    // OpenAL places only mono buffers in space, so placed voices ask for a mix. More than two
    // channels are mixed too, as the upload knows just mono and stereo. A mono clip has the flag
    // forced, so that flat and placed plays share one cache entry.
    if (clip.Channels() == 1 || clip.Channels() > 2) mono = true;
    auto key = std::make_pair(static_cast<const AudioClip*>(&clip), mono);
    auto it = buffers_.find(key);
    // The key is an address, which a new clip can inherit from a destroyed one. The reference
    // tells them apart, and a stale buffer is deleted and made anew.
    if (it != buffers_.end() && it->second.clip.Get() == &clip) return it->second.buffer;
    if (it != buffers_.end()) {
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    const auto& samples = clip.SampleData();
    const int channels = clip.Channels();
    if (samples.empty() || channels <= 0) return 0;
    std::vector<std::int16_t> data;
    if (mono && channels > 1) {
        data.resize(samples.size() / channels);
        for (size_t f = 0; f < data.size(); ++f) {
            // Summed as int, since 16 bits would overflow: 30000 and 20000 make 50000, and the
            // average of 25000 fits again.
            int sum = 0;
            for (int c = 0; c < channels; ++c) sum += samples[f * channels + c];
            data[f] = static_cast<std::int16_t>(sum / channels);
        }
    }
    // Without a mix the clip's own samples are uploaded uncopied.
    const auto& upload = data.empty() ? samples : data;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, upload.data(),
                 static_cast<ALsizei>(upload.size() * sizeof(std::int16_t)), clip.Frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("Sound " + clip.Name() + " could not be handed to OpenAL");
        alDeleteBuffers(1, &buffer);
        // A failure is not cached, so the next start of the clip tries again.
        return 0;
    }
    buffers_[key] = {Ref<AudioClip>(&clip), buffer};
    return buffer;
}

void OpenAlAudioBackend::Apply(Voice& voice, const AudioVoice& state) {
    ALuint s = voice.source;
    alSourcef(s, AL_GAIN, std::max(0.0f, state.gain));
    // OpenAL accepts only a pitch above 0, so zero and negative values become 0.01.
    alSourcef(s, AL_PITCH, std::clamp(state.pitch, 0.01f, 10.0f));
    voice.placed = state.spatialBlend > 0;
    // Everything is relative to the listener: the listener's space (x right, y up, z ahead) with
    // z turned round for OpenAL, shrunk towards the listener as the voice is less placed.
    Vector3 local = Quaternion::Inverse(listenerRotation_) * (state.position - listenerPosition_);
    // At blend 0.5 a voice 10 units away is put at 5; at 0 it sits on the listener.
    local = local * std::clamp(state.spatialBlend, 0.0f, 1.0f);
    alSource3f(s, AL_POSITION, local.x, local.y, -local.z);
    // The listener stands still in its own space, so the voice carries the relative motion,
    // scaled by its Doppler level: OpenAL shifts the pitch from that.
    Vector3 motion = voice.placed ? Quaternion::Inverse(listenerRotation_) * (state.velocity - listenerVelocity_) *
                                        std::max(0.0f, state.dopplerLevel)
                                  : Vector3{};
    alSource3f(s, AL_VELOCITY, motion.x, motion.y, -motion.z);
    // With the inverse distance model, a minimum distance of 1 gives a quarter of the gain at
    // distance 4. A rolloff of 0 switches this off for flat voices.
    alSourcef(s, AL_ROLLOFF_FACTOR, voice.placed ? 1.0f : 0.0f);
    alSourcef(s, AL_REFERENCE_DISTANCE, std::max(0.01f, state.minDistance));
    // The maximum never falls below the minimum, which keeps the range for clamping the distance
    // valid.
    alSourcef(s, AL_MAX_DISTANCE, std::max(state.minDistance, state.maxDistance));
    // For a queued voice OpenAL would repeat the buffers in the queue rather than the whole sound,
    // so a file stream gets the loop flag through Begin and Pump instead.
    if (!voice.stream && !voice.pushed) alSourcei(s, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
}

bool OpenAlAudioBackend::MakeSource(Voice& voice, const std::string& what) {
    alGenSources(1, &voice.source);
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("OpenAL gave no source for " + what + "; it plays silently");
        return false;
    }
    // Positions count from the listener, which is what Apply supplies.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    return true;
}

void OpenAlAudioBackend::Start(const AudioVoice& state) {
    if (!state.clip) return;
    alcMakeContextCurrent(context_);
    // An id in use gives up its source first; overwriting the entry below would lose the handle
    // undeleted.
    Stop(state.id);
    Voice voice;
    if (!MakeSource(voice, state.clip->Name())) return;
    // Mono or stereo is settled here for the life of the voice; a later change of blend does not
    // swap the buffer.
    bool mono = state.spatialBlend > 0;
    if (state.clip->Length() > kStreamSeconds && !state.clip->FilePath().empty())
        voice.stream = OpenAlStream::Open(state.clip->FilePath(), mono);
    Apply(voice, state);
    // A clip that is short, has no file or got no stream plays from a whole buffer.
    if (voice.stream) {
        voice.stream->Begin(voice.source, state.timeSeconds, state.loop);
    } else {
        ALuint buffer = BufferFor(*state.clip, mono);
        if (buffer) alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(state.timeSeconds));
    }
    if (!state.paused) alSourcePlay(voice.source);
    voices_[state.id] = std::move(voice);
}

void OpenAlAudioBackend::Update(const AudioVoice& state) {
    auto it = voices_.find(state.id);
    // Covers a voice begun under another backend or one that got no source: it is tried again on
    // each update, from the time the engine has reached. A state without a clip starts nothing.
    if (it == voices_.end()) {
        Start(state);
        return;
    }
    Voice& voice = it->second;
    Apply(voice, state);
    voice.paused = state.paused;
    ALint playing = 0;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &playing);
    if (state.paused && playing == AL_PLAYING) alSourcePause(voice.source);
    // Only a paused source is resumed. One that has run to its end reports stopped and is left so,
    // or it would be heard again.
    if (!state.paused && playing == AL_PAUSED) alSourcePlay(voice.source);
    if (voice.stream) voice.stream->Pump(voice.source, state.loop, state.paused);
    if (voice.pushed) voice.pushed->Pump(voice.source);
}

void OpenAlAudioBackend::StartStream(const AudioVoice& state, int channels, int frequency) {
    alcMakeContextCurrent(context_);
    Stop(state.id);
    Voice voice;
    if (!MakeSource(voice, "a streamed sound")) return;
    // Nothing plays yet; the sound comes with the samples from QueueStream.
    voice.pushed = std::make_unique<OpenAlSampleQueue>(channels, frequency);
    Apply(voice, state);
    // Remembered because samples can arrive between updates, and Queue needs to know whether the
    // voice is held.
    voice.paused = state.paused;
    voices_[state.id] = std::move(voice);
}

void OpenAlAudioBackend::QueueStream(std::uint64_t voiceId, const std::int16_t* samples, std::size_t frames) {
    auto it = voices_.find(voiceId);
    if (it == voices_.end() || !it->second.pushed) return;
    it->second.pushed->Queue(it->second.source, samples, frames, it->second.paused);
}

// -1 stands for an unknown id or a voice that is not fed by QueueStream, and AudioSampleStream
// passes it on as a negative time.
std::int64_t OpenAlAudioBackend::StreamUnheardFrames(std::uint64_t voiceId) const {
    auto it = voices_.find(voiceId);
    if (it == voices_.end() || !it->second.pushed) return -1;
    return it->second.pushed->Unheard(it->second.source);
}

void OpenAlAudioBackend::Stop(std::uint64_t voiceId) {
    auto it = voices_.find(voiceId);
    if (it == voices_.end()) return;
    alSourceStop(it->second.source);
    // Detaching also releases queued buffers from the source. Erasing the entry afterwards
    // destroys the stream or queue object with it.
    alSourcei(it->second.source, AL_BUFFER, 0);
    alDeleteSources(1, &it->second.source);
    voices_.erase(it);
}

void OpenAlAudioBackend::SetListener(const Vector3& position, const Quaternion& rotation, const Vector3& velocity) {
    listenerPosition_ = position;
    listenerRotation_ = rotation;
    listenerVelocity_ = velocity;
    // Runs with each listener report, so buffers of destroyed clips do not pile up.
    ForgetGoneClips();
}

void OpenAlAudioBackend::ForgetGoneClips() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (!it->second.clip) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<std::uint64_t> OpenAlAudioBackend::VoiceIds() const {
    std::vector<std::uint64_t> ids;
    for (auto& [id, voice] : voices_) ids.push_back(id);
    return ids;
}

bool OpenAlAudioBackend::IsVoicePlaying(std::uint64_t voiceId) const {
    auto it = voices_.find(voiceId);
    if (it == voices_.end()) return false;
    ALint state = 0;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool OpenAlAudioBackend::IsVoicePaused(std::uint64_t voiceId) const {
    auto it = voices_.find(voiceId);
    if (it == voices_.end()) return false;
    ALint state = 0;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PAUSED;
}

// Gives the position as OpenAL holds it, relative to the listener and with z reversed: a fully
// placed voice 5 units ahead reads z -5. An unknown id gives the default vector.
Vector3 OpenAlAudioBackend::VoicePosition(std::uint64_t voiceId) const {
    auto it = voices_.find(voiceId);
    Vector3 position;
    if (it != voices_.end()) alGetSource3f(it->second.source, AL_POSITION, &position.x, &position.y, &position.z);
    return position;
}

Vector3 OpenAlAudioBackend::VoiceVelocity(std::uint64_t voiceId) const {
    auto it = voices_.find(voiceId);
    Vector3 velocity;
    if (it != voices_.end()) alGetSource3f(it->second.source, AL_VELOCITY, &velocity.x, &velocity.y, &velocity.z);
    return velocity;
}

// True for both kinds of queue, file streams and pushed samples; false for buffered voices and
// unknown ids.
bool OpenAlAudioBackend::IsVoiceStreamed(std::uint64_t voiceId) const {
    auto it = voices_.find(voiceId);
    return it != voices_.end() && (it->second.stream != nullptr || it->second.pushed != nullptr);
}

}  // namespace engine
