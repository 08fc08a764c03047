/*
 * Copies a test's script field by field into the current simulated ad network, then has the
 * network act on it.
 */
#include "tests/support/simulated_ads.h"

namespace testing_support {

void ScriptAds(const AdScript& script) {
    engine::SimulatedAdNetwork& network = engine::SimulatedAdNetwork::Current();
    network.config.rewardedFill = script.rewardedFill;
    network.config.rewardedVideoSeconds = script.rewardedVideoSeconds;
    network.config.rewardedPays = script.rewardedPays;
    network.config.interstitialFill = script.interstitialFill;
    network.config.bannerFill = script.bannerFill;
    network.config.loadSeconds = script.loadSeconds;
    network.config.closeAfterRewardSeconds = script.closeAfterRewardSeconds;
    // Both calls come after the copies, so that they run with the new load time and fill settings.
    network.ApplyLoadTime();
    network.LoadRewardedVideoNow();
}

}  // namespace testing_support
