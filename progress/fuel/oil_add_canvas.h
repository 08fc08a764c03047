#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "services/ads/reward_watch_ad_button.h"
#include "services/ads/sdk_component.h"

// The refuel dialog opened on an empty tank: a rewarded advertisement that adds fuel (covered while
// the tank is full), a garage button inside the level scene, and the time until the tank is full.
class OilAddCanvas : public SDKComponent {
    ENGINE_COMPONENT(OilAddCanvas, SDKComponent)
public:
    engine::Ref<RewardWatchAdButton> WatchReward;
    engine::Ref<engine::GameObject> watchADsMask;
    engine::Ref<engine::Text> remainTime_OneLife;
    float watchAdAwardPesent = 50;
    engine::Ref<engine::Text> watchAdAwardPesentText;
    engine::Ref<engine::GameObject> garageButton;

    void CheckBuyState();
    void OnClickWatchVideo(RewardWatchAdButton* target);
    void SuccessWatchADs();
    void OnClose();
    void OnGarage();
    void FreshTime();

    void Start() override;
    void Update() override { FreshTime(); }
    void OnDestroy() override;

private:
    int finishListener_ = -1;
    int clickListener_ = -1;
};
