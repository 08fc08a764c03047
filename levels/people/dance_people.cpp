/*
 * Walks a figure along a path, a little each frame. WalkToTarget stores the path, starts the walk
 * animation and chooses the starting place; Update then turns, advances and adjusts the height
 * until the current point is near, and Arrive moves the index on and decides how the path ends.
 * They share walkToTarget, nowPoint and newTargetPosition. Arrive reads isGetOn to choose between
 * vanishing and settling, so it must be set before the path nears its end.
 */
#include "levels/people/dance_people.h"

#include <cmath>

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "levels/props/set_ground_position.h"

ENGINE_REGISTER(DancePeople)
void DancePeople::Reflect(engine::TypeBuilder<DancePeople>& t) {
    t.Field("walkPoints", &DancePeople::walkPoints)
        .Field("nowPoint", &DancePeople::nowPoint)
        .Field("walkToTarget", &DancePeople::walkToTarget)
        .Field("name", &DancePeople::name)
        .Field("walkUpSpeed", &DancePeople::walkUpSpeed)
        .Field("detectAdvanceTime", &DancePeople::detectAdvanceTime)
        .Field("groundLayer", &DancePeople::groundLayer)
        .Field("groundDetectOffset", &DancePeople::groundDetectOffset)
        .Field("isGetOn", &DancePeople::isGetOn)
        .Field("isOver", &DancePeople::isOver)
        .Field("walkForwardSpeed", &DancePeople::walkForwardSpeed)
        .Field("tranlateSpeed", &DancePeople::tranlateSpeed)
        .Field("helloAudio", &DancePeople::helloAudio)
        .Field("byeAudio", &DancePeople::byeAudio)
        .Field("animator", &DancePeople::animator)
        .Method("PlayWalk", &DancePeople::PlayWalk)
        .Method("SetSpeed", &DancePeople::SetSpeed)
        .Method("HandUp", &DancePeople::HandUp)
        .Method("PlayByeAudio", &DancePeople::PlayByeAudio)
        .Method("FreshName", &DancePeople::FreshName);
}

namespace {

// One sound of the list, drawn from 0 to count - 1 exclusive: with two or more the last never plays.
void PlayOneOf(const std::vector<std::string>& sounds) {
    if (sounds.empty()) return;
    int count = static_cast<int>(sounds.size());
    int index = count == 1 ? 0 : engine::Random::Range(0, count - 1);
    engine::AudioManager::PlaySound(sounds[static_cast<size_t>(index)], 1);
}

}  // namespace

void DancePeople::Awake() {
    if (!animator) animator = gameObject->GetComponentInChildren<engine::Animator>();
    PlayStand();
}

void DancePeople::CrossFade(const char* state, float seconds) {
    if (animator) animator->CrossFade(state, seconds);
}

void DancePeople::PlayStand() {
    if (animator) animator->Play("IdleStand");
}
void DancePeople::PlayStand(float crossFadeTime) {
    CrossFade("IdleStand", crossFadeTime);
}
void DancePeople::PlayWalk() {
    CrossFade("IdleWalk", 0.1f);
}
void DancePeople::SetSpeed() {
    if (animator) animator->speed = 1;
}
void DancePeople::HandUp() {
    CrossFade("HandUp", 0.1f);
    PlayOneOf(helloAudio);
}
void DancePeople::PlayByeAudio() {
    PlayOneOf(byeAudio);
}
void DancePeople::FreshName() {
    name = gameObject->Name();
}

engine::Vector3 DancePeople::GetGroundPosition(engine::Vector3 point) const {
    return SetGroundPosition::GetGroundPosition(point, static_cast<float>(groundDetectOffset), groundLayer);
}

void DancePeople::WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points) {
    walkToTarget = true;
    walkPoints = points;
    CrossFade("IdleWalk", 0.1f);
    if (walkPoints.empty() || !walkPoints.back()) return;
    // Measured in the last point's own axes, so positive x is the same side of it whichever way
    // that point faces. The shortcut needs two points, or the index would be -1; with five points
    // the walk begins at index 3.
    engine::Vector3 local = walkPoints.back()->InverseTransformPoint(transform->Position());
    if (local.x > 0 && walkPoints.size() >= 2) {
        // Already on the bus side of the path: straight for the second-to-last point.
        nowPoint = static_cast<int>(walkPoints.size()) - 2;
        return;
    }
    if (!walkPoints.front()) return;
    engine::Vector3 first = walkPoints.front()->Position();
    engine::Vector3 position = transform->Position();
    // Only x and z come from the first point; the figure keeps its height, and the downward ray
    // starts from there. If the ray hits nothing, that height stays.
    transform->SetPosition({first.x, position.y, first.z});
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(transform->Position(), transform->Up() * -1.0f, hit))
        transform->SetPosition(hit.point);
}

