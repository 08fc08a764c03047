#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

// Keeps the rain above its target and plays the rain's sound, flat (not placed in the world) and
// looping; silent while the game is paused or the saved mixer volume is 0.
class weatherFollow : public engine::Behaviour {
    ENGINE_COMPONENT(weatherFollow, engine::Behaviour)
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    engine::Ref<engine::AudioClip> rainSoundclip;
    engine::Ref<engine::AudioSource> rainaudio;

    void Start() override;
    void Update() override;
};
