/*
 * Drives the career display from the level rule and from the requests the router forwards. A
 * coroutine begun in Start refreshes the clock once a second for as long as the rule reports a
 * running game. Pause closing is delayed, and a shared request counter decides whether the delayed
 * step still applies. The fail and win panels are activated first and then animated through tweens
 * found by name.
 */
#include "levels/ui/career_mode_in_game_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "framework/ui/ui_tween.h"
#include "levels/car_park_game_rule.h"
#include "progress/free_mode_lock_info.h"

namespace {

// Accepts an unset text, so callers need not check the optional labels themselves.
void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject->SetActive(shown);
}

}  // namespace

ENGINE_REGISTER(CareerModeInGameUI)
void CareerModeInGameUI::Reflect(engine::TypeBuilder<CareerModeInGameUI>& t) {
    t.Field("remainTime", &CareerModeInGameUI::remainTime)
        .Field("isShowFail", &CareerModeInGameUI::isShowFail)
        .Field("starInfo", &CareerModeInGameUI::starInfo)
        .Field("starBonus", &CareerModeInGameUI::starBonus)
        .Field("timeInfo", &CareerModeInGameUI::timeInfo)
        .Field("timeBonus", &CareerModeInGameUI::timeBonus)
        .Field("totalBonus", &CareerModeInGameUI::totalBonus)
        .Field("congratulations", &CareerModeInGameUI::congratulations)
        .Field("timeOut", &CareerModeInGameUI::timeOut)
        .Field("crashed", &CareerModeInGameUI::crashed)
        .Method("FreshTimeShow", &CareerModeInGameUI::FreshTimeShow)
        .Method("OpenPause", &CareerModeInGameUI::OpenPause)
        .Method("ClosePause", &CareerModeInGameUI::ClosePause)
        .Method("OpenFail", &CareerModeInGameUI::OpenFail)
        .Method("OpenWin", &CareerModeInGameUI::OpenWin)
        .Method("ShowCongratulations", &CareerModeInGameUI::ShowCongratulations)
        .Method("FreashCtrl", &CareerModeInGameUI::FreashCtrl)
        .Method("ShowInfo", &CareerModeInGameUI::ShowInfo);
}

void CareerModeInGameUI::Start() {
    StartCoroutine(FreshTimeUpdate());
    SetShown(congratulations, false);
}

engine::Routine CareerModeInGameUI::FreshTimeUpdate() {
    while (true) {
        CarParkGameRule* rule = CarParkGameRule::single.Get();
        // Leaving here ends the loop for good, as Start is the one place in this class that
        // launches it. The rule must therefore already be running when Start is called.
        if (!rule || rule->gameState != CarParkGameRule::GameState::running) co_return;
        FreshTimeShow();
        co_await engine::WaitForSeconds{1};
    }
}

void CareerModeInGameUI::FreshTimeShow() {
    if (CarParkGameRule* rule = CarParkGameRule::single.Get()) SetTime(remainTime.Get(), rule->time);
}

void CareerModeInGameUI::OpenPause() {
    ++pauseRequest_;
    if (pause) pause->SetActive(true);
    UITween::ShowTween("Pause");
}

void CareerModeInGameUI::ClosePause() {
    UITween::HideTween("Pause");
    // The counter is raised first and its new value handed to the coroutine. If a close takes 1
    // and a reopening raises the counter to 2, the waiting coroutine compares 1 with 2 and leaves
    // the panel active. Of two closes in a row, the later one does the deactivation.
    StartCoroutine(DeactivatePauseLater(++pauseRequest_));
}

engine::Routine CareerModeInGameUI::DeactivatePauseLater(int closeRequest) {
    // Waits in real time, unlike the clock loop, so the delay does not depend on the speed of game
    // time. It leaves the hide tween half a second before the panel goes inactive.
    co_await engine::WaitForSecondsRealtime{kPauseCloseSeconds};
    // Reopened meanwhile: the panel stays.
    if (closeRequest != pauseRequest_) co_return;
    if (pause) pause->SetActive(false);
}

void CareerModeInGameUI::OpenFail() {
    if (isShowFail) return;
    if (fail) fail->SetActive(true);
    UITween::ShowTween("Fail");
    isShowFail = true;
    // A level without a rule counts as a time-out, so exactly one of the two reasons is chosen in
    // every case.
    bool crash = false;
    if (CarParkGameRule* rule = CarParkGameRule::single.Get())
        crash = rule->failState == CarParkGameRule::FailState::Crashed;
    SetShown(timeOut, !crash);
    SetShown(crashed, crash);
}

void CareerModeInGameUI::OpenWin() {
    if (win) win->SetActive(true);
    UITween::ShowTween("win");
    ShowCongratulations();
}

void CareerModeInGameUI::ShowCongratulations() {
    if (!congratulations) return;
    // While the free mode is still locked the text is hidden again, which also covers a text left
    // visible by an earlier call.
    if (FreeModeLockInfo::FreeModelock()) {
        SetShown(congratulations, false);
        return;
    }
    SetShown(congratulations, true);
    if (auto* tween = congratulations->gameObject->GetComponent<UITween>()) {
        // Put into its hidden state first so that the show animation runs from the beginning. This
        // needs the object to have been activated above.
        tween->SetHide();
        tween->ShowAllThisName();
    }
}

// The diamond and goods texts are part of the shared signature but have no place on this panel, so
// they are ignored.
void CareerModeInGameUI::SetWinInfo(const std::string& starInfoText, const std::string& timeInfoText,
                                    const std::string&, const std::string&, int starBonusValue, int timeBonusValue) {
    ShowWinSummary(starInfo.Get(), starBonus.Get(), timeInfo.Get(), timeBonus.Get(), totalBonus.Get(), starInfoText,
                   timeInfoText, starBonusValue, timeBonusValue);
}

void CareerModeInGameUI::FreashCtrl() { NotificationCenter::DefaultCenter()->PostNotification(this, "FreashCtrl"); }

// Plays the tween without using the text passed in; setting the message is left to the caller.
void CareerModeInGameUI::ShowInfo(const std::string&) { UITween::ShowTween("ShowInfo"); }

void CareerModeInGameUI::ShowMissionInfo(const std::string&, bool) {}
