#pragma once
#include <string>

namespace engine {

class AudioClip;
class AudioSource;
class GameObject;

// The car-physics package's sound helpers.
class CarPhysicsAudio {
public:
    // A source on a new child of `owner` named `name`, placed in the world (heard from
    // `minDistance`, fading out to `maxDistance`), with the clip, volume and looping given; it
    // plays at once when `playNow`. None (and a log line) without an owner.
    static AudioSource* CreateAudioSource(GameObject* owner, const std::string& name, float minDistance,
                                          float maxDistance, float volume, AudioClip* clip, bool loop,
                                          bool playNow);
    // Engine sound pitch for the revolutions: `minPitch` at idle up to `maxPitch` at the limit.
    static float EnginePitch(float rpm, float idleRpm, float maxRpm, float minPitch, float maxPitch);
};

}  // namespace engine
