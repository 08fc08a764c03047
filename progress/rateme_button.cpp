/*
 * Passes a pointer release, or a bound call to OpenRatePage, on to the SDK manager, which shows
 * the rating page.
 */
#include "progress/rateme_button.h"

#include "engine/core/reflection.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(RatemeButton)
void RatemeButton::Reflect(engine::TypeBuilder<RatemeButton>& t) {
    t.Method("OpenRatePage", &RatemeButton::OpenRatePage);
}

void RatemeButton::OnPointerUp(engine::PointerEventData&) { ShowGameRatePage(); }

void RatemeButton::ShowGameRatePage() { SDKManager::ShowGameRatePage(); }
