#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using detail::FromBullet;
using detail::ToBullet;

ENGINE_REGISTER(WheelCollider)
void WheelCollider::Reflect(TypeBuilder<WheelCollider>& t) {
    t.Field("center", &WheelCollider::center)
        .Field("radius", &WheelCollider::radius)
        .Field("mass", &WheelCollider::mass)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle);
}

namespace {

// Slip is measured against at least this rolling speed, so that a wheel at rest is not all slip.
constexpr float kSlipSpeedFloor = 1.0f;
// Small steps of a wheel's spin within one physics step.
constexpr int kSpinSubsteps = 10;

// The slip at which the curve's rising side gives `share` of the load (signed like the share):
// the inverse of share = value * t * (2 - t), t = slip / extremumSlip.
float HoldingSlip(const WheelFrictionCurve& curve, float share) {
    float top = curve.extremumValue * curve.stiffness;
    if (top <= 0) return 0;
    float fraction = std::min(std::fabs(share) / top, 1.0f);
    float t = 1 - std::sqrt(1 - fraction);
    return std::copysign(t * curve.extremumSlip, share);
}

}  // namespace

WheelCollider::WheelCollider() {
    // Sideways grip peaks at a smaller slip and falls off less than forward grip.
    sidewaysFriction = {0.2f, 1, 0.5f, 0.75f, 1};
}

detail::ProxyRole WheelCollider::Role() const {
    return detail::ProxyRole::Wheel;
}

detail::ShapeBuild WheelCollider::BuildShape(Vector3, bool) const {
    return {};
}

void WheelCollider::ResetState() {
    spin_ = 0;
    grounded_ = false;
    hit_ = {};
    extension_ = std::max(suspensionDistance, 0.0f);
}

void WheelCollider::OnEnable() {
    ResetState();
    Collider::OnEnable();
}

void WheelCollider::OnDisable() {
    ResetState();
    Collider::OnDisable();
}

float WheelCollider::Rpm() const {
    return spin_ * 60.0f / (2 * Mathf::PI);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    position = transform->TransformPoint(center) - transform->Up() * extension_;
    rotation = transform->Rotation() * Quaternion::AngleAxis(steerAngle, Vector3::Up()) *
               Quaternion::AngleAxis(rotationDegrees_, Vector3::Right());
}

void WheelCollider::SpinFree(float dt) {
    float inertia = std::max(0.5f * mass * radius * radius, 1e-3f);
    spin_ = (spin_ + dt * motorTorque / inertia) / (1 + dt * std::max(wheelDampingRate, 0.0f) / inertia);
    spin_ = Mathf::MoveTowards(spin_, 0, std::max(brakeTorque, 0.0f) * dt / inertia);
}

struct WheelCollider::Contact {
    WheelCollider* wheel = nullptr;
    btRigidBody* ground = nullptr;  // a dynamic body under the wheel, which takes the reactions
    Vector3 point;
    Vector3 normal;
    Vector3 up;
    Vector3 forcePoint;
    float load = 0;
    bool pressedThrough = false;  // past full compression
};

namespace {

btVector3 Arm(const btRigidBody& body, Vector3 point) {
    return ToBullet(point) - body.getWorldTransform().getOrigin();
}

Vector3 RelativeVelocity(const btRigidBody& body, const btRigidBody* ground, Vector3 point,
                         Vector3 groundPoint) {
    btVector3 v = body.getVelocityInLocalPoint(Arm(body, point));
    if (ground) v -= ground->getVelocityInLocalPoint(Arm(*ground, groundPoint));
    return FromBullet(v);
}

void ApplyImpulse(btRigidBody& body, btRigidBody* ground, Vector3 impulse, Vector3 point,
                  Vector3 groundPoint) {
    body.applyImpulse(ToBullet(impulse), Arm(body, point));
    if (ground) ground->applyImpulse(ToBullet(-impulse), Arm(*ground, groundPoint));
}

}  // namespace

