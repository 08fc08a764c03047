/*
 * Passes pointer events on one star to the shared StarHandler: enter and exit send the star's ID,
 * a click sends none, and with no Handler set they are dropped.
 */
#include "progress/star_button.h"

#include "engine/core/reflection.h"
#include "progress/star_handler.h"

ENGINE_REGISTER(StarButton)
void StarButton::Reflect(engine::TypeBuilder<StarButton>& t) {
    t.Field("ID", &StarButton::ID).Field("Handler", &StarButton::Handler);
}

void StarButton::OnPointerClick(engine::PointerEventData&) {
    if (Handler) Handler->StarClicked();
}

void StarButton::OnPointerEnter(engine::PointerEventData&) {
    if (Handler) Handler->HoverStar(ID);
}

void StarButton::OnPointerExit(engine::PointerEventData&) {
    if (Handler) Handler->HoverExitStar(ID);
}
