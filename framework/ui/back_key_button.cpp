#include "framework/ui/back_key_button.h"

#include <functional>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

ENGINE_REGISTER(BackKeyButton)
void BackKeyButton::Reflect(engine::TypeBuilder<BackKeyButton>& t) { t.Field("priority", &BackKeyButton::priority); }

bool BackKeyButton::Pressable() {
    auto* button = GetComponent<engine::Button>();
    if (!IsActiveAndEnabled() || !button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    // Only a button a tap on its middle would reach: not one under a pop-up, an ad or a panel
    // that has faded out but still holds its place.
    std::optional<engine::Vector2> middle = engine::EventSystem::ScreenPointOf(gameObject);
    if (!middle) return false;
    engine::GameObject* top = engine::EventSystem::Current().RaycastTop(*middle).gameObject;
    return top && top->transform->IsChildOf(transform);
}

namespace {
// Read every frame: resolved once.
const engine::InputAxis kBackKey("Escape");
}  // namespace

void BackKeyButton::Update() {
    if (!engine::Input::GetButtonDown(kBackKey) || !Pressable()) return;
    for (BackKeyButton* other : engine::FindObjectsOfType<BackKeyButton>())
        if (other != this && other->priority >= priority && other->Pressable() &&
            (other->priority > priority || std::less<const BackKeyButton*>{}(other, this)))
            return;  // that one takes the key
    GetComponent<engine::Button>()->Press();
}