void WheelCollider::SimulateWheels(detail::BodyProxy& b, PhysicsWorld& world, float dt) {
    btRigidBody& body = *b.body;
    bool drives = !b.rigidbody->IsKinematic();
    if (drives && !body.isActive()) {
        // A parked body sleeps until a wheel drives it.
        bool driven = false;
        for (detail::ColliderProxy* proxy : b.wheels)
            driven = driven || static_cast<WheelCollider*>(proxy->collider)->motorTorque != 0;
        if (!driven) return;
        body.activate();
    }
    // The step's contacts and grips, in place for the usual number of wheels.
    constexpr size_t kInPlace = 16;
    Contact inPlace[kInPlace];
    Vector3 gripsInPlace[kInPlace];
    std::vector<Contact> moreContacts;
    std::vector<Vector3> moreGrips;
    Contact* contacts = inPlace;
    Vector3* grips = gripsInPlace;
    if (b.wheels.size() > kInPlace) {
        moreContacts.resize(b.wheels.size());
        moreGrips.resize(b.wheels.size());
        contacts = moreContacts.data();
        grips = moreGrips.data();
    }
    size_t count = 0;
    for (detail::ColliderProxy* proxy : b.wheels)
        if (static_cast<WheelCollider*>(proxy->collider)->Probe(b, world, dt, drives, contacts[count]))
            ++count;
    if (!drives || count == 0) return;
    for (size_t i = 0; i < count; ++i) {
        const Contact& c = contacts[i];
        ApplyImpulse(body, c.ground, c.up * (c.load * dt), c.forcePoint, c.point);
        if (c.pressedThrough) {
            // The bump stop takes what the spring did not stop.
            float pressing = Vector3::Dot(RelativeVelocity(body, c.ground, c.forcePoint, c.point), -c.up);
            float denominator = body.computeImpulseDenominator(ToBullet(c.forcePoint), ToBullet(c.up));
            if (pressing > 0 && denominator > 0)
                ApplyImpulse(body, c.ground, c.up * (pressing / denominator), c.forcePoint, c.point);
        }
    }
    float share = 1.0f / static_cast<float>(count);
    for (size_t i = 0; i < count; ++i) grips[i] = contacts[i].wheel->Grip(b, contacts[i], dt, share);
    for (size_t i = 0; i < count; ++i)
        ApplyImpulse(body, contacts[i].ground, grips[i] * dt, contacts[i].forcePoint, contacts[i].point);
}

bool WheelCollider::Probe(detail::BodyProxy& b, PhysicsWorld& world, float dt, bool drives,
                          Contact& contact) {
    btRigidBody& body = *b.body;
    float r = std::max(radius, 0.01f);
    float travel = std::max(suspensionDistance, 0.0f);
    Vector3 up = transform->Up();
    Vector3 top = transform->TransformPoint(center);

    detail::QueryFilter filter;
    filter.hitTriggers = false;
    filter.ignoreBody = &b;
    filter.touchesLayers = world.Layers().Row(proxy ? proxy->layer : 0);
    detail::RayHitRecord ground;
    bool onGround =
        detail::CastRayClosest(world, ToBullet(top), ToBullet(top - up * (travel + r)), filter, ground);
    hit_ = {};
    if (!onGround) {
        grounded_ = false;
        extension_ = travel;
        SpinFree(dt);
        rotationDegrees_ = std::fmod(rotationDegrees_ + spin_ * dt * Mathf::Rad2Deg, 360.0f);
        return false;
    }
    float distance = ground.fraction * (travel + r);
    float x = std::clamp(distance - r, 0.0f, travel);
    grounded_ = true;
    extension_ = x;
    hit_.point = top - up * distance;
    hit_.normal = FromBullet(ground.normal);
    hit_.collider = ground.collider->collider;
    if (!drives) {
        SpinFree(dt);
        rotationDegrees_ = std::fmod(rotationDegrees_ + spin_ * dt * Mathf::Rad2Deg, 360.0f);
        return false;
    }
    contact.wheel = this;
    contact.ground = ground.collider->body && !ground.collider->body->rigidbody->IsKinematic()
                         ? ground.collider->body->body.get()
                         : nullptr;
    contact.point = hit_.point;
    contact.normal = hit_.normal;
    contact.up = up;
    contact.forcePoint = top - up * (x + r) + up * forceAppPointDistance;
    contact.pressedThrough = distance < r;

    // The sprung weight at the target position, the spring and damper around it.
    float compressionSpeed =
        Vector3::Dot(RelativeVelocity(body, contact.ground, contact.forcePoint, contact.point), -up);
    float target = travel * std::clamp(suspensionSpring.targetPosition, 0.0f, 1.0f);
    float weight = heldMass_ * std::max(0.0f, Vector3::Dot(-world.Gravity(), up));
    float springForce = weight + suspensionSpring.spring * (target - x);
    // The damper may at most stop the compression within the step, never turn it round.
    float damperCap = std::max(sprungMass_, 1.0f) * std::fabs(compressionSpeed) / dt;
    float damperForce = std::clamp(suspensionSpring.damper * compressionSpeed, -damperCap, damperCap);
    contact.load = std::max(0.0f, springForce + damperForce);
    hit_.force = contact.load;
    return true;
}

