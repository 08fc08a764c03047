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
ENGINE_REGISTER_AS(Lumora::PromotVideo, "PromotVideo")
void Lumora::PromotVideo::Reflect(engine::TypeBuilder<PromotVideo>&) {}

namespace Lumora {

bool PromotInterstital::IsPromotInfoReady() {
    LumoraManagers* manager = LumoraManagers::Instance();
    return manager && manager->IsPromotInterstitialReady();
}
PromotGame PromotInterstital::GetPromotInfo(const PromotGame& cullItem) {
    LumoraManagers* manager = LumoraManagers::Instance();
    return manager ? manager->GetPromotInterstitialInfo(true, cullItem) : nullptr;
}

bool PromotFullScreenInterstital::IsPromotInfoReady() {
    LumoraManagers* manager = LumoraManagers::Instance();
    return manager && manager->IsPromotFullScreenInterstitialReady();
}
PromotGame PromotFullScreenInterstital::GetPromotInfo(const PromotGame& cullItem) {
    LumoraManagers* manager = LumoraManagers::Instance();
    return manager ? manager->GetPromotFullScreenInterstitialInfo(true, cullItem) : nullptr;
}

bool PromotVideo::IsPromotInfoReady() {
    LumoraManagers* manager = LumoraManagers::Instance();
    return manager && manager->IsPromotVideoReady();
}
PromotGame PromotVideo::GetPromotInfo(const PromotGame& cullItem) {
    LumoraManagers* manager = LumoraManagers::Instance();
    return manager ? manager->GetPromotVideoInfo(true, cullItem) : nullptr;
}

}  // namespace Lumora
