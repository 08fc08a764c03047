#pragma once
#include "framework/ui/get_reward_anim.h"

// The reward effect of the wallet screens: a copy of the reward text rises, flies to the counter
// anchor of its kind and fades out, on real time. A shorter, lower rise than the level rewards'.
class FlyingMoney : public GetRewardAnim {
    ENGINE_COMPONENT(FlyingMoney, GetRewardAnim)
public:
    FlyingMoney() {
        moveUpDistance = 20;
        moveUpTimePecent = 0.4f;
    }
};
