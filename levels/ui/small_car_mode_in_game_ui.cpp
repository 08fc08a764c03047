/*
 * Writes the run's checkpoint count and the stored best value into text labels, on top of what the
 * ring-run display it extends already does. The running refresh and the fail panel read the count
 * through one helper, so both take it from the level rule's mission.
 */
#include "levels/ui/small_car_mode_in_game_ui.h"

#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "levels/car_park_game_rule.h"

ENGINE_REGISTER(SmallCarModeInGameUI)
void SmallCarModeInGameUI::Reflect(engine::TypeBuilder<SmallCarModeInGameUI>& t) {
    t.Field("completeMissionNumber", &SmallCarModeInGameUI::completeMissionNumber)
        .Field("bestCompleteMissionNumber_Over", &SmallCarModeInGameUI::bestCompleteMissionNumber_Over)
        .Field("nowCheckPointNumber_Over", &SmallCarModeInGameUI::nowCheckPointNumber_Over);
}

namespace {

constexpr const char* kBestRunAchievement = "Achievement10";

int RunCheckpoints() {
    // With no rule or no mission the count is 0, so the labels show "0" instead of a null being
    // followed.
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    return rule && rule->ingameMission ? rule->ingameMission->completeMissionNumber : 0;
}

}  // namespace

void SmallCarModeInGameUI::OpenPause() {
    engine::Log::Info("OpenPause", this);
    RingRunInGameUI::OpenPause();
}

void SmallCarModeInGameUI::FreshTimeShow() {
    RingRunInGameUI::FreshTimeShow();
    if (completeMissionNumber) completeMissionNumber->SetText(std::to_string(RunCheckpoints()));
}

void SmallCarModeInGameUI::FreshFailInfo() {
    if (nowCheckPointNumber_Over) nowCheckPointNumber_Over->SetText(std::to_string(RunCheckpoints()));
    auto best = Main::Sington()->GetAchievementData(kBestRunAchievement);
    // The run's count is already written by now, so a missing record leaves only the best label
    // with its former text.
    if (!bestCompleteMissionNumber_Over || GameDataAccess::IsNullOrEmpty(best)) return;
    std::ostringstream text;
    // A stream prints a whole floating value as "12", where std::to_string would give "12.000000".
    text << best->GetNowValue();
    bestCompleteMissionNumber_Over->SetText(text.str());
}
