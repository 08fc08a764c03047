#include "app/mode_drives/mode_autopilot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/spline/spline_path.h"
#include "levels/car_park_game_rule.h"
#include "levels/modes/ring_run_mode.h"
#include "levels/world/easy_traffic_system.h"
#include "vehicles/party_bus.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/user_vehicles.h"

using engine::Vector3;

namespace {

// The small car's loop: the ring road's outer lanes, counter-clockwise, as the rings follow them.
const char* const kLoop[] = {"AEast", "ANorth", "AWest", "ASouth"};
constexpr float kCarCruise = 26;   // m/s on the straights
constexpr float kCarCorner = 13;   // m/s through a corner
constexpr float kFlightBank = 0.8f;  // radians at most
constexpr float kTakeOffSpeed = 45;  // m/s before the nose comes up
// The truck yard along z: the hitch bay of the first trailer behind the spawn, the depot's bay.
constexpr float kHitchZ = -15;
constexpr float kDepotZ = 110;

float Round(float value, float step) { return std::round(value / step) * step; }

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// The signed angle (radians, positive clockwise seen from above) from `from` to `to`.
float Turn(Vector3 from, Vector3 to) {
    float a = std::atan2(to.x, to.z) - std::atan2(from.x, from.z);
    while (a > 3.14159265f) a -= 6.2831853f;
    while (a < -3.14159265f) a += 6.2831853f;
    return a;
}

}  // namespace

engine::GameObject* ModeAutopilot::Vehicle() {
    UserVehicles* registry = UserVehicles::Existing();
    return registry ? registry->nowUserCar.Get() : nullptr;
}

engine::GameObject* ModeAutopilot::NextRing() {
    auto* mode = engine::FindObjectOfType<RingRunMode>();
    if (!mode || !mode->randomRingAdder || !mode->randomRingAdder->nowRing) return nullptr;
    return mode->randomRingAdder->nowRing->gameObject;
}

void ModeAutopilot::ReadLoop() {
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    if (!rule || !rule->trafficSystem) return;
    for (const char* lane : kLoop)
        for (const auto& road : rule->trafficSystem->roads)
            if (road && road->gameObject->Name() == lane)
                for (const auto& point : road->ControlPoints())
                    if (point) loop_.push_back(point->Position());
}

Vector3 ModeAutopilot::LookAhead(Vector3 from, float distance) {
    const size_t n = loop_.size();
    // The nearest loop point moves on only forwards, a few points at a time.
    for (size_t k = 0; k < 4; ++k) {
        size_t next = (nearest_ + 1) % n;
        if (Vector3::Distance(Flat(loop_[next]), Flat(from)) < Vector3::Distance(Flat(loop_[nearest_]), Flat(from)))
            nearest_ = next;
    }
    size_t at = nearest_;
    for (size_t k = 0; k < n; ++k) {
        at = (at + 1) % n;
        if (Vector3::Distance(Flat(loop_[at]), Flat(from)) >= distance) break;
    }
    return loop_[at];
}

ModeAutopilot::CarControls ModeAutopilot::Drive() {
    engine::GameObject* car = Vehicle();
    if (!car) return {};
    if (loop_.empty()) ReadLoop();
    if (loop_.size() < 3) return {};
    auto* body = car->GetComponent<engine::Rigidbody>();
    const Vector3 at = car->transform->Position();
    const Vector3 forward = Flat(car->transform->Forward());
    const float speed = body ? Vector3::Dot(body->Velocity(), forward.Normalized()) : 0;

    CarControls c;
    const Vector3 aim = LookAhead(at, 7 + 0.5f * std::max(speed, 0.0f));
    c.steer = Round(std::clamp(Turn(forward, Flat(aim - at)) * 2.2f, -1.0f, 1.0f), 0.05f);
    // Slow for a corner coming up: the lane turns between the near and the far look-ahead point.
    const Vector3 far = LookAhead(at, 20 + 1.8f * std::max(speed, 0.0f));
    const bool corner = std::fabs(Turn(Flat(aim - at), Flat(far - aim))) > 0.6f ||
                        std::fabs(Turn(forward, Flat(aim - at))) > 0.5f;
    const float wanted = corner ? kCarCorner : kCarCruise;
    if (speed < wanted - 0.5f) c.throttle = 1;
    else if (speed > wanted + 1.5f) c.brake = 0.5f;  // a firm brake, not a locked one
    else c.throttle = 0.4f;
    return c;
}

ModeAutopilot::FlightControls ModeAutopilot::Fly() {
    engine::GameObject* plane = Vehicle();
    auto* flight = plane ? plane->GetComponent<AirCraftController>() : nullptr;
    if (!flight) return {};
    FlightControls c;
    c.throttle = 1;
    engine::GameObject* ring = NextRing();
    auto* body = plane->GetComponent<engine::Rigidbody>();
    const Vector3 at = plane->transform->Position();
    const Vector3 velocity = body ? body->Velocity() : Vector3{};
    if (!ring) return c;
    if (at.y < 3 && flight->ForwardSpeed() < kTakeOffSpeed) return c;  // the take-off run

    // Fly the ring's line: its axis, with a turn back toward the line when off it; a ring left
    // behind is turned to directly.
    const Vector3 target = ring->transform->Position();
    Vector3 axis = Flat(ring->transform->Forward()).Normalized();
    const Vector3 off = Flat(at - target);
    if (Vector3::Dot(Flat(target - at), axis) < 0) axis = axis * -1.0f;
    const float side = off.x * axis.z - off.z * axis.x;  // right of the line positive
    const float ahead = Vector3::Dot(Flat(target - at), axis);
    Vector3 wantedWay = axis;
    if (ahead < 60) wantedWay = Flat(target - at).Normalized();
    const float heading = std::atan2(wantedWay.x, wantedWay.z) - std::clamp(side * 0.005f, -0.5f, 0.5f);
    const float error = Turn(Flat(velocity), {std::sin(heading), 0, std::cos(heading)});
    // The stick toward the wanted bank, against the bank already flown.
    const float bank = std::clamp(error * 1.2f, -kFlightBank, kFlightBank);
    c.roll = Round(std::clamp((bank - flight->RollAngle()) * 1.0f, -0.6f, 0.6f), 0.02f);
    // Nose up (negative) below the ring's height, damped by the climb rate.
    const float climb = std::clamp((target.y - at.y) * 0.4f, -10.0f, 10.0f);
    c.pitch = Round(std::clamp(-(climb - velocity.y) * 0.025f, -0.35f, 0.25f), 0.01f);
    return c;
}

ModeAutopilot::CarControls ModeAutopilot::Haul() {
    engine::GameObject* truck = Vehicle();
    auto* hitch = truck ? truck->GetComponent<PartyBus>() : nullptr;
    auto* body = truck ? truck->GetComponent<engine::Rigidbody>() : nullptr;
    if (!hitch || !body) return {};
    const bool hitched = hitch->nowConnetBody != nullptr;
    const float goal = hitched ? kDepotZ : kHitchZ;
    const float left = goal - truck->transform->Position().z;
    const float along = Vector3::Dot(body->Velocity(), truck->transform->Forward());
    // A speed that falls off toward the bay: up to 12 m/s forward, 8 m/s in reverse.
    const float pace = std::clamp(left * 0.6f, -8.0f, 12.0f);
    CarControls c;
    const float ahead = pace > 0 ? 1.0f : -1.0f;  // the way to the bay
    const float behind = (pace - along) * ahead;   // how far short of the pace it runs
    if (std::fabs(left) < 0.3f || behind < -0.5f) c.brake = 1;
    else if (behind > 0) c.throttle = ahead;
    return c;
}
