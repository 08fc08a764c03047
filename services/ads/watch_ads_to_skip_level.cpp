#include "services/ads/watch_ads_to_skip_level.h"

#include "catalogue/sr_scenes.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/core/loading.h"
#include "framework/core/time_manager.h"
#include "framework/data/main.h"
#include "framework/ui/scene_loading.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(WatchADsToSkipLevel)
void WatchADsToSkipLevel::Reflect(engine::TypeBuilder<WatchADsToSkipLevel>& t) {
    t.Field("watchADToSkipLevel", &WatchADsToSkipLevel::watchADToSkipLevel)
        .Method("SuccessSkipLevel", &WatchADsToSkipLevel::SuccessSkipLevel);
}

void WatchADsToSkipLevel::Start() {
    RewardWatchAdButton* button = watchADToSkipLevel.Get();
    if (!button) return;
    engine::Ref<WatchADsToSkipLevel> self(this);
    button->finishWatchAdAction.AddListener([self] {
        if (auto* owner = self.Get()) owner->SuccessSkipLevel();
    });
    button->availableActionButton.AddListener([self](RewardWatchAdButton* target) {
        if (auto* owner = self.Get()) owner->OnClickWatchVideo(target);
    });
}

void WatchADsToSkipLevel::OnClickWatchVideo(RewardWatchAdButton* target) { SDKManager::WatchRewardAd(target); }

void WatchADsToSkipLevel::SuccessSkipLevel() {
    Main* main = Main::Sington();
    // The level played is the current mode's: its own record names the next one.
    auto mode = main->GetNowModeData();
    const int current = mode ? mode->GetNowlevel() : main->GetUserData()->GetNowlevel();
    auto next = main->GetNowLevelData(current + 1);
    if (!next) {
        Loading::LoadScene(SRScenes::Cover().Name(), SRScenes::Loading().Name());
        return;
    }
    {
        engine::Prefs::Transaction scope;
        next->SetIsunlcok(true);
        if (mode) mode->SetNowlevel(current + 1);
        main->GetUserData()->SetNowlevel(current + 1);
    }
    TimeManager::SetScale(1);
    Loading::LoadScene(SceneLoading::GetCurrentSceneName(), SRScenes::Loading().Name());
}
