#include "app/ring_runs/ring_autopilot.h"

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
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/user_vehicles.h"

using engine::Vector3;

namespace {

// The small car's loop: the ring road's outer lanes, counter-clockwise, as the rings follow them.
const char* const kLoop[] = {"AEast", "ANorth", "AWest", "ASouth"};
constexpr float kCarCruise = 19;   // m/s on the straights
constexpr float kCarCorner = 9;    // m/s through a corner
constexpr float kFlightBank = 0.8f;  // radians at most
constexpr float kTakeOffSpeed = 45;  // m/s before the nose comes up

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

engine::GameObject* RingAutopilot::Vehicle() {
    UserVehicles* registry = UserVehicles::Existing();
    return registry ? registry->nowUserCar.Get() : nullptr;
}

engine::GameObject* RingAutopilot::NextRing() {
    auto* mode = engine::FindObjectOfType<RingRunMode>();
    if (!mode || !mode->randomRingAdder || !mode->randomRingAdder->nowRing) return nullptr;
    return mode->randomRingAdder->nowRing->gameObject;
}

void RingAutopilot::ReadLoop() {
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    if (!rule || !rule->trafficSystem) return;
    for (const char* lane : kLoop)
        for (const auto& road : rule->trafficSystem->roads)
            if (road && road->gameObject->Name() == lane)
                for (const auto& point : road->ControlPoints())
                    if (point) loop_.push_back(point->Position());
}

Vector3 RingAutopilot::LookAhead(Vector3 from, float distance) {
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

RingAutopilot::CarControls RingAutopilot::Drive() {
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
    const Vector3 far = LookAhead(at, 18 + 1.4f * std::max(speed, 0.0f));
    const bool corner = std::fabs(Turn(Flat(aim - at), Flat(far - aim))) > 0.6f ||
                        std::fabs(Turn(forward, Flat(aim - at))) > 0.5f;
    const float wanted = corner ? kCarCorner : kCarCruise;
    if (speed < wanted - 0.5f) c.throttle = 1;
    else if (speed > wanted + 1.5f) c.brake = 1;
    else c.throttle = 0.4f;
    return c;
}

RingAutopilot::FlightControls RingAutopilot::Fly() {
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

    // Aim at a point short of the ring along its axis, so the plane comes in lined up with it.
    const Vector3 target = ring->transform->Position();
    const Vector3 axis = Flat(ring->transform->Forward()).Normalized();
    const float distance = Vector3::Distance(Flat(target), Flat(at));
    const Vector3 aim = target - axis * std::clamp(distance * 0.4f - 20, 0.0f, 250.0f);
    const float error = Turn(Flat(velocity), Flat(aim - at));
    const float bank = std::clamp(error * 2.0f, -kFlightBank, kFlightBank);
    c.roll = Round(std::clamp((bank - flight->RollAngle()) * 1.6f, -1.0f, 1.0f), 0.02f);
    // Nose up (negative) below the ring's height, damped by the climb rate.
    const float climb = std::clamp((target.y - at.y) * 0.5f, -6.0f, 6.0f);
    c.pitch = Round(std::clamp(-(climb - velocity.y) * 0.07f, -0.45f, 0.3f), 0.01f);
    return c;
}
