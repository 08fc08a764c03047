/*
 * Presents one map record on a card and carries out its choice and unlocking. LoadData fills the
 * card and gives the unlock panel a callback to SuccessUnlockScene, which BuyYes also reaches
 * after payment. Choosing is announced as "ChooseScene" with the card as sender, and _SceneSelect
 * answers by moving the highlight and refreshing the level grid.
 */
#include "menus/levelselect/scene_button.h"

#include "engine/core/prefs.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "menus/levelselect/scene_select.h"
#include "services/ads/reward_watch_ad_button.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(_SceneButton)
void _SceneButton::Reflect(engine::TypeBuilder<_SceneButton>& t) {
    t.Field("sceneSelect", &_SceneButton::sceneSelect)
        .Field("unlockPanel", &_SceneButton::unlockPanel)
        .Field("sceneName", &_SceneButton::sceneName)
        .Field("view", &_SceneButton::view)
        .Field("lockImage", &_SceneButton::lockImage)
        .Field("outline", &_SceneButton::outline)
        .Method("OnClick", &_SceneButton::OnClick)
        .Method("SuccessUnlockScene", &_SceneButton::SuccessUnlockScene)
        .Method("BuyYes", &_SceneButton::BuyYes)
        .Method("GoShop", &_SceneButton::GoShop)
        .Method("OnClickWatchVideo", &_SceneButton::OnClickWatchVideo);
}

void _SceneButton::LoadData(std::shared_ptr<SceneDataRecord> record) {
    data = std::move(record);
    // A null record ends the call here, so the card keeps its earlier picture, name and lock look.
    if (!data) {
        engine::Log::Warning("_SceneButton: no map record to show", this);
        return;
    }
    if (view) {
        if (auto* picture = engine::Resources::Load<engine::Sprite>("Icon/" + data->GetViewImage()))
            view->SetSprite(picture);
    }
    if (sceneName) sceneName->SetText(data->GetSceneShowName());
    if (unlockPanel) {
        engine::Ref<_SceneButton> self(this);
        unlockPanel->SetUnlockData(*data, PanelAction{[self] {
                                                          if (self) self->SuccessUnlockScene();
                                                      },
                                                      gameObject->Name(), "SuccessUnlockScene"});
    }
    ShowLockState();
}

void _SceneButton::ShowLockState() {
    const bool unlocked = data && data->GetIsunlcok();
    // A locked map's picture is dimmed to half brightness; a card without a record counts as
    // locked.
    if (view) view->SetColor(unlocked ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
    if (lockImage) lockImage->SetActive(!unlocked);
}

void _SceneButton::OnClick() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "ChooseScene");
    // A locked card can be chosen and highlighted, but its map is not stored as the player's
    // current scene.
    if (data && data->GetIsunlcok()) Main::Sington()->GetUserData()->SetNowScene(data->Key);
}

void _SceneButton::SuccessUnlockScene() {
    if (GameDataAccess::IsNullOrEmpty(data)) {
        engine::Log::Warning("_SceneButton: an unlock succeeded for a card without a map; nothing unlocked", this);
        return;
    }
    // The flag has to be set first: LoadData and the "ChooseScene" handler both read it, and would
    // otherwise still treat the map as locked.
    data->SetIsunlcok(true);
    Main::Sington()->GetUserData()->SetNowScene(data->Key);
    // Redraws the card without its lock and gives the unlock panel the updated record.
    LoadData(data);
    engine::AudioManager::PlaySound("Buy", 1);
    engine::Ref<_SceneButton> self(this);
    NotificationCenter::DefaultCenter()->PostNotification(this, "ChooseScene");
    // Handlers of the message run other code, so the card checks that it still exists before it
    // touches its own fields.
    if (self && sceneSelect) sceneSelect->FreshUnlockAllItem();
}

void _SceneButton::BuyYes() {
    if (!data) return;
    // The money and what it buys are saved together, or neither is.
    engine::Prefs::Transaction purchase;
    // The unlock runs inside the transaction's scope, so the map's flag and the current scene are
    // written along with the payment.
    if (UnlockTypePanel::TryPay(gameObject, data->GetMoney())) SuccessUnlockScene();
}

void _SceneButton::GoShop() {
    UnlockTypePanel::OpenShop(this, "_SceneButton: no widget manager in the scene; the shop cannot open");
}

void _SceneButton::OnClickWatchVideo(RewardWatchAdButton* button) {
    SDKManager::WatchRewardAd(button);
}
