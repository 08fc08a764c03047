#include "app/career_drives/career_autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "levels/bus/bus_stop_node.h"
#include "levels/car_park_game_rule.h"
#include "levels/mission_node.h"
#include "levels/nodes/get_body_node.h"
#include "levels/nodes/guide_point_node.h"
#include "levels/nodes/park_car_node.h"
#include "levels/nodes/park_vehicle_node.h"
#include "levels/nodes/unlock_body_node.h"
#include "levels/park/park_area.h"
#include "vehicles/user_vehicles.h"

using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265f;
// Metres before a bay where the approach is on the bay's axis.
constexpr float kStaging = 10;
// The truck's middle may be this far off the axis, at this heading error, to take the bay directly.
constexpr float kOnAxis = 1.5f, kOnHeadingDegrees = 20;
constexpr float kLookAhead = 6, kJoinAhead = 12;
constexpr float kTopSpeed = 9, kGateSpeed = 6, kReverseSpeed = 3;  // m/s
constexpr float kBrakingRate = 1.2f;                                 // m/s2 planned when slowing down

// Heading of a ground direction in degrees, clockwise from +z seen from above (a right turn grows it).
float HeadingOf(Vector3 v) { return std::atan2(v.x, v.z) * 180 / kPi; }

float Wrap(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

float Round(float value, float step) { return std::round(value / step) * step; }

}  // namespace

MissionNode* CareerAutopilot::RunningTarget() {
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    if (!rule || !rule->levelRoot) return nullptr;
    engine::Transform* mission = rule->levelRoot->transform->Find("Mission");
    if (!mission) return nullptr;
    for (engine::Transform* step : mission->Children()) {
        auto* node = step->gameObject->GetComponent<MissionNode>();
        if (!node || !node->isActive) continue;
        if (node->GetComponent<ParkCarNode>() || node->GetComponent<ParkVehicleNode>() ||
            node->GetComponent<GuidePointNode>() || node->GetComponent<BusStopNode>() ||
            node->GetComponent<GetBodyNode>() || node->GetComponent<UnlockBodyNode>())
            return node;
    }
    return nullptr;
}

bool CareerAutopilot::GoalOf(MissionNode* step, Goal& goal) {
    ParkArea* bay = nullptr;
    if (auto* park = step->GetComponent<ParkCarNode>()) bay = park->parckAre.Get();
    if (auto* park = step->GetComponent<ParkVehicleNode>()) bay = park->parckAre.Get();
    if (auto* stop = step->GetComponent<BusStopNode>()) bay = stop->parkAre.Get();
    if (auto* hitch = step->GetComponent<GetBodyNode>()) bay = hitch->parkAre.Get();
    if (auto* drop = step->GetComponent<UnlockBodyNode>()) bay = drop->parckAre.Get();
    engine::Transform* place = bay ? bay->transform : step->transform;
    goal.point = place->Position();
    goal.heading = Flat(place->Forward()).Normalized();
    goal.stop = bay != nullptr;
    return true;
}

CareerAutopilot::Controls CareerAutopilot::Next() {
    UserVehicles* registry = UserVehicles::Existing();
    engine::GameObject* truck = registry ? registry->nowUserCar.Get() : nullptr;
    MissionNode* step = RunningTarget();
    Goal goal;
    if (!truck || !step || !GoalOf(step, goal)) return {};
    Controls c = Drive(truck, goal);
    c.throttle = Round(c.throttle, 0.5f);
    c.steer = Round(std::clamp(c.steer, -1.0f, 1.0f), 0.1f);
    c.brake = c.brake > 0.5f ? 1.0f : 0.0f;
    if (c.steer == 0) c.steer = 0;  // no negative zero in the script
    return c;
}

CareerAutopilot::Controls CareerAutopilot::Drive(engine::GameObject* truck, const Goal& goal) const {
    Vector3 position = Flat(truck->transform->Position());
    Vector3 forward = Flat(truck->transform->Forward()).Normalized();
    auto* body = truck->GetComponent<engine::Rigidbody>();
    float speed = body ? Vector3::Dot(body->Velocity(), forward) : 0;  // signed: backwards negative
    Vector3 target = Flat(goal.point);
    Vector3 toTarget = target - position;
    float distance = toTarget.Magnitude();

    // A bay behind the truck, facing the way the truck faces, is reversed into.
    bool reverse = goal.stop && Vector3::Dot(toTarget, forward) < -0.3f && Vector3::Dot(goal.heading, forward) > 0.7f;
    Controls c;
    if (goal.stop && distance < 0.45f && std::fabs(speed) < 0.4f) {
        c.brake = 1;  // standing in the bay until it is done
        return c;
    }

    // `axis` is the way the truck travels into the goal (backwards into a reversed bay). The point
    // to steer at: on the axis a little ahead once lined up, else the staging point behind the goal.
    Vector3 axis = reverse ? goal.heading * -1.0f : goal.heading;
    Vector3 travel = reverse ? forward * -1.0f : forward;
    float along = Vector3::Dot(target - position, axis);
    float offAxis = (position - (target - axis * along)).Magnitude();
    float headingError = std::fabs(Wrap(HeadingOf(travel) - HeadingOf(axis)));
    Vector3 aim;
    if (along > 0 && offAxis < kOnAxis && headingError < kOnHeadingDegrees) {
        aim = target - axis * std::max(goal.stop ? 0.0f : -3.0f, along - kLookAhead);
    } else if (along > 0) {
        // Not lined up yet: toward the axis well before the goal, no nearer than the staging point
        // for a bay (whose neighbours must not be brushed on the way in).
        float ahead = along - kJoinAhead;
        if (goal.stop && along > kStaging + 4) ahead = std::max(ahead, kStaging);
        else ahead = std::max(ahead, std::max(0.0f, along - kLookAhead));
        aim = target - axis * ahead;
    } else {
        aim = target;
    }
    float error = Wrap(HeadingOf(aim - position) - HeadingOf(travel));
    c.steer = (reverse ? -error : error) / 18.0f;

    float turn = std::clamp(1.0f - std::fabs(error) / 60.0f, 0.3f, 1.0f);
    float wanted = (reverse ? kReverseSpeed : goal.stop ? kTopSpeed : kGateSpeed) * turn;
    if (goal.stop) wanted = std::min(wanted, std::sqrt(2 * kBrakingRate * std::max(0.0f, distance - 0.3f)));
    float moving = reverse ? -speed : speed;
    if (moving < -0.3f) {
        c.brake = 1;  // rolling the wrong way: stop first
    } else if (moving < wanted - 0.4f) {
        c.throttle = (wanted - moving > 2 ? 1.0f : 0.5f) * (reverse ? -1.0f : 1.0f);
    } else if (moving > wanted + 0.6f) {
        c.brake = 1;
    }
    return c;
}
