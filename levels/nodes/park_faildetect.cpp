/*
 * Watches the mission's shared failure count. Start opens the star of the side task and refreshes
 * the display; Update compares parkFailTimes with the limit and reports through the level rule.
 */
#include "levels/nodes/park_faildetect.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "levels/car_park_game_rule.h"
#include "levels/rule/in_game_mission.h"

ENGINE_REGISTER(ParkFaildetect)
void ParkFaildetect::Reflect(engine::TypeBuilder<ParkFaildetect>& t) {
    ExDataField(t, "maxTime", &ParkFaildetect::maxTime);
    ExDataField(t, "missionId", &ParkFaildetect::missionId);
}

namespace {

InGameMission* Mission() { return CarParkGameRule::single ? CarParkGameRule::single->ingameMission.Get() : nullptr; }

}  // namespace

void ParkFaildetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(missionId, "missionId");
    RegisterValue(maxTime, "maxTime");
}

void ParkFaildetect::Start() {
    if (InGameMission* mission = Mission()) {
        mission->OpenStar(missionId);
        mission->FreashStars();
    }
}

void ParkFaildetect::Update() {
    InGameMission* mission = Mission();
    // The limit itself counts as failure: with maxTime 1 the first counted failure is enough. A
    // non-null mission also proves that the rule used below exists.
    if (!mission || mission->parkFailTimes < maxTime) return;
    CarParkGameRule::single->FailInGameMission(missionId);
    gameObject->SetActive(false);
}
