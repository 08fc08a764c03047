/*
 * Collects child objects as variants and shows one by index. The list must be filled, by
 * `AddTrashTypes` or through the field, before a variant is chosen.
 */
#include "levels/props/trash_random.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(TrashRandom)
void TrashRandom::Reflect(engine::TypeBuilder<TrashRandom>& t) {
    t.Field("randomIndex", &TrashRandom::randomIndex)
        .Field("trashTypes", &TrashRandom::trashTypes)
        .Method("AddTrashTypes", &TrashRandom::AddTrashTypes)
        .Method("SetTrashType", &TrashRandom::SetTrashType);
}

void TrashRandom::AddTrashTypes() {
    // Clearing first keeps a repeated call from listing children twice.
    trashTypes.clear();
    for (engine::Transform* child : transform->Children()) trashTypes.emplace_back(child->gameObject);
}

void TrashRandom::SetTrashType(int targetIndex) {
    if (trashTypes.empty()) return;
    // Indices past the end wrap: 7 with three variants gives 1. The remainder keeps the sign of
    // the index, so -1 stays -1 and shows nothing.
    randomIndex = targetIndex % static_cast<int>(trashTypes.size());
    if (randomIndex < 0) return;
    engine::GameObject* variant = trashTypes[static_cast<size_t>(randomIndex)].Get();
    if (!variant) return;
    engine::Transform* parent = transform->Parent();
    // Only the direct parent's name is looked at, not those further up.
    if (parent && parent->gameObject->Name().find("Factory") != std::string::npos) {
        variant->SetActive(true);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(variant, nullptr, false);
    copy->transform->SetPositionAndRotation(variant->transform->Position(), variant->transform->Rotation());
    copy->SetActive(true);
}
