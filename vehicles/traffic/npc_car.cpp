/*
 * Moves a traffic car by writing its transform every frame. While the state is `run`, one step
 * turns toward the target, settles on the ground, moves forward, swaps in the following point when
 * near, and then sets the speed that the next frame will use. A collision switches the state to
 * `hit` and schedules the return to `run`, while a missing target sets `pause`, which stops the
 * steps altogether.
 */
#include "vehicles/traffic/npc_car.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "vehicles/traffic/road_following.h"

ENGINE_REGISTER(NpcCar)
void NpcCar::Reflect(engine::TypeBuilder<NpcCar>& t) {
    t.Field("target", &NpcCar::target)
        .Field("ray", &NpcCar::ray)
        .Field("rayDistance", &NpcCar::rayDistance)
        .Field("speed", &NpcCar::speed)
        .Field("hitSleepTime", &NpcCar::hitSleepTime)
        .Field("groundLayer", &NpcCar::groundLayer)
        .Field("barrierLayer", &NpcCar::barrierLayer)
        .Field("state", &NpcCar::state)
        .Field("wheels", &NpcCar::wheels)
        .Method("ChangeToRun", &NpcCar::ChangeToRun)
        .Method("Pause", &NpcCar::Pause)
        .Method("Hit", &NpcCar::Hit);
}

namespace {

constexpr float kArriveDistance = 6;
constexpr float kTurnRate = 2;
constexpr float kGroundAlignRate = 5;
constexpr float kGroundRayLift = 10;
constexpr float kGroundRayLength = 20;
constexpr float kBrakeRate = 30;
constexpr float kAccelerateRate = 3;
constexpr float kWheelDegreesPerUnit = 100;

}  // namespace

void NpcCar::Awake() {
    nowSpeed = speed;
    body_ = GetComponent<engine::Rigidbody>();
}

void NpcCar::Update() {
    if (state == NpcCarState::run) Run();
}

void NpcCar::StopLost(const char* why) {
    engine::Log::Warning("NpcCar " + gameObject->Name() + ": " + why + "; the car stops", this);
    // Leaving `run` also keeps the warning from repeating every frame.
    state = NpcCarState::pause;
    nowSpeed = 0;
}

void NpcCar::Run() {
    float dt = engine::Time::deltaTime;
    // Repeated every frame, so that the simulation does not move the car against the pose written
    // here.
    if (body_) body_->Sleep();
    if (!target) {
        StopLost("no target");
        return;
    }

    engine::Vector3 toTarget = (target->Position() - transform->Position()).Normalized();
    // At 0.02 s a frame the blend factor is 0.04, so the car swings round gradually.
    engine::Vector3 heading = engine::Vector3::Lerp(transform->Forward(), toTarget, kTurnRate * dt);
    // A zero vector has no direction, so the old facing is kept.
    if (heading.SqrMagnitude() > 0) transform->SetForward(heading);

    engine::RaycastHit hit;
    engine::Vector3 up = transform->Up();
    // Starting 10 above the car and reaching 20, the ray finds ground up to 10 above or below it.
    if (engine::Physics::Raycast(transform->Position() + up * kGroundRayLift, up * -1.0f, hit, kGroundRayLength,
                                 groundLayer)) {
        // Yaw is saved because setting the up axis can change it, and is turned back in
        // afterwards. The position snaps to the ground at once, while the rotation only blends, by
        // 0.1 at 0.02 s a frame.
        float yaw = transform->EulerAngles().y;
        engine::Quaternion before = transform->Rotation();
        transform->SetUp(hit.normal);
        transform->SetPosition(hit.point);
        transform->Rotate({0, yaw, 0});
        engine::Quaternion aligned = transform->Rotation();
        transform->SetRotation(engine::Quaternion::Slerp(before, aligned, kGroundAlignRate * dt));
    }

    transform->Translate(engine::Vector3::Forward() * (nowSpeed * dt));

    DetectReachTarget();
    // Checked again because reaching a road's last point may have cleared the target.
    if (!target) {
        StopLost("its road ends without a continuation");
        return;
    }

    // Braking is ten times as quick as accelerating: from 5 the car stops in about 0.17 s and
    // needs about 1.7 s to regain that speed.
    if (DetectBarrier()) nowSpeed = engine::Mathf::MoveTowards(nowSpeed, 0, kBrakeRate * dt);
    else nowSpeed = engine::Mathf::MoveTowards(nowSpeed, speed, kAccelerateRate * dt);

    for (const auto& wheel : wheels)
        if (wheel) wheel->Rotate({nowSpeed * dt * kWheelDegreesPerUnit, 0, 0});
}

bool NpcCar::DetectBarrier() {
    if (!ray) return false;
    return engine::Physics::Raycast(ray->Position(), ray->Forward(), rayDistance, barrierLayer);
}

bool NpcCar::DetectReachTarget() {
    engine::Vector3 here = transform->Position(), there = target->Position();
    // Height is dropped so that a point above or below the car can still be reached.
    here.y = 0;
    there.y = 0;
    if (engine::Vector3::Distance(here, there) >= kArriveDistance) return false;
    target = FollowingControlPoint(target.Get());
    return true;
}

void NpcCar::OnCollisionEnter(const engine::Collision& collision) {
    // Contact with something that has no rigid body is ignored, and the state test keeps a second
    // hit from scheduling another restart.
    if (state != NpcCarState::run || !collision.rigidbody) return;
    state = NpcCarState::hit;
    nowSpeed = 0;
    Invoke("ChangeToRun", hitSleepTime);
}

void NpcCar::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject->Name() == "CarMainTrigger") engine::Destroy(gameObject);
}
