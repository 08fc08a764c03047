#pragma once
// Scripts the simulated ad network for a test: what fills, how long a rewarded video plays and
// whether it pays. Videos close themselves as they pay, so the next tap reaches the game again.
#include "engine/device/simulated_ad_network.h"

namespace testing_support {

struct AdScript {
    bool rewardedFill = true;
    float rewardedVideoSeconds = 0;
    bool rewardedPays = true;
    bool interstitialFill = false;
    bool bannerFill = false;
    float loadSeconds = 0;
    float closeAfterRewardSeconds = 0;
};

// Brings the wrapper up (so the network runs) and applies the script; a rewarded video is
// available at once when it fills.
void ScriptAds(const AdScript& script);

}  // namespace testing_support
