/*
 * Steers a car along linked road points: Update turns it and moves on to the next point, while
 * FixedUpdate drives the body along whatever way it then faces.
 */
#include "vehicles/traffic/ai_car.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

ENGINE_REGISTER(AICar)
void AICar::Reflect(engine::TypeBuilder<AICar>& t) { t.Field("point", &AICar::point); }

namespace {

constexpr float kTurnDegreesPerSecond = 100;
constexpr float kNextPointDistance = 3;
constexpr float kSpeed = 10;
constexpr float kPressForce = 10000;

}  // namespace

void AICar::Awake() { body_ = GetComponent<engine::Rigidbody>(); }

void AICar::Update() {
    if (!point) return;
    // LookAt serves only to measure the wanted angles; the old pose is put back at once so that
    // the turn below stays gradual.
    oldRotation = transform->EulerAngles();
    transform->LookAt(point->transform->Position());
    saveangle = transform->EulerAngles();
    transform->SetEulerAngles(oldRotation);
    // Only the yaw is kept, so a point above or below the car does not pitch it.
    saveangle.x = 0;
    saveangle.z = 0;
    transform->SetRotation(engine::Quaternion::RotateTowards(transform->Rotation(), engine::Quaternion::Euler(saveangle),
                                                             kTurnDegreesPerSecond * engine::Time::deltaTime));
    // After the last point `point` is null: steering ends, but FixedUpdate keeps driving straight
    // on.
    if (engine::Vector3::Distance(transform->Position(), point->transform->Position()) < kNextPointDistance)
        point = point->next;
}

void AICar::FixedUpdate() {
    if (!body_) return;
    body_->SetVelocity(transform->Forward() * kSpeed);
    body_->AddForce(transform->Up() * -kPressForce);
}
