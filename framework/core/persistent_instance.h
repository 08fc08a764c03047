#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Claims the one persistent instance of a service component at its creation: the first kept
// across scene loads, a later one destroying its own object. False when `self` was a later one.
template <typename T>
bool ClaimPersistentInstance(engine::Ref<T>& instance, T* self) {
    if (instance && instance.Get() != self) {
        engine::Destroy(self->gameObject);
        return false;
    }
    instance = self;
    engine::DontDestroyOnLoad(self->gameObject);
    return true;
}
