/*
 * Creates positioned sound sources on child objects and maps engine revolutions to a pitch;
 * CarPhysicsController uses both for its engine sound.
 */
#include "engine/physics/vehicle/car_physics_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

AudioSource* CarPhysicsAudio::CreateAudioSource(GameObject* owner, const std::string& name, float minDistance,
                                                float maxDistance, float volume, AudioClip* clip, bool loop,
                                                bool playNow) {
    // Checked before anything is created, so a failed call leaves no stray object in the scene;
    // callers must expect null.
    if (!owner) {
        Log::Error("CreateAudioSource: no object to put the sound " + name + " on");
        return nullptr;
    }
    GameObject* holder = GameObject::Create(name, owner->GetScene());
    holder->transform->SetParent(owner->transform, false);
    auto* source = holder->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    source->volume = volume;
    source->loop = loop;
    source->spatialBlend = 1;
    if (playNow) source->Play();
    return source;
}

float CarPhysicsAudio::EnginePitch(float rpm, float idleRpm, float maxRpm, float minPitch, float maxPitch) {
    // With idle 800, limit 6500 and pitches 0.6 to 1.9, 3650 rpm lies halfway and gives 1.25.
    return Mathf::Lerp(minPitch, maxPitch, Mathf::InverseLerp(idleRpm, maxRpm, rpm));
}

}  // namespace engine
