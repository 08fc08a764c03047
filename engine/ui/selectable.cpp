/*
 * Keeps three flags, hover, press and selection, that the pointer and selection events set and
 * clear, and derives one state from them whenever a colour is needed. Each handler changes its
 * flag and then calls ApplyTransition, which tints the target graphic. Since the state is computed
 * and not stored, it can't disagree with the flags.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(Selectable)

void ColorBlock::Reflect(RecordBuilder<ColorBlock>& b) {
    b.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Method("SetInteractable", &Selectable::SetInteractable)
        .Method("Select", &Selectable::Select);
}

void Selectable::Awake() {
    RectTransform::Ensure(gameObject);
    // A graphic assigned beforehand is kept; otherwise the one on this object is used.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

// Events may not arrive while disabled, so the flags are cleared here; otherwise the control could
// come back looking pressed or hovered.
void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    ApplyTransition();
}

// Catches changes that call nothing here, such as a direct write to `interactable` or a canvas
// group above being switched.
void Selectable::LateUpdate() { ApplyTransition(); }

bool Selectable::IsInteractable() { return interactable && CanvasGroup::StateAt(transform).interactable; }

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyTransition();
}

// The order decides which state wins: a control that is pressed, selected and hovered at once
// shows as pressed, and one that isn't interactable shows as disabled whatever its flags.
Selectable::SelectionState Selectable::CurrentState() {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* graphic = targetGraphic.Get();
    if (transition != Transition::ColorTint || !graphic) return;
    Color c = colors.normalColor;
    switch (CurrentState()) {
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
        case SelectionState::Normal: break;
    }
    graphic->SetTint(c * colors.colorMultiplier);
}

void Selectable::Select() {
    if (IsActiveAndEnabled() && IsInteractable()) EventSystem::Current().SetSelectedGameObject(gameObject);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Select();
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Released without checking IsInteractable, so a control disabled during a press doesn't stay
    // pressed.
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    ApplyTransition();
}

}  // namespace engine
