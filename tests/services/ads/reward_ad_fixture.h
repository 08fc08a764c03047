#pragma once
// Shared by the rewarded-ad tests: a component that counts its pay-outs, and the simulated ad
// network switched to fill (and pay) after a given play time.
#include "engine/core/reflection.h"
#include "services/ads/ad_network_manager.h"
#include "services/ads/sdk_component.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/simulated_ads.h"

namespace testing_support {

class PaidCounter : public SDKComponent {
    ENGINE_COMPONENT(PaidCounter, SDKComponent)
public:
    int paid = 0;
    void OnRewardAdCompleted() override { ++paid; }
};

class RewardAdFixture : public SceneFixture {
protected:
    // Rewarded videos become ready; each plays `seconds` of real time, then pays (or not).
    void FillRewardedVideos(float seconds = 0, bool pays = true) {
        AdNetworkManager::Instance();
        ScriptAds({.rewardedVideoSeconds = seconds, .rewardedPays = pays});
    }
    PaidCounter* MakeCounter(const std::string& name = "Target") { return Create(name)->AddComponent<PaidCounter>(); }
};

}  // namespace testing_support
