/*
 * Runs the clock and the pause and fail panels shared by several displays. A coroutine begun at
 * start calls the virtual refresh while the level runs, so derived displays add their own texts
 * there. Closing the pause panel is delayed for its hide tween, and a request counter settles
 * which open or close came last.
 */
#include "levels/ui/ring_run_in_game_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "framework/ui/ui_tween.h"
#include "levels/car_park_game_rule.h"

ENGINE_REGISTER(RingRunInGameUI)
void RingRunInGameUI::Reflect(engine::TypeBuilder<RingRunInGameUI>& t) {
    t.Field("remainTime", &RingRunInGameUI::remainTime)
        .Field("isShowFail", &RingRunInGameUI::isShowFail)
        .Method("OpenPause", &RingRunInGameUI::OpenPause)
        .Method("ClosePause", &RingRunInGameUI::ClosePause)
        .Method("OpenFail", &RingRunInGameUI::OpenFail)
        .Method("FreashCtrl", &RingRunInGameUI::FreashCtrl)
        .Method("FreshTimeShow", &RingRunInGameUI::FreshTimeShow)
        .Method("FreshFailInfo", &RingRunInGameUI::FreshFailInfo);
}

void RingRunInGameUI::Start() { StartCoroutine(FreshTimeUpdate()); }

engine::Routine RingRunInGameUI::FreshTimeUpdate() {
    while (true) {
        CarParkGameRule* rule = CarParkGameRule::single.Get();
        // Leaving the running state ends the loop for good, since only Start launches it.
        if (!rule || rule->gameState != CarParkGameRule::GameState::running) break;
        FreshTimeShow();
        co_await engine::WaitForSeconds{1};
    }
    co_await engine::NextFrame{};
}

void RingRunInGameUI::FreshTimeShow() {
    if (CarParkGameRule* rule = CarParkGameRule::single.Get()) SetTime(remainTime.Get(), rule->time);
}

void RingRunInGameUI::OpenPause() {
    ++pauseRequest_;
    if (pause) pause->SetActive(true);
    UITween::ShowTween("Pause");
}

void RingRunInGameUI::ClosePause() {
    FreashCtrl();
    UITween::HideTween("Pause");
    // Each open or close takes a new number. If a close takes 2 and a reopening takes 3 before the
    // wait ends, the close finds 2 against 3 and leaves the panel up.
    StartCoroutine(DeactivatePauseLater(++pauseRequest_));
}

engine::Routine RingRunInGameUI::DeactivatePauseLater(int closeRequest) {
    // Waits in real time, so the delay doesn't depend on the game clock.
    co_await engine::WaitForSecondsRealtime{PauseCloseSeconds()};
    // Reopened meanwhile: the panel stays.
    if (closeRequest != pauseRequest_) co_return;
    if (pause) pause->SetActive(false);
}

void RingRunInGameUI::OpenFail() {
    // The flag makes later calls do nothing, so the tween and the counts run once.
    if (isShowFail) return;
    if (fail) fail->SetActive(true);
    UITween::ShowTween("Fail");
    isShowFail = true;
    FreshFailInfo();
}

void RingRunInGameUI::FreashCtrl() { NotificationCenter::DefaultCenter()->PostNotification(this, "FreashCtrl"); }
