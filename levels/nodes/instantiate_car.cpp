/*
 * Spawns a vehicle in two stages. The first active Update calls DoInstantiate, which picks an
 * original through Template, copies it and keeps the copy's controller in thisCar. A real-time
 * delay later SetCarPosition places that vehicle, makes it the current one and completes the step.
 * thisCar carries the result between the stages, and a null there means nothing usable was
 * spawned.
 */
#include "levels/nodes/instantiate_car.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"
#include "framework/data/car_record.h"
#include "framework/data/mode_data_record.h"
#include "levels/car_park_game_rule.h"
#include "levels/nodes/real_time_call.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(InstantiateCar)
void InstantiateCar::Reflect(engine::TypeBuilder<InstantiateCar>& t) {
    t.Field("view", &InstantiateCar::view)
        .Field("forkLift", &InstantiateCar::forkLift)
        .Field("plane", &InstantiateCar::plane)
        .Field("smallCar", &InstantiateCar::smallCar)
        .Field("constructionCrane", &InstantiateCar::constructionCrane)
        .Field("truck", &InstantiateCar::truck)
        .Field("thisCar", &InstantiateCar::thisCar)
        .Field("doOnce", &InstantiateCar::doOnce);
    ExDataField(t, "_carType", &InstantiateCar::_carType);
    ExDataField(t, "AutoInstantiate", &InstantiateCar::AutoInstantiate);
    t.Method("DoInstantiate", &InstantiateCar::DoInstantiate).Method("SetCarPosition", &InstantiateCar::SetCarPosition);
}

void InstantiateCar::GetExData() {
    MissionNode::GetExData();
    RegisterValue(_carType, "_carType");
    RegisterValue(AutoInstantiate, "AutoInstantiate");
}

void InstantiateCar::MissionInit() {
    MissionNode::MissionInit();
    if (view) view->SetActive(false);
}

void InstantiateCar::Update() {
    if (!isActive || !doOnce) return;
    // Cleared before the spawn, so later frames cannot start a second one while the delayed
    // placement is pending.
    doOnce = false;
    DoInstantiate();
    // Scheduled whether or not the spawn worked, because SetCarPosition is what completes the
    // step.
    CallAfterRealSeconds(this, 0.1f, [this] { SetCarPosition(); });
}

// Returns the original to copy, not a live vehicle. Each failing branch logs its own reason, so
// the caller can simply stop on null.
engine::GameObject* InstantiateCar::Template() {
    auto load = [this](const std::string& path) {
        auto* found = engine::Resources::Load<engine::GameObject>(path);
        if (!found) engine::Log::Error("InstantiateCar " + nodeName + ": no vehicle at " + path + ".", gameObject);
        return found;
    };
    auto given = [this](const engine::Ref<engine::GameObject>& original, const char* field) {
        if (!original) engine::Log::Error("InstantiateCar " + nodeName + ": no vehicle at " + field + ".", gameObject);
        return original.Get();
    };
    switch (_carType) {
        case 0:
            // The upper bound is exclusive, so the number is 1 to 4 and a draw of 3 loads
            // ConstructionCrane3.
            return load("Bus/ConstructionCrane/ConstructionCrane" + std::to_string(engine::Random::Range(1, 5)));
        case 1:
            return given(forkLift, "forkLift");
        case 2:
            return given(plane, "plane");
        case 3:
            return given(smallCar, "smallCar");
        case 4: {
            auto* rule = CarParkGameRule::single.Get();
            auto mode = rule ? rule->modeData : nullptr;
            // The checks run from the outside in, rule, mode, car and then key, because each one
            // dereferences the result before it. An empty key would leave a path with no vehicle
            // name.
            if (!mode || !mode->GetNowCar() || mode->GetNowCar()->Key.empty()) {
                engine::Log::Error("InstantiateCar " + nodeName + ": the current mode has no chosen car; nothing is spawned.",
                                   gameObject);
                return nullptr;
            }
            return load("Bus/Truck/" + mode->GetNowCar()->Key);
        }
        case 5:
            return load("Bus/Truck/Bus");
        default:
            engine::Log::Error("InstantiateCar " + nodeName + ": unknown vehicle type " + std::to_string(_carType) + ".",
                               gameObject);
            return nullptr;
    }
}

void InstantiateCar::DoInstantiate() {
    engine::GameObject* original = Template();
    if (!original) return;
    engine::GameObject* copy = engine::Instantiate(original);
    // A copy without the controller leaves thisCar null, so it is neither registered here nor
    // placed later.
    thisCar = copy ? copy->GetComponent<VehicleMachineCtrl>() : nullptr;
    if (!thisCar) {
        engine::Log::Error("InstantiateCar " + nodeName + ": " + original->Name() + " carries no VehicleMachineCtrl.", gameObject);
        return;
    }
    // The forklift, plane and small-car modes rebuild the registry from the scene themselves.
    if (_carType == 0 || _carType == 4 || _carType == 5) UserVehicles::GetSington()->RegisterVehicle(thisCar.Get());
}

void InstantiateCar::SetCarPosition() {
    // A type that spawned nothing still completes, so the rest of the level can run.
    if (thisCar) {
        // The vehicle is positioned before control passes to it, so it is already on the node when
        // ChangeVehicle runs.
        thisCar->SetPosition(transform);
        UserVehicles::GetSington()->ChangeVehicle(thisCar->gameObject);
    }
    MissionComplete();
}
