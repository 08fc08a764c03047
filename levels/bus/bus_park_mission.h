#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/people/dance_people.h"
#include "vehicles/bus_road_info.h"

// A simpler stop, outside the mission steps: three or four of the passengers placed there stay
// home, and when the bus has parked the rest walk in two seconds apart; when all are in, the stop
// goes and "BusPeopleGoInOver" is posted.
class BusParkMission : public engine::Behaviour {
    ENGINE_COMPONENT(BusParkMission, engine::Behaviour)
public:
    static constexpr float kPeopleSeconds = 2;

    std::vector<engine::Ref<DancePeople>> list;
    engine::Ref<BusRoadInfo> info;
    int nowindex = 0;
    bool detect = false;

    void ParkOK(engine::GameObject* marker);
    void NextPeople();

    void Awake() override;
    void Update() override;

private:
    bool over_ = false;
};
