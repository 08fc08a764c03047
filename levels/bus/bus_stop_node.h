#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/mission_node.h"
#include "levels/park/park_area.h"
#include "levels/people/dance_people.h"
#include "levels/people/people_positions.h"
#include "vehicles/bus_road_info.h"

// What the boarding and the alighting stop share: the stop's bay (its success, once, begins the
// stop with the parked bus's marker), the shelter and sign post, the release of one passenger
// every `nextPeopleTime`, and the optional skip that fades the screen and hurries the walkers.
class BusStopNode : public MissionNode {
    ENGINE_COMPONENT(BusStopNode, MissionNode)
public:
    engine::Ref<ParkArea> parkAre;
    engine::Ref<PeoplePositions> peoplePositions;
    engine::Ref<BusRoadInfo> info;
    int nowindex = 0;
    bool skip = false;
    float nextPeopleTime = 1.5f;
    bool haveBusStation = true;
    engine::Ref<engine::GameObject> busStation;
    engine::Ref<engine::GameObject> busStationPost;
    bool DoOnce = true;

    virtual void ParkOK(engine::GameObject* marker) = 0;
    virtual void NextPeople() = 0;
    // Screen fade: black over 0.5 s, held 0.5 s, cleared over 0.5 s; the walkers hurry meanwhile.
    void Skip();
    void DoTimeScale();
    void _ChangeOver();
    void ChangeOver() {}

    void Update() override;

protected:
    virtual std::vector<engine::Ref<DancePeople>>& Walkers() = 0;
    virtual bool AllArrived() const = 0;
    virtual void Finish() = 0;
    virtual float HurrySpeed() const = 0;
    virtual void AfterHurry() {}
    void ShowStation();
    void ShowPost(bool show);
    // The Part's "level clock": true counts down, false up.
    static void SetClockCountsDown(bool down);

private:
    bool parked_ = false;
};
