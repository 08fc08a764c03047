#include "framework/ui/back_key_button.h"

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

ENGINE_REGISTER(BackKeyButton)
void BackKeyButton::Reflect(engine::TypeBuilder<BackKeyButton>& t) { t.Field("priority", &BackKeyButton::priority); }

bool BackKeyButton::Pressable() {
    auto* button = GetComponent<engine::Button>();
    return IsActiveAndEnabled() && button && button->IsActiveAndEnabled() && button->IsInteractable();
}

void BackKeyButton::Update() {
    if (!engine::Input::GetKeyDown("Escape") || !Pressable()) return;
    for (BackKeyButton* other : engine::FindObjectsOfType<BackKeyButton>())
        if (other != this && other->priority >= priority && other->Pressable() &&
            (other->priority > priority || std::less<const BackKeyButton*>{}(other, this)))
            return;  // that one takes the key
    GetComponent<engine::Button>()->Press();
}
