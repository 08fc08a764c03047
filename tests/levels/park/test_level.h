#pragma once
// A bare level for the node tests: the level rule with its InGameMission (as an editor level, so
// nothing is loaded and no clock runs), stand-in vehicles and carriers, and a node chain.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "framework/core/notification_center.h"
#include "levels/car_park_game_rule.h"
#include "levels/mission_node.h"
#include "levels/rule/in_game_mission.h"
#include "tests/levels/park/test_bay.h"
#include "vehicles/contain_info.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/vehicle_machine_ctrl.h"

namespace park_test {

inline CarParkGameRule* MakeRule() {
    auto* object = engine::GameObject::Create("GameRule");
    object->SetActive(false);
    auto* mission = object->AddComponent<InGameMission>();
    auto* rule = object->AddComponent<CarParkGameRule>();
    rule->EditorLevel = true;
    rule->ingameMission = mission;
    object->SetActive(true);
    return rule;
}

inline bool Lists(const std::vector<engine::Ref<engine::Transform>>& list, const engine::Transform* target) {
    for (const auto& entry : list)
        if (entry.Get() == target) return true;
    return false;
}

// A marker stand-in that is also a vehicle the registry can hand control to.
struct Vehicle : Marker {
    VehicleMachineCtrl* ctrl = nullptr;
};

inline Vehicle MakeVehicle(const std::string& name, engine::Vector3 position, bool registered = true) {
    Vehicle vehicle;
    static_cast<Marker&>(vehicle) = MakeMarker(name, position);
    vehicle.ctrl = vehicle.root->AddComponent<VehicleMachineCtrl>();
    vehicle.ctrl->rigidbody = vehicle.body;
    vehicle.ctrl->oldMass = vehicle.body->Mass();
    if (registered) UserVehicles::GetSington()->RegisterVehicle(vehicle.ctrl);
    return vehicle;
}

// A carrier ("TruckBody" or "Plane") with cells one after another along its x axis.
inline ContainInfo* MakeCarrier(const std::string& bodyName, engine::Vector3 position, int cells) {
    auto* object = engine::GameObject::Create(bodyName);
    object->SetActive(false);
    object->transform->SetPosition(position);
    auto* carrier = object->AddComponent<ContainInfo>();
    carrier->bodyName = bodyName;
    for (int i = 0; i < cells; ++i) {
        auto* cell = engine::GameObject::Create("Cell" + std::to_string(i));
        cell->transform->SetParent(object->transform, false);
        cell->transform->SetLocalPosition({static_cast<float>(i) * 4, 0, 0});
        carrier->cellPosition.emplace_back(cell->transform);
    }
    object->SetActive(true);
    return carrier;
}

// Counts the level's notifications by name: a level won ("MissionComplete") and a bus left
// outside ("OutSide").
class WinCounter : public engine::Behaviour {
    ENGINE_COMPONENT(WinCounter, engine::Behaviour)
public:
    int wins = 0;
    int outSide = 0;
    void MissionComplete(const NotificationCenter::Notification&) { ++wins; }
    void OutSide(const NotificationCenter::Notification&) { ++outSide; }
};

// Records which nodes start, so a test sees the chain move on.
class ChainProbe : public MissionNode {
    ENGINE_COMPONENT(ChainProbe, MissionNode)
public:
    int starts = 0;
    void MissionStart() override {
        ++starts;
        MissionNode::MissionStart();
    }
};

// `T` on a new child of `parent`, with a ChainProbe after it to show the chain moving on.
template <typename T>
T* NodeBeforeProbe(const std::string& name, engine::GameObject* parent, ChainProbe** next = nullptr, bool activeNow = true) {
    auto* object = engine::GameObject::Create(name);
    object->SetActive(false);
    object->transform->SetParent(parent->transform);
    auto* node = object->AddComponent<T>();
    node->nodeName = name;
    auto* after = engine::GameObject::Create(name + "Next");
    after->transform->SetParent(parent->transform);
    auto* probe = after->AddComponent<ChainProbe>();
    probe->nodeName = name + "Next";
    if (next) *next = probe;
    if (activeNow) object->SetActive(true);
    return node;
}

}  // namespace park_test
