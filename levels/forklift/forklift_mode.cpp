/*
 * Links the drop-off areas, the counters on screen and the saved run counters by one shared index,
 * the colour id. Starting the mode subscribes it to the areas' notification and, after a short
 * delay, collects the areas and gives them their start times. Each later change of a box count
 * comes back through the notification and refreshes all labels and counters.
 */
#include "levels/forklift/forklift_mode.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "levels/car_park_game_rule.h"
#include "levels/rule/run_counters.h"
#include "levels/ui/forklift_mode_in_game_ui.h"

ENGINE_REGISTER(ForkliftMode)
void ForkliftMode::Reflect(engine::TypeBuilder<ForkliftMode>& t) {
    t.Field("forkliftBoxAreasTime", &ForkliftMode::forkliftBoxAreasTime)
        .Method("DelayStart", &ForkliftMode::DelayStart)
        .Method("FreshBoxNumber", &ForkliftMode::FreshBoxNumber);
}

void ForkliftMode::MissionStart() {
    MissionNode::MissionStart();
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreshBoxNumber");
    Invoke("DelayStart", 0.3f);
}

void ForkliftMode::DelayStart() {
    forkliftModeInGameUI = engine::FindObjectOfType<ForkliftModeInGameUI>();
    forkliftBoxAreas.clear();
    std::vector<ForkliftBoxArea*> found = engine::FindObjectsOfType<ForkliftBoxArea>();
    // Position in the list is the colour id, here and in AreaOfColour, so the order matters: areas
    // found as 2, 1, 0 end up as 0, 1, 2.
    std::reverse(found.begin(), found.end());
    for (ForkliftBoxArea* area : found) forkliftBoxAreas.emplace_back(area);
    for (size_t i = 0; i < forkliftBoxAreas.size(); ++i) {
        forkliftBoxAreas[i]->updateTime = true;
        // Times are matched by index too; with two times and three areas, the third keeps its own
        // and is logged.
        if (i < forkliftBoxAreasTime.size()) forkliftBoxAreas[i]->startTime = forkliftBoxAreasTime[i];
        else engine::Log::Warning("ForkliftMode: no start time for area " + std::to_string(i) + "; it keeps its own", gameObject);
    }
    // Shows the current counts right away, without waiting for the first box.
    FreshBoxNumber();
}

ForkliftBoxArea* ForkliftMode::AreaOfColour(int colourId) const {
    // The list is empty until DelayStart has run, so callers must expect null for a valid colour
    // as well.
    if (colourId < 0 || colourId >= static_cast<int>(forkliftBoxAreas.size())) return nullptr;
    return forkliftBoxAreas[static_cast<size_t>(colourId)].Get();
}

void ForkliftMode::FreshBoxNumber() {
    if (forkliftModeInGameUI) {
        const auto& labels = forkliftModeInGameUI->colors;
        // Stops at the shorter list, so spare labels or areas are left alone.
        for (size_t i = 0; i < labels.size() && i < forkliftBoxAreas.size(); ++i) {
            const int count = forkliftBoxAreas[i] ? forkliftBoxAreas[i]->boxNumber : 0;
            if (labels[i]) labels[i]->SetText(std::to_string(count));
            // Counters are written for indices 0 to 4 only; further colours still get their label.
            // The setter may be unset and is tested before the call.
            if (i < 5 && RunCounters::setForkLiftModeColorBoxNumber) RunCounters::setForkLiftModeColorBoxNumber(static_cast<int>(i), count);
        }
    }
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    if (rule && rule->ingameMission && RunCounters::setForkLiftModeAllBoxNumber)
        RunCounters::setForkLiftModeAllBoxNumber(rule->ingameMission->completeMissionNumber);
}
