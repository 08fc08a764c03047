/*
 * Handles vehicles entering and leaving several kinds of zone. The aligner straightens a car on
 * entry and, with keep set, repeats this while the car is inside, holding it in target between the
 * two events. Other zones react to a collider named "ParkCube" and pass the event to the level
 * rule or, as a message, up the object hierarchy.
 */
#include "levels/world/level_triggers.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/core/time.h"
#include "levels/car_park_game_rule.h"

ENGINE_REGISTER(PositionFixedTrigger)
void PositionFixedTrigger::Reflect(engine::TypeBuilder<PositionFixedTrigger>& t) {
    t.Field("target", &PositionFixedTrigger::target)
        .Field("keep", &PositionFixedTrigger::keep)
        .Field("times", &PositionFixedTrigger::times)
        .Field("frontTrigger", &PositionFixedTrigger::frontTrigger);
}
ENGINE_REGISTER(OtherMissionTrigger)
void OtherMissionTrigger::Reflect(engine::TypeBuilder<OtherMissionTrigger>&) {}
ENGINE_REGISTER(UseCarBackCameraTrigger)
void UseCarBackCameraTrigger::Reflect(engine::TypeBuilder<UseCarBackCameraTrigger>&) {}
ENGINE_REGISTER(CanNotHitTrigger)
void CanNotHitTrigger::Reflect(engine::TypeBuilder<CanNotHitTrigger>&) {}
ENGINE_REGISTER(TriggerSendMasage)
void TriggerSendMasage::Reflect(engine::TypeBuilder<TriggerSendMasage>& t) {
    t.Field("messageName", &TriggerSendMasage::messageName);
}

namespace {

constexpr float kAlignWithinDegrees = 30;
constexpr float kRepeatSeconds = 0.1f;

bool IsMarker(const engine::Collider* other) { return other && other->gameObject->Name() == "ParkCube"; }

}  // namespace

// ---- Lane aligner ----

float PositionFixedTrigger::HeadingAngle(const engine::Transform* car) const {
    engine::Vector3 a = car->Forward(), b = transform->Forward();
    // Height is dropped so that slope does not count: a car pitched 20 degrees on a ramp but
    // heading along the lane still gives 0.
    a.y = 0;
    b.y = 0;
    return engine::Vector3::Angle(a, b);
}

// Gives the car this trigger's yaw and puts it on the trigger's centre line; pitch and roll are
// kept.
void PositionFixedTrigger::Align(engine::GameObject* car) {
    engine::Transform* at = car->transform;
    engine::Vector3 angles = at->EulerAngles();
    at->SetEulerAngles({angles.x, transform->EulerAngles().y, angles.z});
    engine::Vector3 local = transform->InverseTransformPoint(at->Position());
    // In the trigger's own space x is the sideways offset, so (1.5, 0, 4) becomes (0, 0, 4) and
    // the car keeps its place along the lane.
    local.x = 0;
    at->SetPosition(transform->TransformPoint(local));
}

void PositionFixedTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    // The collider may sit on a child part, so the name test and the alignment use the root
    // object. A partial match is enough: "SmallCar(Clone)" passes.
    engine::GameObject* root = other->transform->Root()->gameObject;
    if (root->Name().find("SmallCar") == std::string::npos) return;
    // A front trigger with a hit count other than 0 blocks tracking as well as alignment, because
    // target is set only after this check.
    if (frontTrigger && frontTrigger->hitCount != 0) return;
    target = root;
    // The car is already tracked here, so one entering at 45 degrees is not turned now, but with
    // keep set Update can align it once it is within 30.
    if (engine::Vector3::Angle(other->transform->Forward(), transform->Forward()) >= kAlignWithinDegrees) return;
    Align(root);
    if (auto* body = root->GetComponent<engine::Rigidbody>()) {
        // The speed is read before the velocity is replaced, so a car sliding at 10 leaves at 10
        // along its new heading, without spin.
        float speed = body->Velocity().Magnitude();
        body->SetAngularVelocity({});
        body->SetVelocity(root->transform->Forward() * speed);
    }
}

void PositionFixedTrigger::OnTriggerExit(engine::Collider* other) {
    if (!other || !target) return;
    // Another vehicle leaving the zone does not release the tracked one.
    if (other->transform->Root()->gameObject == target.Get()) target = nullptr;
}

void PositionFixedTrigger::Update() {
    if (!keep || !target) return;
    // The countdown runs only while a car is tracked, and its starting value delays the first
    // repeat. After that a check comes about every 0.1 s, whether or not the last one aligned the
    // car. Unlike the entry, a repeat leaves the velocity alone.
    times -= engine::Time::deltaTime;
    if (times >= 0) return;
    if (HeadingAngle(target->transform) < kAlignWithinDegrees) Align(target.Get());
    times = kRepeatSeconds;
}

// ---- Arrow, camera and message zones ----

void OtherMissionTrigger::OnTriggerEnter(engine::Collider* other) {
    if (IsMarker(other) && CarParkGameRule::single) CarParkGameRule::single->ChangeToLookOther();
}

void OtherMissionTrigger::OnTriggerExit(engine::Collider* other) {
    if (IsMarker(other) && CarParkGameRule::single) CarParkGameRule::single->ChangeToLookMain();
}

void UseCarBackCameraTrigger::OnTriggerEnter(engine::Collider* other) {
    if (IsMarker(other) && CarParkGameRule::single) CarParkGameRule::single->ChangeBackCameraAngle45();
}

void UseCarBackCameraTrigger::OnTriggerExit(engine::Collider* other) {
    if (IsMarker(other) && CarParkGameRule::single) CarParkGameRule::single->ChangeBackCameraAngle0();
}

// A zone switched off with the vehicle inside may get no exit event, so the camera angle is put
// back here too.
void UseCarBackCameraTrigger::OnDisable() {
    if (CarParkGameRule::single) CarParkGameRule::single->ChangeBackCameraAngle0();
}

void TriggerSendMasage::OnTriggerEnter(engine::Collider* other) {
    // The message name comes from the level's data, and a message that finds no receiver is
    // accepted.
    if (IsMarker(other))
        gameObject->SendMessageUpwards(messageName, engine::Variant(other->gameObject), engine::SendMessageOptions::DontRequireReceiver);
}
