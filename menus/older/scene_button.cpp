/*
 * Runs a map card that can be chosen, bought or unlocked by watching an advertisement. LoadData
 * binds the card to a map record; without one, choosing and unlocking do nothing. Clicks and
 * unlocks store the map as the user's current scene, then post "FreashSceneChoose", on which a
 * card compares its own key with the stored one: the match shows its outline, its big view and, if
 * locked, its buy controls, while the others put theirs away. The stored key is thus the only
 * record of the choice, and it must be written before the notification goes out.
 */
#include "menus/older/scene_button.h"

#include <algorithm>
#include <cctype>

#include "catalogue/sr_scenes.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/change_scene.h"
#include "framework/core/loading.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/ui_tween.h"
#include "menus/older/map_view_info.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(SceneButton)
void SceneButton::Reflect(engine::TypeBuilder<SceneButton>& t) {
    t.Field("sceneName", &SceneButton::sceneName)
        .Field("needCoin", &SceneButton::needCoin)
        .Field("view", &SceneButton::view)
        .Field("lockImage", &SceneButton::lockImage)
        .Field("outLine", &SceneButton::outLine)
        .Field("buyButton", &SceneButton::buyButton)
        .Field("buyButton2", &SceneButton::buyButton2)
        .Method("FreashSceneChoose", &SceneButton::FreashSceneChoose)
        .Method("OnClick", &SceneButton::OnClick)
        .Method("OnBuy", &SceneButton::OnBuy)
        .Method("BuyYes", &SceneButton::BuyYes)
        .Method("OnWatchAd", &SceneButton::OnWatchAd)
        .Method("WhyNoAd", &SceneButton::WhyNoAd)
        .Method("GoShop", &SceneButton::GoShop);
}

namespace {

std::string Upper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Where the object stands, its layout brought up to date first.
engine::Vector3 PlacedPosition(engine::GameObject* object) {
    if (auto* rect = engine::ComponentCast<engine::RectTransform>(object->transform)) rect->SyncPlacement();
    return object->transform->Position();
}

void MoveTo(engine::GameObject* object, engine::Vector3 position) {
    if (!object) return;
    auto* rect = engine::ComponentCast<engine::RectTransform>(object->transform);
    engine::Transform* parent = object->transform->Parent();
    // With no layout rectangle or no parent there is no anchored offset to keep, so the world
    // position is set directly.
    if (!rect || !parent) {
        object->transform->SetPosition(position);
        return;
    }
    // A laid-out control keeps its anchored position: the move goes there, or the next layout pass
    // would put the control back.
    const engine::Vector3 to = parent->InverseTransformPoint(position);
    const engine::Vector3 from = parent->InverseTransformPoint(PlacedPosition(object));
    // Both points are in the parent's space, so only their difference is added and the anchors may
    // be anywhere: from.x 40 and to.x 100 turn an anchored x of 10 into 70.
    rect->anchoredPosition += engine::Vector2{to.x - from.x, to.y - from.y};
    rect->SyncPlacement();
}

}  // namespace

void SceneButton::Awake() { NotificationCenter::DefaultCenter()->AddObserver(this, "FreashSceneChoose"); }

void SceneButton::LoadData(const std::string& key) {
    // Unlock passes the held record's own Key, so key must not be read once data has been
    // replaced.
    data = GameDataAccess::TryGetCustom<SceneDataRecord>(key);
    if (!data) return;
    // A missing sprite leaves the card's present picture in place.
    if (view)
        if (auto* sprite = engine::Resources::Load<engine::Sprite>("Icon/" + data->GetViewImage())) view->SetSprite(sprite);
    if (needCoin) needCoin->SetText(std::to_string(data->GetMoney()));
    if (sceneName) sceneName->SetText(Upper(data->GetSceneShowName()));
    const bool locked = !data->GetIsunlcok();
    if (view) view->SetColor(locked ? engine::Color(0.5f, 0.5f, 0.5f, 0.5f) : engine::Color::White());
    if (lockImage) lockImage->gameObject->SetActive(locked);
    for (engine::GameObject* control : {buyButton.Get(), buyButton2.Get()}) {
        if (!control) continue;
        control->SetActive(locked);
        // The controls stand beside the chosen card; they do not ride with this one.
        if (transform->Parent()) control->transform->SetParent(transform->Parent(), true);
    }
}

