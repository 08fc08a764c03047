#pragma once
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/notification_center.h"
#include "framework/data/scene_data_record.h"
#include "services/ads/sdk_component.h"

// A map card of the older map screen: picture, upper-case name, price and lock, with two unlock
// controls (money, rewarded advertisement) that stand beside the chosen card only.
class SceneButton : public SDKComponent {
    ENGINE_COMPONENT(SceneButton, SDKComponent)
public:
    static constexpr const char* kUnlockQuestion = "Do you wanna unlock this MAP?";

    engine::Ref<engine::Text> sceneName;
    engine::Ref<engine::Text> needCoin;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> outLine;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> buyButton2;
    std::shared_ptr<SceneDataRecord> data;

    void LoadData(const std::string& key);
    void FreashSceneChoose();
    void OnClick();
    void OnBuy();
    void BuyYes();
    void OnRewardAdCompleted() override;
    void WhyNoAd();
    void GoShop();
    void OnWatchAd();
    bool IsChosen() const;

    void Awake() override;

private:
    void Unlock();
};
