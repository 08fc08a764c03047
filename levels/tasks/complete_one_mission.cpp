/*
 * Reports its side task to the level rule and completes within the same call; without a live rule
 * the report is skipped, but the mission still moves on.
 */
#include "levels/tasks/complete_one_mission.h"

#include "engine/core/reflection.h"
#include "levels/car_park_game_rule.h"

ENGINE_REGISTER(CompleteOneMission)
void CompleteOneMission::Reflect(engine::TypeBuilder<CompleteOneMission>& t) {
    ExDataField(t, "missionIndex", &CompleteOneMission::missionIndex);
}

void CompleteOneMission::GetExData() {
    MissionNode::GetExData();
    RegisterValue(missionIndex, "missionIndex");
}

void CompleteOneMission::MissionStart() {
    MissionNode::MissionStart();
    if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->CompleteInGameMission(missionIndex);
    MissionComplete();
}
