#pragma once
// The shipped level scene "ingame" with a career level of the shipped content: picks the level in
// the current mode record, loads the scene, steps past the start, and finds what the tests look at.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "framework/data/main.h"
#include "levels/bus/bus_stop_node.h"
#include "levels/car_park_game_rule.h"
#include "levels/nodes/get_body_node.h"
#include "levels/nodes/guide_point_node.h"
#include "levels/nodes/park_car_node.h"
#include "levels/nodes/park_vehicle_node.h"
#include "levels/nodes/unlock_body_node.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/vehicle_machine_ctrl.h"

namespace career_levels {

inline constexpr int kCareerLevelCount = 40;
// The random seed of level n is kLevelSeed + n (record_career_drives uses the same).
inline constexpr std::uint32_t kLevelSeed = 1000;

// A step that waits for the vehicle: a bay (parking, carrier deck, bus stop, trailer hitch or
// drop) or a gate.
inline bool IsTargetStep(const engine::GameObject* node) {
    return node->GetComponent<ParkCarNode>() || node->GetComponent<ParkVehicleNode>() ||
           node->GetComponent<GuidePointNode>() || node->GetComponent<BusStopNode>() ||
           node->GetComponent<GetBodyNode>() || node->GetComponent<UnlockBodyNode>();
}

// The bay of a target step, or none (a gate).
inline ParkArea* BayOf(const engine::GameObject* node) {
    if (auto* park = node->GetComponent<ParkCarNode>()) return park->parckAre.Get();
    if (auto* park = node->GetComponent<ParkVehicleNode>()) return park->parckAre.Get();
    if (auto* stop = node->GetComponent<BusStopNode>()) return stop->parkAre.Get();
    if (auto* hitch = node->GetComponent<GetBodyNode>()) return hitch->parkAre.Get();
    if (auto* drop = node->GetComponent<UnlockBodyNode>()) return drop->parckAre.Get();
    return nullptr;
}

class CareerLevelFixture : public testing_support::SceneFixture {
protected:
    // Makes `n` the career's current level (as the level panel does) and opens the level scene.
    void StartLevel(int n) {
        // Seeded per level as the drive recorder seeds it, so the passengers' draws repeat.
        engine::Random::InitState(kLevelSeed + static_cast<std::uint32_t>(n));
        auto mode = Main::Sington()->GetNowModeData(false);
        mode->SetNowlevel(n);
        mode->SetNowLevelData(Main::Sington()->GetNowModeLevelData("CareerMode_Level" + std::to_string(n)));
        LoadScene("ingame");
        Step(3, 0.02);
    }
    CarParkGameRule* Rule() const { return CarParkGameRule::single.Get(); }
    // The level's mission chain, built from its stored node records.
    engine::Transform* Mission() const {
        CarParkGameRule* rule = Rule();
        if (!rule || !rule->levelRoot) return nullptr;
        return rule->levelRoot->transform->Find("Mission");
    }
    engine::GameObject* PlayerTruck() const {
        UserVehicles* registry = UserVehicles::Existing();
        return registry ? registry->nowUserCar.Get() : nullptr;
    }
    // Holds the driving axes (as the on-screen pedals or the keyboard would).
    static void Drive(float throttle, float steer = 0, float brake = 0) {
        engine::Input::SetAxisOverride("Vertical", throttle);
        engine::Input::SetAxisOverride("Horizontal", steer);
        engine::Input::SetAxisOverride("Jump", brake);
    }
    float Speed() {
        engine::GameObject* truck = PlayerTruck();
        auto* body = truck ? truck->GetComponent<engine::Rigidbody>() : nullptr;
        return body ? body->Velocity().Magnitude() : 0;
    }
    // Steps until `done` holds or `seconds` of real time have passed; true when it held.
    template <typename F>
    bool StepUntil(F done, double seconds, double frame = 0.02) {
        for (double t = 0; t < seconds; t += frame) {
            if (done()) return true;
            Step(1, frame);
        }
        return done();
    }
    // Drives along +z to a stop with the truck's middle at `z`; false when it does not get there.
    // `eachFrame` looks at every frame on the way.
    bool DriveStraightTo(float z, float topSpeed = 12, const std::function<void()>& eachFrame = {}) {
        bool stopped = StepUntil([&] {
            if (eachFrame) eachFrame();
            float at = PlayerTruck()->transform->Position().z, speed = Speed();
            if (std::fabs(z - at) < 1.0f && speed < 0.05f) return true;
            float wanted = std::clamp(0.6f * (z - at), 0.0f, topSpeed);
            if (speed < wanted - 0.5f) Drive(1);
            else if (speed > wanted + 0.5f || wanted == 0) Drive(0, 0, 1);
            else Drive(0);
            return false;
        }, 40);
        Drive(0, 0, 0);
        return stopped;
    }
    // The object at `path` from a top-level object, inactive ones included.
    static engine::GameObject* Find(const std::string& path) {
        size_t slash = path.find('/');
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* found = root->transform->Find(path.substr(slash + 1));
        return found ? found->gameObject : nullptr;
    }
    std::string LogText() {
        std::string text;
        for (const auto& entry : Logged().Entries()) text += entry.message + "\n";
        return text;
    }
};

}  // namespace career_levels
