/*
 * Keeps a list of the traffic cars inside the trigger from enter and exit events and uses it to
 * decide whether a new car may be requested. When the player's zone enters, destroyed cars are
 * pruned first, and this point is passed to the traffic system only if the list is then empty.
 * GetTarget works apart from the events and stores the road point from which a car is to start
 * driving.
 */
#include "vehicles/traffic/creat_car_trigger.h"

#include <algorithm>

#include "catalogue/sr_layers.h"
#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/traffic/traffic_system_link.h"

ENGINE_REGISTER(CreatCarTrigger)
void CreatCarTrigger::Reflect(engine::TypeBuilder<CreatCarTrigger>& t) {
    t.Field("rootSystem", &CreatCarTrigger::rootSystem)
        .Field("target", &CreatCarTrigger::target)
        .Method("ClearEmpty", &CreatCarTrigger::ClearEmpty);
}

namespace {

// The NPC car object a collider belongs to: its body's object (the car's root).
engine::GameObject* CarOf(engine::Collider* collider) {
    engine::Rigidbody* body = collider->AttachedRigidbody();
    return body ? body->gameObject : collider->gameObject;
}

bool OnNpcLayer(engine::Collider* collider) {
    return collider->gameObject->Layer() == SRLayers::NpcCar();
}

}  // namespace

void CreatCarTrigger::GetTarget(engine::SplinePath* road, float tf) {
    if (!road) return;
    // The first match in list order wins, which relies on rising positions: with points at 0, 0.5
    // and 1, a `tf` of 0.3 gives the one at 0.5.
    for (const auto& point : road->ControlPoints())
        if (point && point->RelativePosition() >= tf) {
            target = point;
            return;
        }
}

void CreatCarTrigger::ClearEmpty() {
    // A destroyed car reads as null; left in the list, it would keep the point occupied.
    std::erase_if(occupyCars, [](const engine::Ref<engine::GameObject>& car) { return !car; });
}

void CreatCarTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (OnNpcLayer(other)) {
        engine::GameObject* car = CarOf(other);
        // A car with several colliders enters several times but is listed once.
        if (std::find(occupyCars.begin(), occupyCars.end(), engine::Ref<engine::GameObject>(car)) == occupyCars.end())
            occupyCars.emplace_back(car);
    }
    const std::string& name = other->gameObject->Name();
    // Null when `rootSystem` is unset or does not implement the interface; a spawn request then
    // only logs.
    auto* system = dynamic_cast<TrafficSystemLink*>(rootSystem.Get());
    if (name == "CarMainTrigger") {
        ClearEmpty();
        if (occupyCars.empty()) {
            if (system) system->CreatCar(this);
            else engine::Log::Warning("CreatCarTrigger " + gameObject->Name() + ": no traffic system to ask for a car", this);
        }
    }
    if (name == "ParkCube" && system) system->FreashPoint(transform->Position(), transform->EulerAngles());
}

void CreatCarTrigger::OnTriggerExit(engine::Collider* other) {
    if (!other || !OnNpcLayer(other)) return;
    auto it = std::find(occupyCars.begin(), occupyCars.end(), engine::Ref<engine::GameObject>(CarOf(other)));
    if (it != occupyCars.end()) occupyCars.erase(it);
}
