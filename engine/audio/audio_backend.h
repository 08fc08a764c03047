#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class AudioClip;

// One sound being played by an audio source (its clip, or a one-shot), as the engine keeps it.
// The backend turns it into something audible; the engine never asks the backend what plays.
struct AudioVoice {
    std::uint64_t id = 0;
    AudioClip* clip = nullptr;  // valid for the call; clips live as long as the world's resources
    float gain = 1;             // volume, 0 while muted
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    float spatialBlend = 0;  // 0: flat, 1: placed at `position`
    float minDistance = 1;
    float maxDistance = 500;
    Vector3 position;
    double timeSeconds = 0;  // where in the clip playback stands
};

// What the engine tells the sound device. Start when a voice begins (at `timeSeconds`), Update
// once a frame for every voice still playing, Stop when it ends, is stopped or its source goes.
// A streamed voice (a video's sound) has no clip: StartStream opens it with the shape of its
// samples and QueueStream adds interleaved 16-bit samples at its end as they are decoded; Update
// and Stop act on it as on any voice. A device without a stream clock of its own (the null one)
// counts whatever is queued as heard at once, so its callers keep time themselves.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(const AudioVoice& voice) = 0;
    virtual void Update(const AudioVoice& voice) = 0;
    virtual void Stop(std::uint64_t voiceId) = 0;
    virtual void StartStream(const AudioVoice& /*voice*/, int /*channels*/, int /*frequency*/) {}
    virtual void QueueStream(std::uint64_t /*voiceId*/, const std::int16_t* /*samples*/, std::size_t /*frames*/) {}
    // Sample frames of the stream queued but not heard yet; -1 without a stream clock.
    virtual std::int64_t StreamUnheardFrames(std::uint64_t /*voiceId*/) const { return -1; }
    // Once a frame, from the first enabled AudioListener.
    virtual void SetListener(const Vector3& position, const Quaternion& rotation) = 0;
};

// Plays nothing: tests, headless runs and benchmarks, which read the state from the engine.
class NullAudioBackend final : public AudioBackend {
public:
    void Start(const AudioVoice&) override {}
    void Update(const AudioVoice&) override {}
    void Stop(std::uint64_t) override {}
    void SetListener(const Vector3&, const Quaternion&) override {}
};

}  // namespace engine
