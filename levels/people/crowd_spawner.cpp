/*
 * Places copies of one chosen template around this object's children, which serve as anchors, and
 * turns each copy towards this object. SpawnCrowd runs on Awake and can be called again: it first
 * destroys the figures listed in `spawnedObjects` and then fills that list anew. The clip helpers
 * only look up animation data and take no part in spawning.
 */
#include "levels/people/crowd_spawner.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"

ENGINE_REGISTER(CrowdSpawner)
void CrowdSpawner::Reflect(engine::TypeBuilder<CrowdSpawner>& t) {
    t.Field("options", &CrowdSpawner::options)
        .Field("optionsDesc", &CrowdSpawner::optionsDesc)
        .Field("sizeOfCrowd", &CrowdSpawner::sizeOfCrowd)
        .Field("selectedOption", &CrowdSpawner::selectedOption)
        .Field("animation", &CrowdSpawner::animation)
        .Method("SpawnCrowd", &CrowdSpawner::SpawnCrowd);
}

void CrowdSpawner::Awake() {
    SpawnCrowd();
}

void CrowdSpawner::SpawnCrowd() {
    for (auto& figure : spawnedObjects)
        if (figure) engine::Destroy(figure.Get());
    spawnedObjects.clear();
    // Copied before spawning because each figure becomes a child of the same transform; a live
    // list would let new figures be drawn as anchors.
    std::vector<engine::Transform*> anchors(transform->Children().begin(), transform->Children().end());
    // The range is tested before the cast, since a negative index would turn into a huge one. An
    // empty slot counts as invalid too.
    bool validOption = selectedOption >= 0 && selectedOption < static_cast<int>(options.size()) &&
                       options[static_cast<size_t>(selectedOption)];
    if (anchors.empty() || !validOption) {
        engine::Log::Warning("CrowdSpawner " + gameObject->Name() + ": no anchor or no template " +
                                 std::to_string(selectedOption) + "; no crowd.",
                             gameObject);
        return;
    }
    engine::GameObject* figureTemplate = options[static_cast<size_t>(selectedOption)].Get();
    for (int i = 0; i < sizeOfCrowd; ++i) {
        engine::Transform* anchor =
            anchors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(anchors.size())))];
        // One anchor can be drawn several times, so x and z are shifted by separate random amounts
        // to spread the figures. The height stays that of the anchor.
        engine::Vector3 at = anchor->Position() + engine::Vector3{kScatter * engine::Random::Value(), 0,
                                                                  kScatter * engine::Random::Value()};
        engine::GameObject* figure = engine::Instantiate(figureTemplate);
        figure->transform->SetPosition(at);
        figure->transform->LookAt(transform->Position(), engine::Vector3::Up());
        figure->transform->SetParent(transform, true);
        spawnedObjects.emplace_back(figure);
    }
}

engine::AnimationClip* CrowdSpawner::GetClipByIndex(int index) const {
    return animation ? animation->GetClip(index) : nullptr;
}

std::string CrowdSpawner::ClipIndexToName(int index) const {
    engine::AnimationClip* clip = GetClipByIndex(index);
    return clip ? clip->Name() : std::string{};
}
