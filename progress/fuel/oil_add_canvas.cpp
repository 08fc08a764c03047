/*
 * Connects the refuel dialog to the advertisement button and the shared OilAdder. A click asks
 * SDKManager for the advertisement, and the finish event adds the fuel and closes the dialog. The
 * mask and the garage button are set at the start and again on a CheckBuyState message, while the
 * remaining time is rewritten each frame.
 */
#include "progress/fuel/oil_add_canvas.h"

#include <charconv>
#include <string>
#include <system_error>

#include "catalogue/sr_scenes.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "framework/core/loading.h"
#include "framework/core/notification_center.h"
#include "progress/fuel/oil_adder.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(OilAddCanvas)
void OilAddCanvas::Reflect(engine::TypeBuilder<OilAddCanvas>& t) {
    t.Field("WatchReward", &OilAddCanvas::WatchReward)
        .Field("watchADsMask", &OilAddCanvas::watchADsMask)
        .Field("remainTime_OneLife", &OilAddCanvas::remainTime_OneLife)
        .Field("watchAdAwardPesent", &OilAddCanvas::watchAdAwardPesent)
        .Field("watchAdAwardPesentText", &OilAddCanvas::watchAdAwardPesentText)
        .Field("garageButton", &OilAddCanvas::garageButton)
        .Method("CheckBuyState", &OilAddCanvas::CheckBuyState)
        .Method("SuccessWatchADs", &OilAddCanvas::SuccessWatchADs)
        .Method("OnClose", &OilAddCanvas::OnClose)
        .Method("OnGarage", &OilAddCanvas::OnGarage)
        .Method("FreshTime", &OilAddCanvas::FreshTime);
}

namespace {

// Gives the shortest text for the number: 50 becomes "50" where std::to_string would write
// "50.000000".
std::string FloatText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

bool InLevelScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->Name() == SRScenes::ingame().Name();
}

}  // namespace

void OilAddCanvas::Start() {
    if (WatchReward) {
        // Both listeners test this reference first, so an event that arrives after the dialog is
        // destroyed does nothing.
        engine::Ref<OilAddCanvas> self(this);
        finishListener_ = WatchReward->finishWatchAdAction.AddListener([self] {
            if (self) self->SuccessWatchADs();
        });
        clickListener_ = WatchReward->availableActionButton.AddListener([self](RewardWatchAdButton* button) {
            if (self) self->OnClickWatchVideo(button);
        });
    }
    CheckBuyState();
    NotificationCenter::DefaultCenter()->AddObserver(this, "CheckBuyState");
    if (watchAdAwardPesentText) watchAdAwardPesentText->SetText(FloatText(watchAdAwardPesent) + "%");
}

void OilAddCanvas::OnDestroy() {
    // The ids kept in Start identify the two listeners to take off; if the button is already gone,
    // there is nothing to take them from.
    if (!WatchReward) return;
    WatchReward->finishWatchAdAction.RemoveListener(finishListener_);
    WatchReward->availableActionButton.RemoveListener(clickListener_);
}

void OilAddCanvas::CheckBuyState() {
    if (watchADsMask) watchADsMask->SetActive(OilAdder::GetSington()->OilIsFull());
    if (garageButton) garageButton->SetActive(InLevelScene());
}

void OilAddCanvas::OnClickWatchVideo(RewardWatchAdButton* target) { SDKManager::WatchRewardAd(target); }

void OilAddCanvas::FreshTime() {
    OilAdder* oil = OilAdder::GetSington();
    // A full tank shows zero at once, without waiting for OilAdder's next update to recompute its
    // remaining time.
    OilAdder::SetTime(remainTime_OneLife.Get(), oil->OilIsFull() ? 0 : oil->remainAddoilTime);
}

void OilAddCanvas::SuccessWatchADs() {
    engine::AudioManager::PlaySound("Buy");
    // The award counts in fuel units and stops at the capacity: with a capacity of 100, a tank at
    // 30 goes to 80 and one at 70 to 100. This route also works inside the level scene, where
    // AddPlayerLife refuses.
    OilAdder::GetSington()->WatchADsdPlayerLife(watchAdAwardPesent);
    OnClose();
}

void OilAddCanvas::OnClose() {
    // The announcement cleared this flag; setting it again lets a tank that is still empty call up
    // the dialog once more.
    OilAdder::GetSington()->postOnBuyOil = true;
    engine::Destroy(gameObject);
}

void OilAddCanvas::OnGarage() { Loading::LoadScene(SRScenes::Garage().Name(), SRScenes::Loading().Name()); }
