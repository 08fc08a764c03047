#pragma once
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/data/car_record.h"
#include "framework/ui/get_reward_anim.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/widget.h"

// The reward screen of the construction-crane free mode ("FreemodeRewardPanel"): shows the coins
// won, then flies the coin effects to the money counter, pays the coins into the wallet once and
// closes itself. Its waits run in real time so a frozen game does not hold it up.
class FreemodePanelW : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(FreemodePanelW, Orbix::Widget::Widget)
public:
    static constexpr float kPayOutDelay = 4.0f;

    std::vector<engine::Ref<GetRewardAnim>> anims;
    int coinNumber = 1000;
    std::vector<std::shared_ptr<CarRecord>> cars;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<UiAnimation> uiAnimation;
    std::vector<engine::Ref<engine::GameObject>> particl;

    // The pay-out sequence; the level rule sets coinNumber first.
    void PlayAnim();
    // Adds coinNumber to the player's money (saved at once); a plain addition.
    void GetReward();

    // The screen needs no tween cache of its own.
    void Awake() override {}
    // A screen closed before its pay-out (the player left the level) still pays what it showed.
    void OnDestroy() override;

private:
    engine::Routine PayOut();
    void PayOnce();
    bool started_ = false;
    bool paid_ = false;
};
