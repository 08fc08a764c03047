/*
 * Makes a kept object when none is registered and hands out the same one afterwards; a component
 * that wakes while the reference is empty registers itself.
 */
#include "progress/mode_information.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(ModeInformation)
void ModeInformation::Reflect(engine::TypeBuilder<ModeInformation>& t) {
    t.Field("NowMode", &ModeInformation::NowMode);
}

ModeInformation* ModeInformation::GetSington() {
    if (!sington) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName);
        engine::DontDestroyOnLoad(object);
        sington = object->AddComponent<ModeInformation>();
    }
    return sington.Get();
}

void ModeInformation::Awake() {
    if (!sington) sington = this;
}
