#pragma once
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"

namespace Lumora {

// Makes the object of a promotion singleton: an instance of the resource named after the class
// when the content has one, else a new object with just the component; either way named after the
// class. An absent resource is normal here, so it is looked for without the missing-resource line.
template <typename T>
T* CreateSingletonObject(const std::string& className) {
    engine::GameObject* object = nullptr;
    if (!engine::Resources::Locate(className, {".prefab.json"}).empty())
        if (auto* prefab = engine::Resources::Load<engine::GameObject>(className)) object = engine::Instantiate(prefab);
    if (!object) object = engine::GameObject::Create(className);
    object->SetName(className);
    T* component = object->template GetComponent<T>();
    return component ? component : object->template AddComponent<T>();
}

}  // namespace Lumora
