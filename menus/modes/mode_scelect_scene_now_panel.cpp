/*
 * Keeps the remembered panel on a single object that GetSington creates when none exists.
 */
#include "menus/modes/mode_scelect_scene_now_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/persistent_instance.h"

ENGINE_REGISTER(ModeScelectSceneNowPanel)
void ModeScelectSceneNowPanel::Reflect(engine::TypeBuilder<ModeScelectSceneNowPanel>& t) {
    t.Method("ResetState", &ModeScelectSceneNowPanel::ResetState);
}

ModeScelectSceneNowPanel* ModeScelectSceneNowPanel::GetSington() {
    // The new component is not stored here; sington is claimed in Awake, which must have run
    // before the return.
    if (!sington) engine::GameObject::Create(kObjectName)->AddComponent<ModeScelectSceneNowPanel>();
    return sington.Get();
}

void ModeScelectSceneNowPanel::Awake() { ClaimPersistentInstance(sington, this); }
