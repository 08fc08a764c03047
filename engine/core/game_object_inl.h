#pragma once
// Template bodies of game_object.h and component.h (they need Transform).
#include <functional>

#include "engine/core/transform.h"

namespace engine {

namespace detail {
// Calls `visit` for every object of the loaded scenes (the persistent one included), in order,
// until it returns false.
void ForEachLoadedObject(const std::function<bool(GameObject*)>& visit);
}  // namespace detail

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform->Children())
        if (T* found = child->gameObject->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectComponentsInChildren(found, includeInactive);
    return found;
}

template <typename T>
void GameObject::CollectComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    ForEachComponent<T>([&](T& t) { found.push_back(&t); });
    for (Transform* child : transform->Children())
        child->gameObject->CollectComponentsInChildren(found, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform; t; t = t->Parent())
        if (T* found = t->gameObject->GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const { return gameObject->GetComponent<T>(); }
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const { return gameObject->GetComponentInParent<T>(); }
template <typename T>
std::vector<T*> Component::GetComponents() const { return gameObject->GetComponents<T>(); }
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject->GetComponentsInChildren<T>(includeInactive);
}

template <typename T>
T* FindObjectOfType(bool includeInactive) {
    T* result = nullptr;
    detail::ForEachLoadedObject([&](GameObject* go) {
        if (!includeInactive && !go->ActiveInHierarchy()) return true;
        // Searched in place: a search run every so often in a frame makes no list.
        result = go->FindComponent<T>([&](T& t) { return includeInactive || t.IsActiveAndEnabled(); });
        return result == nullptr;
    });
    return result;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    detail::ForEachLoadedObject([&](GameObject* go) {
        if (!includeInactive && !go->ActiveInHierarchy()) return true;
        go->template ForEachComponent<T>([&](T& t) {
            if (includeInactive || t.IsActiveAndEnabled()) result.push_back(&t);
        });
        return true;
    });
    return result;
}

}  // namespace engine
