/*
 * Keeps a list of voices, at most one main voice for the clip plus any number of one-shots, and
 * moves each along in engine time. Play and PlayOneShot append voices; AudioSystem then calls
 * Advance once a frame, which reports the running ones and drops those that have played out. The
 * backend hears of a voice only through Begin, Report and End, so a delayed voice stays unknown to
 * it until its delay is over. Pausing is one flag for the whole source, passed on with the next
 * report.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

ENGINE_REGISTER(AudioSource)
void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

bool AudioSource::Playable(AudioClip* what, const char* action) const {
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string("Can not ") + action + " a disabled audio source", this);
        return false;
    }
    if (!what) {
        Log::Warning(std::string("Audio source has no clip to ") + action, this);
        return false;
    }
    return true;
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!Playable(clip.Get(), "play")) return;
    AudioBackend& backend = AudioSystem::Backend();
    // Only the previous main voice is replaced; one-shots go on. It has to end at the backend
    // before it leaves the list, as nothing would stop it afterwards.
    std::erase_if(voices_, [&](Voice& v) {
        if (v.id != mainVoice_) return false;
        End(v, backend);
        return true;
    });
    Voice voice;
    voice.id = AudioSystem::Get().NextVoiceId();
    voice.clip = clip;
    voice.delay = delaySeconds > 0 ? delaySeconds : 0;
    voice.startFrame = Time::frameCount;
    mainVoice_ = voice.id;
    // The flag is shared, so playing the clip also resumes one-shots that were paused.
    paused_ = false;
    if (voice.delay <= 0) Begin(voice, backend);
    voices_.push_back(voice);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!Playable(oneShot, "play one shot")) return;
    Voice voice;
    voice.id = AudioSystem::Get().NextVoiceId();
    voice.clip = oneShot;
    // There is no upper limit, so a scale above 1 can make a one-shot louder than the source's
    // volume.
    voice.volumeScale = std::max(0.0f, volumeScale);
    voice.startFrame = Time::frameCount;
    Begin(voice, AudioSystem::Backend());
    voices_.push_back(voice);
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioSystem::Backend();
    for (auto& voice : voices_) End(voice, backend);
    voices_.clear();
    mainVoice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    // An idle source cannot be paused, so a sound started on it later is not held back.
    if (!voices_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return !paused_ && !voices_.empty();
}

// Read from the engine's own count, not from the device; 0 when the clip has no voice.
float AudioSource::PlaybackSeconds() const {
    for (auto& voice : voices_)
        if (voice.id == mainVoice_) return static_cast<float>(voice.time);
    return 0;
}

void AudioSource::SetPlaybackSeconds(float seconds) {
    for (auto& voice : voices_) {
        if (voice.id != mainVoice_) continue;
        AudioClip* c = voice.clip.Get();
        // Kept within the clip: 5 seconds asked of a 3 second clip gives 3. A clip that is gone
        // gives 0.
        voice.time =
            std::clamp(static_cast<double>(seconds), 0.0, c ? static_cast<double>(c->Length()) : 0.0);
        // A voice still waiting out its delay just keeps the new time, and Begin hands it over
        // when the delay ends.
        if (!voice.started) return;
        // A jump is a new start for the device.
        AudioBackend& backend = AudioSystem::Backend();
        End(voice, backend);
        // The id changes with the restart, so mainVoice_ must change too, or the voice would count
        // as a one-shot and lose its looping.
        voice.id = mainVoice_ = AudioSystem::Get().NextVoiceId();
        Begin(voice, backend);
        return;
    }
}

void AudioSource::OnEnable() {
    // Registering is what gets the source advanced; without it a voice would never move on or end.
    AudioSystem::Get().Register(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Voices end before the source leaves the system, since nothing advances or stops them once it
    // is unregistered.
    Stop();
    AudioSystem::Get().Unregister(this);
}

void AudioSource::Begin(Voice& voice, AudioBackend& backend) {
    voice.started = true;
    Report(voice, backend, true);
}

void AudioSource::End(Voice& voice, AudioBackend& backend) {
    // A voice that never began is unknown to the backend, so there is nothing to stop.
    if (voice.started) backend.Stop(voice.id);
    voice.started = false;
}

void AudioSource::Report(const Voice& voice, AudioBackend& backend, bool start) const {
    AudioVoice state;
    state.id = voice.id;
    state.clip = voice.clip.Get();
    // The volume is limited before the scale is applied: volume 2 with scale 0.5 gives 0.5, not 1.
    state.gain = mute ? 0 : std::clamp(volume, 0.0f, 1.0f) * voice.volumeScale;
    state.pitch = pitch;
    state.loop = voice.id == mainVoice_ && loop;
    state.paused = paused_;
    state.spatialBlend = std::clamp(spatialBlend, 0.0f, 1.0f);
    state.minDistance = minDistance;
    state.maxDistance = maxDistance;
    state.dopplerLevel = std::max(0.0f, dopplerLevel);
    state.position = transform->Position();
    state.velocity = velocity_;
    state.timeSeconds = voice.time;
    if (start)
        backend.Start(state);
    else
        backend.Update(state);
}

// Works on the voice alone; the caller ends and erases it on false. A voice whose clip is gone
// also returns false.
bool AudioSource::AdvanceVoice(Voice& voice, double seconds, AudioBackend& backend) {
    AudioClip* c = voice.clip.Get();
    if (!c) return false;
    // The frame it was asked for in has already been lived through.
    if (voice.startFrame == Time::frameCount) {
        if (voice.started) Report(voice, backend, false);
        return true;
    }
    if (!voice.started) {
        voice.delay -= seconds;
        if (voice.delay > 0) return true;
        // The part of the frame beyond the delay counts as played: 0.01 left and a frame of 0.016
        // starts the voice with 0.006 seconds to advance.
        seconds = -voice.delay;
        voice.delay = 0;
        Begin(voice, backend);
    }
    double length = c->Length();
    // Time runs forward for a negative pitch too. At pitch 2 a 3 second clip is over after 1.5
    // seconds.
    voice.time += seconds * std::fabs(pitch);
    if (voice.time >= length) {
        bool loops = voice.id == mainVoice_ && loop && length > 0;
        if (!loops) return false;
        // The remainder keeps the loop in step, even when a frame spans several rounds: 4.5 in a 2
        // second clip goes on at 0.5.
        voice.time = std::fmod(voice.time, length);
    }
    Report(voice, backend, false);
    return true;
}

void AudioSource::Advance(double seconds, AudioBackend& backend) {
    const Vector3 position = transform->Position();
    // No motion on the first frame, where there is no earlier position, nor while game time stands
    // still, which would divide by zero.
    velocity_ = hasLastPosition_ && Time::deltaTime > 0 ? (position - lastPosition_) / Time::deltaTime : Vector3{};
    lastPosition_ = position;
    hasLastPosition_ = true;
    if (paused_) {
        // Times and delays stand still, but the reports go on, so the pause itself and changes of
        // volume or place reach the backend.
        for (auto& voice : voices_)
            if (voice.started) Report(voice, backend, false);
        return;
    }
    // Erasing moves the next voice into slot i, so the index grows only when the voice stays.
    for (size_t i = 0; i < voices_.size();) {
        if (AdvanceVoice(voices_[i], seconds, backend)) {
            ++i;
            continue;
        }
        End(voices_[i], backend);
        if (voices_[i].id == mainVoice_) mainVoice_ = 0;
        voices_.erase(voices_.begin() + static_cast<long>(i));
    }
}

}  // namespace engine
