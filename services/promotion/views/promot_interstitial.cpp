/*
 * Binds three kinds of display item to the manager: each hands AskReady and AskPick a pointer to
 * one manager operation, while polling, filling and hiding stay in PromotItem. The test and the
 * pick of a class have to name the same kind, since CheckInfoState picks only after the test has
 * passed.
 */
#include "services/promotion/views/promot_interstitial.h"

#include "engine/core/reflection.h"
#include "services/promotion/manager/lumora_managers.h"

ENGINE_REGISTER_AS(Lumora::PromotInterstital, "PromotInterstital")
void Lumora::PromotInterstital::Reflect(engine::TypeBuilder<PromotInterstital>& t) {
    t.Method("Close", &PromotInterstital::Close);
}
ENGINE_REGISTER_AS(Lumora::PromotFullScreenInterstital, "PromotFullScreenInterstital")
void Lumora::PromotFullScreenInterstital::Reflect(engine::TypeBuilder<PromotFullScreenInterstital>& t) {
    t.Method("Close", &PromotFullScreenInterstital::Close);
}
// Registers no members of its own, as this kind has no Close.
ENGINE_REGISTER_AS(Lumora::PromotVideo, "PromotVideo")
void Lumora::PromotVideo::Reflect(engine::TypeBuilder<PromotVideo>&) {}

namespace Lumora {

bool PromotInterstital::IsPromotInfoReady() { return AskReady(&LumoraManagers::IsPromotInterstitialReady); }
PromotGame PromotInterstital::GetPromotInfo(const PromotGame& cullItem) {
    return AskPick(&LumoraManagers::GetPromotInterstitialInfo, cullItem);
}

bool PromotFullScreenInterstital::IsPromotInfoReady() { return AskReady(&LumoraManagers::IsPromotFullScreenInterstitialReady); }
PromotGame PromotFullScreenInterstital::GetPromotInfo(const PromotGame& cullItem) {
    return AskPick(&LumoraManagers::GetPromotFullScreenInterstitialInfo, cullItem);
}

bool PromotVideo::IsPromotInfoReady() { return AskReady(&LumoraManagers::IsPromotVideoReady); }
PromotGame PromotVideo::GetPromotInfo(const PromotGame& cullItem) { return AskPick(&LumoraManagers::GetPromotVideoInfo, cullItem); }

}  // namespace Lumora
