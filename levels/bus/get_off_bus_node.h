#pragma once
#include <vector>

#include "levels/bus/bus_stop_node.h"

// An alighting stop: once the bus has parked, `peopleNumber` of those aboard (never more than are
// aboard) come out one after another, each to a free standing spot; when all stand, the driver
// says goodbye and the step is done. From then on the level clock counts up.
class GetOffBusNode : public BusStopNode {
    ENGINE_COMPONENT(GetOffBusNode, BusStopNode)
public:
    static constexpr float kSecondPassengerSeconds = 2;

    int peopleNumber = 1;
    std::vector<engine::Ref<DancePeople>> getOutList;

    void CreatePeople();
    std::vector<engine::Ref<engine::Transform>> GetGetOffPath();
    void ParkOK(engine::GameObject* marker) override;
    void NextPeople() override;
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

protected:
    std::vector<engine::Ref<DancePeople>>& Walkers() override { return getOutList; }
    bool AllArrived() const override;
    void Finish() override;
    float HurrySpeed() const override { return 3; }

private:
    void SendOut(int index);
};
