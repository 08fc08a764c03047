#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/legacy_animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Scatters a crowd: `sizeOfCrowd` copies of the chosen template, each near a random child anchor
// (up to 20 units off in x and z), turned to face the spawner, made children of it.
class CrowdSpawner : public engine::Behaviour {
    ENGINE_COMPONENT(CrowdSpawner, engine::Behaviour)
public:
    static constexpr float kScatter = 20;

    std::vector<engine::Ref<engine::GameObject>> options;
    std::vector<std::string> optionsDesc;
    int sizeOfCrowd = 1000;
    int selectedOption = 0;
    std::vector<engine::Ref<engine::GameObject>> spawnedObjects;
    engine::Ref<engine::Animation> animation;

    void SpawnCrowd();
    // The clip of the index-th entry of `animation`, or none.
    engine::AnimationClip* GetClipByIndex(int index) const;
    std::string ClipIndexToName(int index) const;

    void Awake() override;
};
