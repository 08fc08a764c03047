#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "services/ads/sdk_manager.h"

// Shows ready or not-ready decorations for one interstitial kind (with auto-detect: any kind) and
// shows that kind on click; the decorations change only when readiness changes.
class InterstitialAdStateButton : public engine::Behaviour {
    ENGINE_COMPONENT(InterstitialAdStateButton, engine::Behaviour)
public:
    SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    bool autoDetectAdStateAndChangeType = true;
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    bool isInterstitialAdReadyFlag = false;
    bool isInterstitialHouseAdReadyFlag = false;
    bool isFullScreenInterstitialHouseAdReadyFlag = false;
    std::vector<engine::Ref<engine::GameObject>> availableStateItems;
    std::vector<engine::Ref<engine::GameObject>> noAvailableStateItems;

    bool CheckAdState();
    void ApplyState(bool ready);
    void ApplyState() { ApplyState(adStateFlag); }
    void ShowInterstitialAds();

    void Start() override;
    void Update() override;
};