void DancePeople::Update() {
    if (!walkToTarget) return;
    // An index outside the list or an unset point ends the walk quietly: isOver and the animation
    // stay as they were.
    if (nowPoint < 0 || nowPoint >= static_cast<int>(walkPoints.size()) ||
        !walkPoints[static_cast<size_t>(nowPoint)]) {
        walkToTarget = false;
        return;
    }
    float dt = engine::Time::deltaTime;
    engine::Transform& point = *walkPoints[static_cast<size_t>(nowPoint)];
    engine::Vector3 position = transform->Position();
    engine::Vector3 toPoint = point.Position() - position;
    // The heading about the vertical axis, in degrees: a point straight along +z gives 0, one
    // along +x gives 90. Height is left out, so the figure does not tilt toward higher or lower
    // points.
    float yaw = std::atan2(toPoint.x, toPoint.z) * 57.2957795f;
    transform->SetRotation(engine::Quaternion::RotateTowards(
        transform->Rotation(), engine::Quaternion::Euler(0, yaw, 0), kTurnDegreesPerSecond * dt));
    transform->SetPosition(position + transform->Forward() * (tranlateSpeed * dt));
    position = transform->Position();

    currentDistanceVector = position - point.Position();
    currentDistanceVector.y = 0;
    float lookAhead = walkForwardSpeed * detectAdvanceTime;
    // Far from the point, the higher of the ground underfoot and the ground ahead wins, so the
    // figure starts rising before it meets a step. With the defaults the look-ahead is 1 x 0.5 =
    // 0.5 units; within that, the point's own ground is used instead.
    if (currentDistanceVector.Magnitude() > lookAhead) {
        newTargetPosition = GetGroundPosition(position);
        forwardTargetPoisiton = GetGroundPosition(position + transform->Forward() * lookAhead);
        if (forwardTargetPoisiton.y > newTargetPosition.y) newTargetPosition.y = forwardTargetPoisiton.y;
    } else {
        newTargetPosition = GetGroundPosition(point.Position());
    }
    float step = 2 * walkUpSpeed * dt;
    // A height error within 0.05 x walkUpSpeed, 0.025 by default, is left alone so that the figure
    // does not tremble. At 0.02 seconds a frame the default correction is 0.02 units.
    if (position.y > newTargetPosition.y + 0.05f * walkUpSpeed)
        transform->SetPosition(position - transform->Up() * step);
    else if (position.y < newTargetPosition.y - 0.05f * walkUpSpeed)
        transform->SetPosition(position + transform->Up() * step);

    engine::Vector3 flat = point.Position() - transform->Position();
    flat.y = 0;
    if (flat.Magnitude() < kArriveDistance) Arrive();
}

void DancePeople::Arrive() {
    ++nowPoint;
    int count = static_cast<int>(walkPoints.size());
    if (isGetOn) {
        // On a path of four points, the third arrival makes nowPoint 3 and starts the uphill walk
        // for the last leg; the fourth makes it 4 and hides the figure.
        if (nowPoint == count - 1) CrossFade("UphillWalk", 0.5f);
        if (nowPoint == count) {
            walkToTarget = false;
            gameObject->SetActive(false);
        }
        return;
    }
    if (nowPoint != count) return;
    // Update has checked the index before calling, so the list holds at least one entry here.
    engine::Transform* last = walkPoints.back().Get();
    engine::Tweens::Move(transform, newTargetPosition, kSettleSeconds).SetUpdate(true);
    if (last) engine::Tweens::Rotate(transform, last->EulerAngles(), kSettleSeconds).SetUpdate(true);
    CrossFade("IdleStand", 0.1f);
    walkToTarget = false;
    isOver = true;
}
