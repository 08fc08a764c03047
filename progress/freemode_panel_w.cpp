/*
 * Runs the pay-out as one timed routine: PlayAnim shows the amount and starts it, then PayOut
 * waits, launches the coin effects, pays and removes the screen. Two flags guard this: started_
 * admits one run, and paid_ lets either the routine or the destruction of the screen pay,
 * whichever comes first.
 */
#include "progress/freemode_panel_w.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "framework/data/main.h"
#include "framework/data/user_data_record.h"
#include "framework/ui/ui_tween.h"
#include "framework/ui/widget_manager.h"

ENGINE_REGISTER(FreemodePanelW)
void FreemodePanelW::Reflect(engine::TypeBuilder<FreemodePanelW>& t) {
    t.Field("anims", &FreemodePanelW::anims)
        .Field("coinNumber", &FreemodePanelW::coinNumber)
        .Field("rewardText", &FreemodePanelW::rewardText)
        .Field("uiAnimation", &FreemodePanelW::uiAnimation)
        .Field("particl", &FreemodePanelW::particl)
        .Method("PlayAnim", &FreemodePanelW::PlayAnim)
        .Method("GetReward", &FreemodePanelW::GetReward);
}

void FreemodePanelW::PlayAnim() {
    // One pay-out per screen: a second request would pay the coins twice.
    if (started_) {
        engine::Log::Warning("FreemodePanelW: pay-out already running; request ignored", this);
        return;
    }
    started_ = true;
    // The text is fixed here while the payment reads coinNumber later, so the number must be set
    // before this call and left alone until the coins are paid.
    if (rewardText) rewardText->SetText("+" + std::to_string(coinNumber));
    if (uiAnimation) uiAnimation->StartPlay();
    StartCoroutine(PayOut());
}

engine::Routine FreemodePanelW::PayOut() {
    co_await engine::WaitForSecondsRealtime{kPayOutDelay};
    for (auto& anim : anims) {
        if (!anim) continue;
        anim->PlayAnim();
        anim->gameObject->SetActive(false);
    }
    if (!particl.empty() && particl.front()) particl.front()->SetActive(false);
    UITween::HideTween("Congratulation");
    PayOnce();
    // The first effect's length stands for all of them; without one the wait is zero.
    float effectTime = !anims.empty() && anims.front() ? anims.front()->animTime : 0.0f;
    co_await engine::WaitForSecondsRealtime{effectTime};
    if (auto* manager = Orbix::Widget::WidgetManager::Instance()) manager->Pop(true);
}

void FreemodePanelW::OnDestroy() {
    // Covers a screen destroyed during the opening wait; after the payment, paid_ turns this call
    // into nothing.
    if (started_) PayOnce();
}

void FreemodePanelW::PayOnce() {
    if (paid_) return;
    paid_ = true;
    GetReward();
}

void FreemodePanelW::GetReward() {
    auto user = Main::Sington()->GetUserData();
    if (!user) return;
    user->SetMoney(user->GetMoney() + coinNumber);
}