bool SceneButton::IsChosen() const {
    return data && Main::Sington()->GetUserData()->GetNowScene() == data->Key;
}

void SceneButton::FreashSceneChoose() {
    if (!data) return;
    if (!IsChosen()) {
        if (outLine) outLine->gameObject->SetActive(false);
        // Out of sight, and off, so no layout pass brings them back beside another card.
        for (engine::GameObject* control : {buyButton.Get(), buyButton2.Get()}) {
            MoveTo(control, {0, -100000, 0});
            if (control) control->SetActive(false);
        }
        return;
    }
    if (outLine) outLine->gameObject->SetActive(true);
    // The sender is how SceneSelect::FreashInfo learns which card is chosen.
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreashInfo");
    const bool locked = !data->GetIsunlcok();
    for (engine::GameObject* control : {buyButton.Get(), buyButton2.Get()})
        if (control) control->SetActive(locked);
    // Both markers are looked up by name; without one, its control stays where it was.
    if (auto* first = engine::GameObject::Find("BuyPosition1")) MoveTo(buyButton.Get(), PlacedPosition(first));
    if (auto* second = engine::GameObject::Find("BuyPosition2")) MoveTo(buyButton2.Get(), PlacedPosition(second));
    if (auto* big = engine::FindObjectOfType<MapViewInfo>())
        big->Show(view ? view->sprite.Get() : nullptr, Upper(data->GetSceneShowName()), locked);
    if (locked)
        UITween::ShowTween("LockMapButton");
    else
        UITween::HideTween("LockMapButton");
}

void SceneButton::OnClick() {
    if (!data) return;
    auto user = Main::Sington()->GetUserData();
    // Only a click on the map already chosen, and unlocked, goes on to the garage. The test has to
    // precede SetNowScene, after which the stored key would match and a first click would leave
    // too.
    if (data->GetIsunlcok() && user->GetNowScene() == data->Key) Loading::LoadScene(SRScenes::Garage().Name(), SRScenes::Loading().Name());
    user->SetNowScene(data->Key);
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreashSceneChoose");
}

void SceneButton::OnBuy() { InfoWindowsCtrl::AddInfo(gameObject, kUnlockQuestion, "BuyYes", false, ""); }

void SceneButton::BuyYes() {
    // A map already owned is never charged again.
    if (!data || data->GetIsunlcok()) return;
    Main* main = Main::Sington();
    // Exact money is enough: 500 held against a price of 500 goes on to the purchase, 499 offers
    // the shop.
    if (main->GetUserData()->GetMoney() < data->GetMoney()) {
        InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notEnoughMoney, "GoShop", false, "");
        return;
    }
    {
        // The block ends the transaction once payment and unlock are both written, before the
        // sound and the notification.
        engine::Prefs::Transaction purchase;
        main->SpendCash(data->GetMoney());
        Unlock();
    }
    engine::AudioManager::PlaySound("Buy", 1);
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreashSceneChoose");
}

void SceneButton::Unlock() {
    // The flag is set before LoadData, which reads it to brighten the picture and to hide the lock
    // and the buy controls.
    data->SetIsunlcok(true);
    Main::Sington()->GetUserData()->SetNowScene(data->Key);
    LoadData(data->Key);
}

void SceneButton::OnWatchAd() {
    if (!SDKManager::IsRewardAdReady()) {
        WhyNoAd();
        return;
    }
    SDKManager::WatchRewardAd(this);
}

void SceneButton::OnRewardAdCompleted() {
    // No money is taken here; a map unlocked while the advertisement ran is left as it is.
    if (!data || data->GetIsunlcok()) return;
    {
        engine::Prefs::Transaction reward;
        Unlock();
    }
    engine::AudioManager::PlaySound("Buy", 1);
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreashSceneChoose");
}

void SceneButton::WhyNoAd() { InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notAdCheckinternet, "", true, ""); }

void SceneButton::GoShop() { ChangeScene::StartChange("Shop", 2); }