Vector3 WheelCollider::Grip(detail::BodyProxy& b, const Contact& c, float dt, float share) {
    btRigidBody& body = *b.body;
    float r = std::max(radius, 0.01f);
    float inertia = std::max(0.5f * mass * r * r, 1e-3f);
    Vector3 heading = Quaternion::AngleAxis(steerAngle, c.up) * transform->Forward();
    Vector3 forward = Vector3::ProjectOnPlane(heading, c.normal).Normalized();
    if (forward.SqrMagnitude() == 0) {
        SpinFree(dt);
        return {};
    }
    Vector3 sideways = Vector3::Cross(c.normal, forward).Normalized();
    // This wheel's part of the body's mass as seen at the contact, in a direction.
    auto effectiveMass = [&](Vector3 direction) {
        float denominator = body.computeImpulseDenominator(ToBullet(c.forcePoint), ToBullet(direction));
        if (c.ground)
            denominator += c.ground->computeImpulseDenominator(ToBullet(c.point), ToBullet(direction));
        return denominator > 0 ? share / denominator : 0.0f;
    };
    Vector3 v = RelativeVelocity(body, c.ground, c.forcePoint, c.point);
    float forwardSpeed = Vector3::Dot(v, forward);
    float sidewaysSpeed = Vector3::Dot(v, sideways);
    float rollingSpeed = std::max(std::fabs(forwardSpeed), kSlipSpeedFloor);

    // Forward: the wheel's spin and the body's speed at the contact change fast against each other
    // (a wheel is light); they go through the step in small steps. In each, the tyre holds while
    // the force that ends its slip is within its peak grip (the rising side of the curve settles
    // there within the step), and slides on the curve beyond.
    float forwardMass = effectiveMass(forward);
    float damping = 1 + (dt / kSpinSubsteps) * std::max(wheelDampingRate, 0.0f) / inertia;
    float h = dt / kSpinSubsteps;
    float peakForce = forwardFriction.Evaluate(forwardFriction.extremumSlip) * c.load;
    float spin = spin_;
    float speedHere = forwardSpeed;
    float pushed = 0;  // N s along forward over the step
    float forwardSlip = 0;
    // Only the last small step's slip is kept; a holding tyre's is worked out once, after them.
    bool held = false;
    float heldForce = 0;
    // What stays the same through the small steps: the motor's and the brake's pull, and the
    // mass the slip meets with the wheel turning and locked.
    const float motorStep = h * motorTorque / inertia;
    const float brakeStep = std::max(brakeTorque, 0.0f) * h / inertia;
    const float turningMass = forwardMass > 0 ? 1 / (1 / forwardMass + r * r / inertia) : 0;
    const float lockedMass = forwardMass > 0 ? 1 / (1 / forwardMass) : 0;
    for (int i = 0; i < kSpinSubsteps; ++i) {
        spin = (spin + motorStep) / damping;
        float braked = Mathf::MoveTowards(spin, 0, brakeStep);
        bool locked = brakeTorque > 0 && braked == 0;
        spin = braked;
        float slipSpeed = spin * r - speedHere;
        float slipMass = locked ? lockedMass : turningMass;
        float holding = slipMass * slipSpeed / h;
        float force;
        held = std::fabs(holding) <= peakForce;
        if (held) {
            force = holding;
            heldForce = force;
        } else {
            forwardSlip = slipSpeed / std::max(std::fabs(speedHere), kSlipSpeedFloor);
            float cap = forwardFriction.Evaluate(forwardSlip) * c.load;
            force = std::clamp(holding, -cap, cap);
        }
        // The ground pulls the rim back; a brake stronger than that pull holds the wheel.
        spin -= h * force * r / inertia;
        if (locked && brakeTorque >= std::fabs(force * r)) spin = 0;
        if (forwardMass > 0) speedHere += h * force / forwardMass;
        pushed += h * force;
    }
    if (held) forwardSlip = HoldingSlip(forwardFriction, c.load > 0 ? heldForce / c.load : 0);
    float forwardForce = pushed / dt;
    // Sideways: the force that would end the sideways slip within the step, capped by the curve.
    float sidewaysSlip = sidewaysSpeed / rollingSpeed;
    float sidewaysCap = sidewaysFriction.Evaluate(sidewaysSlip) * c.load;
    float sidewaysForce =
        std::clamp(-effectiveMass(sideways) * sidewaysSpeed / dt, -sidewaysCap, sidewaysCap);
    // Both together stay within the tyre's grip; what forward force is cut goes back to the spin.
    float grip = std::max(forwardFriction.Peak(), sidewaysFriction.Peak()) * c.load;
    float total = std::sqrt(forwardForce * forwardForce + sidewaysForce * sidewaysForce);
    if (total > grip && total > 0) {
        float cut = forwardForce * (1 - grip / total);
        spin += dt * cut * r / inertia;
        forwardForce -= cut;
        sidewaysForce *= grip / total;
    }
    spin_ = spin;
    rotationDegrees_ = std::fmod(rotationDegrees_ + spin_ * dt * Mathf::Rad2Deg, 360.0f);

    hit_.forwardDir = forward;
    hit_.sidewaysDir = sideways;
    hit_.forwardSlip = forwardSlip;
    hit_.sidewaysSlip = sidewaysSlip;
    return forward * forwardForce + sideways * sidewaysForce;
}

