/*
 * Keeps a scene's objects in numbered slots and, for each per-frame callback, an ascending list of
 * the slots to visit. Adopt appends an object and lists its slot. Release hands ownership out but
 * leaves the slot empty, so the other indices stay valid until Compact closes the gaps and
 * renumbers.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <bit>

#include "engine/core/game_object.h"

namespace engine {

Scene::~Scene() {
    // Links first, so that no transform reaches for a parent freed before it.
    for (auto& object : objects_)
        if (object) object->transform->DetachFromParentForDestroy();
}

std::vector<GameObject*> Scene::RootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& object : objects_)
        if (object && !object->transform->Parent() && !object->DestroyQueuedFlag()) roots.push_back(object.get());
    return roots;
}

size_t Scene::PhaseOf(unsigned bit) { return static_cast<size_t>(std::countr_zero(bit)); }

void Scene::ListSlot(uint32_t slot, unsigned callbacks) {
    for (size_t phase = 0; phase < kPhases; ++phase) {
        if (!(callbacks & (1u << phase))) continue;
        auto& slots = slotsWith_[phase];
        if (slots.empty() || slots.back() < slot) {
            slots.push_back(slot);
            continue;
        }
        auto at = std::lower_bound(slots.begin(), slots.end(), slot);
        if (at != slots.end() && *at == slot) continue;
        slots.insert(at, slot);
        // Only an insert in the middle moves entries: slot 3 put into {1, 5} shifts 5 along. A
        // plain append leaves positions alone and the version as it is.
        ++slotListsVersion_;
    }
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->SetSceneInternal(this);
    auto slot = static_cast<uint32_t>(objects_.size());
    object->sceneSlot_ = slot;
    // Read before the move below, which leaves `object` null.
    unsigned callbacks = object->callbackMask_;
    objects_.push_back(std::move(object));
    ListSlot(slot, callbacks);
}

void Scene::NoteCallbacks(GameObject* object, unsigned added) {
    size_t slot = object->sceneSlot_;
    if (slot < objects_.size() && objects_[slot].get() == object) ListSlot(static_cast<uint32_t>(slot), added);
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    size_t at = object->sceneSlot_;
    // The stored slot is checked first; if it does not hold this object, all slots are searched,
    // and null means the scene does not own it.
    if (at >= objects_.size() || objects_[at].get() != object) {
        at = objects_.size();
        for (size_t i = 0; i < objects_.size(); ++i)
            if (objects_[i].get() == object) at = i;
        if (at == objects_.size()) return nullptr;
    }
    object->sceneSlot_ = GameObject::kNoSlot;
    ++emptySlots_;
    return std::move(objects_[at]);  // leaves an empty slot for Compact
}

void Scene::Compact() {
    if (emptySlots_ == 0) return;
    emptySlots_ = 0;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
    // The lists hold old slot numbers, so they are rebuilt from each object's mask.
    for (auto& slots : slotsWith_) slots.clear();
    for (size_t i = 0; i < objects_.size(); ++i) {
        objects_[i]->sceneSlot_ = static_cast<uint32_t>(i);
        ListSlot(static_cast<uint32_t>(i), objects_[i]->callbackMask_);
    }
    ++slotListsVersion_;
}

}  // namespace engine
