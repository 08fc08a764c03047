/*
 * Shows the run's distance during play and on the fail panel, and the coins paid on the win panel.
 * Both distance labels read the same run counter and use one formatter, while the total comes from
 * achievement data. Opening the win panel and filling in its text are separate calls, and neither
 * makes the other.
 */
#include "levels/ui/truck_mode_in_game_ui.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/ui/ui_tween.h"
#include "levels/rule/run_counters.h"

ENGINE_REGISTER(TruckModeInGameUI)
void TruckModeInGameUI::Reflect(engine::TypeBuilder<TruckModeInGameUI>& t) {
    t.Field("completeMissionNumber", &TruckModeInGameUI::completeMissionNumber)
        .Field("nowDistance_Over", &TruckModeInGameUI::nowDistance_Over)
        .Field("TotalDistance_Over", &TruckModeInGameUI::TotalDistance_Over)
        .Field("winMoney", &TruckModeInGameUI::winMoney)
        .Method("OpenWin", &TruckModeInGameUI::OpenWin);
}

std::string TruckModeInGameUI::DistanceText(float kilometres) {
    // The largest float has 39 digits before the point; with sign, point, two decimals and unit
    // that is 46 characters, so the terminator still fits.
    char text[48];
    std::snprintf(text, sizeof text, "%.2f KM", static_cast<double>(kilometres));
    return text;
}

void TruckModeInGameUI::FreshTimeShow() {
    RingRunInGameUI::FreshTimeShow();
    if (completeMissionNumber)
        completeMissionNumber->SetText(DistanceText(RunCounters::Read(RunCounters::truckModeRunDistance)));
}

void TruckModeInGameUI::FreshFailInfo() {
    if (nowDistance_Over)
        nowDistance_Over->SetText(DistanceText(RunCounters::Read(RunCounters::truckModeRunDistance)));
    auto total = Main::Sington()->GetAchievementData("Achievement5");
    // Without a record the label shows "0.00 KM" instead of keeping old text.
    float value = GameDataAccess::IsNullOrEmpty(total) ? 0.0f : total->GetNowValue();
    if (TotalDistance_Over) TotalDistance_Over->SetText(DistanceText(value));
}

void TruckModeInGameUI::OpenWin() {
    if (win) win->SetActive(true);
    UITween::ShowTween("win");
}

// Only the two bonuses reach the panel: 200 and 50 give "+250 COINS".
void TruckModeInGameUI::SetWinInfo(const std::string&, const std::string&, const std::string&, const std::string&,
                                   int starBonus, int timeBonus) {
    if (winMoney) winMoney->SetText("+" + std::to_string(starBonus + timeBonus) + " COINS");
}

void TruckModeInGameUI::SetWinInfo(int, int, const std::string&, const std::string&, int) {}