void WheelCollider::DistributeSprungMass(detail::BodyProxy& b) {
    std::vector<WheelCollider*> wheels;
    std::vector<Vector3> at;
    for (detail::ColliderProxy* proxy : b.wheels) {
        wheels.push_back(static_cast<WheelCollider*>(proxy->collider));
        at.push_back(proxy->position + proxy->shapeOffset - b.centerOfMass);
    }
    size_t n = wheels.size();
    if (n == 0) return;
    float mass = b.rigidbody->Mass();
    // The smallest set of shares that adds up to the mass and balances about the centre (in the
    // body's ground plane): w = A^T (A A^T)^-1 (mass, 0, 0) with rows 1, x, z.
    double m[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (Vector3 p : at) {
        double row[3] = {1, p.x, p.z};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m[i][j] += row[i] * row[j];
    }
    double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                 m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                 m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    std::vector<double> shares(n, mass / static_cast<double>(n));
    bool balanced = n >= 3 && std::fabs(det) > 1e-9;
    if (balanced) {
        // First column of the inverse, times the mass.
        double c0 = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
        double c1 = -(m[1][0] * m[2][2] - m[1][2] * m[2][0]) / det;
        double c2 = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
        double sum = 0;
        for (size_t i = 0; i < n; ++i) {
            shares[i] = mass * (c0 + c1 * at[i].x + c2 * at[i].z);
            balanced = balanced && shares[i] >= 0;
            shares[i] = std::max(0.0, shares[i]);
            sum += shares[i];
        }
        // A centre outside the wheels gives some a negative share: those carry nothing.
        if (sum > 0)
            for (auto& share : shares) share *= mass / sum;
        else
            shares.assign(n, mass / static_cast<double>(n));
    }
    for (size_t i = 0; i < n; ++i) {
        wheels[i]->sprungMass_ = static_cast<float>(shares[i]);
        wheels[i]->heldMass_ = balanced ? wheels[i]->sprungMass_ : 0;
    }
}

}  // namespace engine
