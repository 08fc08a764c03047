#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "services/ads/reward_watch_ad_button.h"

// A level's skip-for-a-video control driving a RewardWatchAdButton: the button's pay-out unlocks
// the current mode's next level, makes it current and reloads the level scene; after the mode's
// last level it opens "Cover" instead.
class WatchADsToSkipLevel : public engine::Behaviour {
    ENGINE_COMPONENT(WatchADsToSkipLevel, engine::Behaviour)
public:
    engine::Ref<RewardWatchAdButton> watchADToSkipLevel;

    void OnClickWatchVideo(RewardWatchAdButton* target);
    void SuccessSkipLevel();

    void Start() override;
};
