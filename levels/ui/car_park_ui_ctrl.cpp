/*
 * Routes in-level interface requests to the display of the current mode. On start it posts the
 * control refresh and removes the displays of other modes. After that, pause, fail and win calls
 * look the display up anew through NowModeUI, which relies on DisplayIndex, so a missing display
 * costs a log line rather than a crash. Texts shared by the modes are handled here without that
 * lookup.
 */
#include "levels/ui/car_park_ui_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "framework/ui/ui_tween.h"
#include "levels/ui/mission_info_ui.h"

ENGINE_REGISTER(CarParkUICtrl)
void CarParkUICtrl::Reflect(engine::TypeBuilder<CarParkUICtrl>& t) {
    t.Field("missionInfoUI", &CarParkUICtrl::missionInfoUI)
        .Field("infoText", &CarParkUICtrl::infoText)
        .Field("blackPanel", &CarParkUICtrl::blackPanel)
        .Field("isShowFail", &CarParkUICtrl::isShowFail)
        .Field("levelTipText", &CarParkUICtrl::levelTipText)
        .Field("TipButton", &CarParkUICtrl::TipButton)
        .Field("modeInGameUI", &CarParkUICtrl::modeInGameUI)
        .Method("FreashCtrl", &CarParkUICtrl::FreashCtrl)
        .Method("SetUIShow", &CarParkUICtrl::SetUIShow)
        .Method("OpenPause", &CarParkUICtrl::OpenPause)
        .Method("ClosePause", &CarParkUICtrl::ClosePause)
        .Method("OpenFail", &CarParkUICtrl::OpenFail)
        .Method("OpenWin", &CarParkUICtrl::OpenWin)
        .Method("ShowInfo", &CarParkUICtrl::ShowInfo)
        .Method("BlackPanelChangeOver", &CarParkUICtrl::BlackPanelChangeOver);
}

void CarParkUICtrl::Start() {
    FreashCtrl();
    SetUIShow();
}

int CarParkUICtrl::nowMode() const { return Main::Sington()->GetNowMode(); }

int CarParkUICtrl::DisplayIndex() const {
    // Modes count from 1 and the list from 0: mode 1 uses entry 0, and mode 0 gives -1, which
    // leads to the fallback below. An empty entry counts as no display.
    int index = nowMode() - 1;
    if (index >= 0 && index < static_cast<int>(modeInGameUI.size()) && modeInGameUI[static_cast<size_t>(index)])
        return index;
    // No mode at all (game data cut short leaves the number 0) gets the career's display, so the
    // level keeps its clock and pause button; a real mode without a display gets none.
    if (index < 0 && !modeInGameUI.empty() && modeInGameUI.front()) {
        // The lookup runs on each request, so the flag keeps this warning to one per component; it
        // is mutable because the method is const.
        if (!warnedNoDisplay_)
            engine::Log::Warning("CarParkUICtrl: no in-level display for mode " + std::to_string(index + 1) +
                                 "; the career's is shown");
        warnedNoDisplay_ = true;
        return 0;
    }
    return -1;
}

ModeInGameUI* CarParkUICtrl::NowModeUI() const {
    int index = DisplayIndex();
    if (index >= 0) return modeInGameUI[static_cast<size_t>(index)].Get();
    engine::Log::Warning("CarParkUICtrl: no in-level display for mode " + std::to_string(nowMode()));
    return nullptr;
}

void CarParkUICtrl::FreashCtrl() { NotificationCenter::DefaultCenter()->PostNotification(this, "FreashCtrl"); }

// The choice is final for the scene: the other displays are destroyed, not hidden, so a later
// change of mode finds no display to switch to. With an index of -1 no entry matches and the whole
// list is destroyed.
void CarParkUICtrl::SetUIShow() {
    int keep = DisplayIndex();
    for (int i = 0; i < static_cast<int>(modeInGameUI.size()); ++i) {
        ModeInGameUI* display = modeInGameUI[static_cast<size_t>(i)].Get();
        if (!display) continue;
        if (i == keep) {
            if (!display->gameObject->ActiveSelf()) display->gameObject->SetActive(true);
        } else {
            engine::Destroy(display->gameObject);
        }
    }
}

void CarParkUICtrl::OpenPause() {
    if (ModeInGameUI* display = NowModeUI()) display->OpenPause();
}

void CarParkUICtrl::ClosePause() {
    // The layout refresh is posted before the display lookup, so it goes out even when the mode
    // has no display to close.
    FreashCtrl();
    if (ModeInGameUI* display = NowModeUI()) display->ClosePause();
}

void CarParkUICtrl::OpenFail() {
    if (isShowFail) return;
    if (ModeInGameUI* display = NowModeUI()) display->OpenFail();
    // Set even when no display was found, so a repeated fail request ends at the check above
    // without another warning.
    isShowFail = true;
}

void CarParkUICtrl::OpenWin() {
    if (ModeInGameUI* display = NowModeUI()) display->OpenWin();
}

void CarParkUICtrl::SetWinInfo(const std::string& starInfo, const std::string& timeInfo,
                               const std::string& diamondInfo, const std::string& goodsInfo, int starBonus,
                               int timeBonus) {
    if (ModeInGameUI* display = NowModeUI())
        display->SetWinInfo(starInfo, timeInfo, diamondInfo, goodsInfo, starBonus, timeBonus);
}

void CarParkUICtrl::ShowInfo(const std::string& info) {
    // The text is set before the tween starts, so the message that appears is the new one. Without
    // a text object the tween is still played.
    if (infoText) infoText->SetText(info);
    UITween::ShowTween("ShowInfo");
}

void CarParkUICtrl::ShowMissionInfo(const std::string& info, bool isSuccess) {
    if (missionInfoUI) missionInfoUI->ShowInfo(info, isSuccess);
    else engine::Log::Info("CarParkUICtrl: no side-task banner for \"" + info + "\"");
}

std::string CarParkUICtrl::GetTimeString(float time) { return ModeInGameUI::MinutesSecondsString(time); }

void CarParkUICtrl::BlackPanelChangeOver() {
    if (blackPanel) blackPanel->gameObject->SetActive(false);
}
