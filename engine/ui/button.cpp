/*
 * Sends pointer clicks and clicks from code through Press, which drops them while the button is
 * inactive, disabled or not interactable.
 */
#include "engine/ui/button.h"

namespace engine {

ENGINE_REGISTER(Button)

void Button::Reflect(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick).Method("Press", &Button::Press); }

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
