#pragma once
// The simpler members of the rewarded-ad button family (WatchAdGetReward is the richest):
//   WatchADsGetRewardNoWait      watch / no-ad buttons, no limit
//   WatchAdButtonWithTwoStates   an available and a not-available object, changed only on a change
//   ShopWacthAd                  the shop's coins for a video: looks by tween ids, fixed limit keys
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "services/ads/sdk_component.h"

class WatchADsGetRewardNoWait : public SDKComponent {
    ENGINE_COMPONENT(WatchADsGetRewardNoWait, SDKComponent)
public:
    std::string keyWord;  // kept for content; no limit is kept
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> noAdButton;
    engine::UIEvent OnReward;
    bool nowAdState = false;
    float keepTime = 0;

    void OnWatchVideo();
    void OnRewardAdCompleted() override;
    void FreshButtonState();

    void Start() override;
    void Update() override;
};

class WatchAdButtonWithTwoStates : public SDKComponent {
    ENGINE_COMPONENT(WatchAdButtonWithTwoStates, SDKComponent)
public:
    engine::Ref<engine::GameObject> availableObject;
    engine::Ref<engine::GameObject> noAvailableObject;
    engine::UIEvent OnReward;
    engine::UIEvent onNoAvailable;
    bool adStateFlag = false;
    bool preAdStateFalg = true;

    void OnClickWatchVideo();
    void CheckVidwoAdPreloadState();
    void OnNoAD();
    void OnRewardAdCompleted() override;
    static void ToggleActive(engine::GameObject* item, bool flag);

    void Awake() override;
    void Update() override;

private:
    void Apply(bool ready);
};

class ShopWacthAd : public SDKComponent {
    ENGINE_COMPONENT(ShopWacthAd, SDKComponent)
public:
    static constexpr const char* kWatchTween = "WatchAd";
    static constexpr const char* kNoAdTween = "NoAdToWatch";
    static constexpr const char* kWaitTween = "Wait";
    static constexpr int kWatchTimes = 3;
    static constexpr float kWaitSeconds = 600;

    int coinCount = 1000;
    engine::Ref<engine::Text> text;
    bool nowAdState = false;
    bool wait = false;
    double lastTime = 0;

    // Pays `count` coins to the player.
    void ChangeCoin(int count);
    void OnWatchVideo();
    void OnRewardAdCompleted() override;

    void Start() override;
    void Update() override;

private:
    void ShowLook(bool watch, bool noAd, bool waitLook);
};
