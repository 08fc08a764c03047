#pragma once
#include <vector>

#include "levels/bus/bus_stop_node.h"
#include "levels/people/people_template_loader.h"

// A boarding stop: passengers (teachers first, then students) wait on the stop's spots; once the
// bus has parked in the bay they walk in one after another, `nextPeopleTime` apart, while the
// level clock counts up; when the last is inside, the clock counts down again and the step is done.
class GetOnBusNode : public BusStopNode {
    ENGINE_COMPONENT(GetOnBusNode, BusStopNode)
public:
    engine::Ref<PeopleTemplateLoader> peopleTemplateLoader;
    int waitPeopleCount = 1;
    std::vector<engine::Ref<DancePeople>> getInList;
    bool haveParents = false;
    engine::Ref<engine::GameObject> parents;
    std::vector<engine::Ref<DancePeople>> teachers;
    bool haveTeacher = false;

    void CreatePeople();
    void ParkOK(engine::GameObject* marker) override;
    void NextPeople() override;
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

protected:
    std::vector<engine::Ref<DancePeople>>& Walkers() override { return getInList; }
    bool AllArrived() const override;
    void Finish() override;
    float HurrySpeed() const override { return 5; }
    void AfterHurry() override;
};
