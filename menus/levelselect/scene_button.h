#pragma once
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/scene_data_record.h"
#include "menus/garage/unlock_type_panel.h"
#include "services/ads/sdk_component.h"

class _SceneSelect;
class RewardWatchAdButton;

// One map card of the level and map panel: the map's picture, name and lock, its unlock ways, and
// the highlight while it is the chosen card.
class _SceneButton : public SDKComponent {
    ENGINE_COMPONENT(_SceneButton, SDKComponent)
public:
    engine::Ref<_SceneSelect> sceneSelect;
    engine::Ref<UnlockTypePanel> unlockPanel;
    std::shared_ptr<SceneDataRecord> data;
    engine::Ref<engine::Text> sceneName;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::Image> outline;

    // Shows the map on the card and hands its unlock ways to the unlock panel.
    void LoadData(std::shared_ptr<SceneDataRecord> record);
    // Bound to the card's button: chooses the card, and the map when it is unlocked.
    void OnClick();
    // The unlock panel's success: unlocks, selects and shows the map.
    void SuccessUnlockScene();
    // Pays the map's price from the player's money, or offers the shop when it falls short.
    void BuyYes();
    void GoShop();
    void OnClickWatchVideo(RewardWatchAdButton* button);

private:
    void ShowLockState();
};
