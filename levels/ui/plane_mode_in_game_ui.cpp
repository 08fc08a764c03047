/*
 * Adds the flight readouts to the shared run display. The base class's once-a-second loop calls
 * the refresh here, which updates the clock first, then the counts, then speed and altitude. The
 * fail counts are written separately, when the base class opens the fail panel.
 */
#include "levels/ui/plane_mode_in_game_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/ui/ui_tween.h"
#include "levels/car_park_game_rule.h"
#include "levels/rule/run_counters.h"
#include "vehicles/aircraft/air_craft_controller.h"

ENGINE_REGISTER(PlaneModeInGameUI)
void PlaneModeInGameUI::Reflect(engine::TypeBuilder<PlaneModeInGameUI>& t) {
    t.Field("checkPointNumber", &PlaneModeInGameUI::checkPointNumber)
        .Field("starPointNumber", &PlaneModeInGameUI::starPointNumber)
        .Field("checkPointNumber_Over", &PlaneModeInGameUI::checkPointNumber_Over)
        .Field("starNumber_Over", &PlaneModeInGameUI::starNumber_Over)
        .Field("speed", &PlaneModeInGameUI::speed)
        .Field("alttude", &PlaneModeInGameUI::alttude)
        .Field("middleTime", &PlaneModeInGameUI::middleTime)
        .Field("airCraftController", &PlaneModeInGameUI::airCraftController)
        .Method("OpenWin", &PlaneModeInGameUI::OpenWin);
}

namespace {

// Lets a layout leave out any of these texts.
void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void PlaneModeInGameUI::FreshTimeShow() {
    RingRunInGameUI::FreshTimeShow();
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    // The live checkpoint count comes from the running mission, while the fail panel reads its
    // count from the run counters.
    if (rule && rule->ingameMission) Show(checkPointNumber, std::to_string(rule->ingameMission->completeMissionNumber));
    Show(starPointNumber, std::to_string(RunCounters::Read(RunCounters::planeModeStarNumber)));
    // The aircraft is looked up only while the reference is empty, and its readouts wait for the
    // next refresh, about a second later.
    if (!airCraftController) {
        airCraftController = engine::FindObjectOfType<AirCraftController>();
        return;
    }
    // The flight model measures metres a second; the display reads km/h.
    Show(speed, std::to_string(static_cast<int>(airCraftController->ForwardSpeed() * kKmhPerMetreSecond)) + "KM/H");
    // The cast drops the fraction, as it does for speed: 10.5 metres a second is 37.8 and shows as
    // 37KM/H.
    Show(alttude, std::to_string(static_cast<int>(airCraftController->Altitude())) + "M");
}

// Overrides the base class's empty hook, which OpenFail calls once the panel is active.
void PlaneModeInGameUI::FreshFailInfo() {
    Show(checkPointNumber_Over, std::to_string(RunCounters::Read(RunCounters::planeModeCheckPointNumber)));
    Show(starNumber_Over, std::to_string(RunCounters::Read(RunCounters::planeModeStarNumber)));
}

void PlaneModeInGameUI::OpenWin() {
    if (win) win->SetActive(true);
    UITween::ShowTween("win");
}
