/*
 * Adds delivery counts and a win summary to the inherited clock display. The delivered total is
 * read from the running mission on each refresh, while the fail panel takes a copy of the colour
 * labels as they stand.
 */
#include "levels/ui/forklift_mode_in_game_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/ui/ui_tween.h"
#include "levels/car_park_game_rule.h"

ENGINE_REGISTER(ForkliftModeInGameUI)
void ForkliftModeInGameUI::Reflect(engine::TypeBuilder<ForkliftModeInGameUI>& t) {
    t.Field("completeMissionNumber", &ForkliftModeInGameUI::completeMissionNumber)
        .Field("colors", &ForkliftModeInGameUI::colors)
        .Field("colors_Over", &ForkliftModeInGameUI::colors_Over)
        .Field("totalNumber_Over", &ForkliftModeInGameUI::totalNumber_Over)
        .Field("starInfo", &ForkliftModeInGameUI::starInfo)
        .Field("starBonus", &ForkliftModeInGameUI::starBonus)
        .Field("timeInfo", &ForkliftModeInGameUI::timeInfo)
        .Field("timeBonus", &ForkliftModeInGameUI::timeBonus)
        .Field("totalBonus", &ForkliftModeInGameUI::totalBonus)
        .Method("OpenWin", &ForkliftModeInGameUI::OpenWin);
}

namespace {

// Gives 0 when there is no rule or the rule has no mission yet, so the labels can be filled at any
// moment.
int Delivered() {
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    return rule && rule->ingameMission ? rule->ingameMission->completeMissionNumber : 0;
}

}  // namespace

void ForkliftModeInGameUI::FreshTimeShow() {
    // The inherited refresh handles the clock; the count is then updated at the same pace.
    RingRunInGameUI::FreshTimeShow();
    if (completeMissionNumber) completeMissionNumber->SetText(std::to_string(Delivered()));
}

void ForkliftModeInGameUI::FreshFailInfo() {
    // Labels are paired by index up to the shorter list: four colours and three fail labels copy
    // three. The text itself is copied, so the panel repeats what the player last saw, while the
    // total below is read afresh.
    for (size_t i = 0; i < colors_Over.size() && i < colors.size(); ++i)
        if (colors_Over[i] && colors[i]) colors_Over[i]->SetText(colors[i]->GetText());
    if (totalNumber_Over) totalNumber_Over->SetText(std::to_string(Delivered()));
}

void ForkliftModeInGameUI::OpenWin() {
    if (win) win->SetActive(true);
    UITween::ShowTween("win");
}

// Diamond and goods texts are ignored, since this panel has no labels for them.
void ForkliftModeInGameUI::SetWinInfo(const std::string& starInfoText, const std::string& timeInfoText,
                                      const std::string&, const std::string&, int starBonusValue, int timeBonusValue) {
    ShowWinSummary(starInfo.Get(), starBonus.Get(), timeInfo.Get(), timeBonus.Get(), totalBonus.Get(), starInfoText,
                   timeInfoText, starBonusValue, timeBonusValue);
}
