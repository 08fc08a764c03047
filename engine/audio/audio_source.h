#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class AudioBackend;

// Plays a clip at the object's place. The engine keeps what plays (clip, position in it, volume,
// pitch, pause) and advances it on real time once a frame; the backend makes it audible. A clip
// that does not loop stops once its length has played (length / pitch seconds); a muted source
// goes on playing silently. Disabling the source stops it.
class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource, Behaviour)
public:
    Ref<AudioClip> clip;
    float volume = 1;  // 0..1
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // plays the clip whenever the source is enabled
    float spatialBlend = 0;   // 0: flat, 1: placed in the world
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;  // pitch shift by motion for a placed source; 0: none

    // From the start of the clip (again, when it is playing already).
    void Play();
    // The same after `delaySeconds` of real time; the source counts as playing meanwhile.
    void PlayDelayed(float delaySeconds);
    // Plays `oneShot` once beside whatever plays, at this source's volume times `volumeScale`.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Playing or waiting out its delay, not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the clip.
    float PlaybackSeconds() const;
    void SetPlaybackSeconds(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // Engine internals: one frame of `seconds` of real time, reported to `backend`.
    void Advance(double seconds, AudioBackend& backend);

private:
    struct Voice {
        std::uint64_t id = 0;
        Ref<AudioClip> clip;
        double time = 0;
        double delay = 0;  // left before it starts
        float volumeScale = 1;
        bool loops = false;
        bool started = false;  // told to the backend
        int startFrame = 0;
    };
    bool Playable(AudioClip* what, const char* action) const;
    void Begin(Voice& voice, AudioBackend& backend);
    void End(Voice& voice, AudioBackend& backend);
    void Report(const Voice& voice, AudioBackend& backend, bool start) const;
    // False once the voice has played out.
    bool AdvanceVoice(Voice& voice, double seconds, AudioBackend& backend);

    std::vector<Voice> voices_;  // the clip's voice (marked `loops` when it follows `loop`) and one-shots
    std::uint64_t mainVoice_ = 0;
    bool paused_ = false;
    // The source's motion over the last frame, for the Doppler shift.
    Vector3 lastPosition_;
    bool hasLastPosition_ = false;
    Vector3 velocity_;
};

}  // namespace engine
