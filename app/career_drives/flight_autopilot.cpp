#include "app/career_drives/flight_autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "levels/plane/park_plane.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/user_vehicles.h"

using engine::Vector3;

namespace {

constexpr float kCruiseHeight = 10;   // m above the strip
constexpr float kGlideLength = 60;    // m before the zone's near end where the descent starts
constexpr float kTouchHeight = 2.0f;  // m the glide aims for at the zone's near end

float Round(float value, float step) { return std::round(value / step) * step; }

}  // namespace

engine::GameObject* FlightAutopilot::Plane() {
    UserVehicles* registry = UserVehicles::Existing();
    engine::GameObject* vehicle = registry ? registry->nowUserCar.Get() : nullptr;
    auto* flight = vehicle ? vehicle->GetComponent<AirCraftController>() : nullptr;
    return flight && flight->canControl ? vehicle : nullptr;
}

FlightAutopilot::Controls FlightAutopilot::Next() {
    engine::GameObject* plane = Plane();
    ParkPlane* zone = nullptr;
    for (auto* spot : engine::FindObjectsOfType<ParkPlane>())
        if (spot->gameObject->ActiveInHierarchy()) zone = spot;
    if (!plane || !zone) return {};
    auto* box = zone->GetComponent<engine::BoxCollider>();
    const Vector3 at = plane->transform->Position();
    const Vector3 zoneCentre = zone->transform->Position();
    const float nearEnd = zoneCentre.z - (box ? box->size.z / 2 : 0);
    const float toZone = nearEnd - at.z;
    const float ground = zoneCentre.y;
    // The height wanted here: cruise, then a straight glide down to the zone's near end.
    float wanted = kCruiseHeight;
    if (toZone < kGlideLength) wanted = kTouchHeight + (kCruiseHeight - kTouchHeight) * std::max(0.0f, toZone) / kGlideLength;
    const float height = at.y - ground;
    auto* body = plane->GetComponent<engine::Rigidbody>();
    const Vector3 velocity = body ? body->Velocity() : Vector3{};
    Controls c;
    // Full power for the take-off and the climb; throttled back for the glide once up.
    if (height > kCruiseHeight * 0.6f) airborne_ = true;
    c.throttle = airborne_ && toZone < kGlideLength ? 0.3f : 1.0f;
    // Nose up (negative) below the wanted height, damped by the climb rate.
    float climbWanted = std::clamp((wanted - height) * 0.6f, -4.0f, 5.0f);
    c.pitch = Round(std::clamp(-(climbWanted - velocity.y) * 0.06f, -0.35f, 0.3f), 0.01f);
    // Wings level and the nose along the strip: roll against the drift off the strip's line.
    float drift = at.x - zoneCentre.x;
    c.roll = Round(std::clamp(drift * 0.02f + velocity.x * 0.05f, -0.3f, 0.3f), 0.01f);
    return c;
}
