/*
 * Polls SDKManager for interstitial readiness and switches two groups of objects to match. Start
 * applies the first result unconditionally; after that Update calls ApplyState only when the
 * result differs from the last one applied. ShowInterstitialAds passes the same type and
 * auto-detect flag to SDKManager, without checking readiness itself.
 */
#include "services/ads/interstitial_ad_state_button.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(InterstitialAdStateButton)
void InterstitialAdStateButton::Reflect(engine::TypeBuilder<InterstitialAdStateButton>& t) {
    t.Field("adType", &InterstitialAdStateButton::adType)
        .Field("autoDetectAdStateAndChangeType", &InterstitialAdStateButton::autoDetectAdStateAndChangeType)
        .Field("availableStateItems", &InterstitialAdStateButton::availableStateItems)
        .Field("noAvailableStateItems", &InterstitialAdStateButton::noAvailableStateItems)
        .Method("ShowInterstitialAds", &InterstitialAdStateButton::ShowInterstitialAds);
}

bool InterstitialAdStateButton::CheckAdState() {
    // All three flags are refreshed on each call, including those that do not affect the result
    // for the chosen adType.
    isInterstitialAdReadyFlag = SDKManager::IsInterstitialAdReady();
    isInterstitialHouseAdReadyFlag = SDKManager::IsInterstitialHouseAdReady();
    isFullScreenInterstitialHouseAdReadyFlag = SDKManager::IsFullScreenInterstitialHouseAdReady();
    if (autoDetectAdStateAndChangeType)
        return isInterstitialAdReadyFlag || isInterstitialHouseAdReadyFlag || isFullScreenInterstitialHouseAdReadyFlag;
    switch (adType) {
        case SDKManager::InterstitialAdsType::InterstitialAd: return isInterstitialAdReadyFlag;
        case SDKManager::InterstitialAdsType::InterstitialHouseAd: return isInterstitialHouseAdReadyFlag;
        case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd: return isFullScreenInterstitialHouseAdReadyFlag;
    }
    return false;
}

void InterstitialAdStateButton::ApplyState(bool ready) {
    // Both flags are set together so that the next Update sees no change.
    adStateFlag = preAdStateFalg = ready;
    for (const auto& item : availableStateItems)
        if (item && item->ActiveSelf() != ready) item->SetActive(ready);
    // These items need the opposite state, so equality with ready marks a wrong one: when ready is
    // true, an active item is switched off.
    for (const auto& item : noAvailableStateItems)
        if (item && item->ActiveSelf() == ready) item->SetActive(!ready);
}

// preAdStateFalg begins as true, so Update alone would not apply a state that is ready from the
// outset.
void InterstitialAdStateButton::Start() { ApplyState(CheckAdState()); }

void InterstitialAdStateButton::Update() {
    adStateFlag = CheckAdState();
    if (adStateFlag != preAdStateFalg) ApplyState(adStateFlag);
}

void InterstitialAdStateButton::ShowInterstitialAds() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}
