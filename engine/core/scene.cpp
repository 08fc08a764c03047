#include "engine/core/scene.h"

#include <algorithm>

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

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->SetSceneInternal(this);
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    for (auto& slot : objects_)
        if (slot.get() == object) return std::move(slot);  // leaves an empty slot for Compact
    return nullptr;
}

void Scene::Compact() {
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
}

}  // namespace engine
