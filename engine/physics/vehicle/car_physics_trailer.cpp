/*
 * Couples a trailer to the car body nearest its hitch and sets the torque on the trailer's wheels.
 * The link is kept on both sides, in truck_ here and attachedTrailer on the car, while the joint's
 * connectedBody is the physical tie. The fixed step compares that tie with the car and drops the
 * link when they disagree. While the link stands, wheel torque comes from FollowTruck; otherwise
 * the fixed step writes the parking torque.
 */
#include "engine/physics/vehicle/car_physics_trailer.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

ENGINE_REGISTER(CarPhysicsTrailer)
void CarPhysicsTrailer::Reflect(TypeBuilder<CarPhysicsTrailer>& t) {
    t.Field("couplingDistance", &CarPhysicsTrailer::couplingDistance)
        .Field("parkingBrakeTorque", &CarPhysicsTrailer::parkingBrakeTorque)
        .Method("SearchCoupling", &CarPhysicsTrailer::SearchCoupling)
        .Method("Decouple", &CarPhysicsTrailer::Decouple);
}

namespace {

// Distance from a point to the solid colliders of a body (their boxes).
float DistanceToBody(Vector3 point, const Rigidbody& body) {
    // A body without a usable collider stays at infinity and so fails a finite coupling limit.
    float best = std::numeric_limits<float>::infinity();
    for (Collider* collider : body.GetComponentsInChildren<Collider>()) {
        // The child search can also reach colliders of bodies nested below, which must not count
        // as this one.
        if (collider->isTrigger || collider->AttachedRigidbody() != &body ||
            dynamic_cast<WheelCollider*>(collider))
            continue;
        Bounds bounds = collider->GetBounds();
        if (bounds.Size().SqrMagnitude() == 0) continue;
        // Clamping each axis gives the nearest point of the box, or the point itself when inside,
        // for a distance of 0.
        Vector3 nearest = Vector3::Min(Vector3::Max(point, bounds.Min()), bounds.Max());
        best = std::min(best, Vector3::Distance(point, nearest));
    }
    return best;
}

}  // namespace

namespace {

// Every step: a walk of the tree rather than a list of its wheels made each time.
void BrakeWheelsUnder(const Transform& node, const Rigidbody* body, float torque) {
    for (auto& c : node.gameObject->Components()) {
        auto* wheel = c && !c->lifecycle.destroyed ? ComponentCast<WheelCollider>(c.get()) : nullptr;
        // Only this component is skipped; the children below are still walked.
        if (!wheel || wheel->AttachedRigidbody() != body) continue;
        wheel->motorTorque = 0;
        wheel->brakeTorque = torque;
    }
    for (Transform* child : node.Children()) BrakeWheelsUnder(*child, body, torque);
}

}  // namespace

void CarPhysicsTrailer::BrakeOwnWheels(float torque) const {
    BrakeWheelsUnder(*transform, GetComponent<Rigidbody>(), torque);
}

bool CarPhysicsTrailer::SearchCoupling() {
    if (truck_) return true;
    Rigidbody* own = GetComponent<Rigidbody>();
    Joint* joint = GetComponent<Joint>();
    Vector3 hitch = joint ? transform->TransformPoint(joint->anchor) : transform->Position();
    CarPhysicsController* nearest = nullptr;
    // Starting at the limit makes range and nearest one test: with a limit of 2, a car at 1.5
    // lowers it, and one at 1.8 is then refused.
    float nearestDistance = couplingDistance;
    for (CarPhysicsController* car : FindObjectsOfType<CarPhysicsController>()) {
        Rigidbody* body = car->GetComponent<Rigidbody>();
        if (!body || body == own) continue;
        float distance = DistanceToBody(hitch, *body);
        if (distance <= nearestDistance) {
            nearest = car;
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        Log::Info(
            "CarPhysicsTrailer found no car within " + std::to_string(couplingDistance) + " m of its hitch",
            this);
        return false;
    }
    truck_ = nearest;
    nearest->attachedTrailer = this;
    if (joint && !joint->connectedBody) joint->connectedBody = nearest->GetComponent<Rigidbody>();
    return true;
}

// The car's side is cleared only if it still names this trailer, so a trailer it took since keeps
// its link.
void CarPhysicsTrailer::Decouple() {
    if (CarPhysicsController* truck = truck_.Get())
        if (truck->attachedTrailer.Get() == this) truck->attachedTrailer = nullptr;
    truck_ = nullptr;
}

void CarPhysicsTrailer::FollowTruck(const CarPhysicsController& truck) {
    // The stronger brake wins; the two are not added.
    BrakeOwnWheels(std::max(truck.Brake(), truck.Handbrake()) * truck.brakeTorque);
}

void CarPhysicsTrailer::FixedUpdate() {
    if (CarPhysicsController* truck = truck_.Get()) {
        Joint* joint = GetComponent<Joint>();
        // Unhitched by whoever: the joint no longer holds the car.
        if (!joint || joint->connectedBody.Get() != truck->GetComponent<Rigidbody>())
            Decouple();
        else
            return;
    }
    // Also reached right after uncoupling above, so the parking torque applies within the same
    // step.
    BrakeOwnWheels(parkingBrakeTorque);
}

void CarPhysicsTrailer::OnDisable() {
    Decouple();
}

}  // namespace engine
