/*
 * Registers the tab button's event, looks and click method, and switches the button between its
 * selected and unselected look.
 */
#include "services/promotion/views/promot_moregame_tap_button.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER_AS(Lumora::PromotMoregameTapButton, "PromotMoregameTapButton")
void Lumora::PromotMoregameTapButton::Reflect(engine::TypeBuilder<PromotMoregameTapButton>& t) {
    t.Field("onClickEvent", &PromotMoregameTapButton::onClickEvent)
        .Field("stateImage", &PromotMoregameTapButton::stateImage)
        .Field("onStateSprite", &PromotMoregameTapButton::onStateSprite)
        .Field("offStateSprite", &PromotMoregameTapButton::offStateSprite)
        .Field("stateLable", &PromotMoregameTapButton::stateLable)
        .Field("onStateLableColor", &PromotMoregameTapButton::onStateLableColor)
        .Field("offStateLableColor", &PromotMoregameTapButton::offStateLableColor)
        .Method("InvokeClickEvent", &PromotMoregameTapButton::InvokeClickEvent);
}

namespace Lumora {

// Changes the look only: it raises no event and stores no flag, so the caller has to update both
// the old and the new button. Picture and caption are each optional.
void PromotMoregameTapButton::SetButtonStateView(bool selected) {
    if (stateImage) stateImage->sprite = selected ? onStateSprite : offStateSprite;
    if (stateLable) stateLable->color = selected ? onStateLableColor : offStateLableColor;
}

}  // namespace Lumora
