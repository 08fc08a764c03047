/*
 * Start sizes the balloon, picks its first destination and launches a routine that keeps it facing
 * along the line from the target. Update moves it separately, and only when useAutoMove is set.
 */
#include "levels/props/hotair_balloon_auto_move.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"

ENGINE_REGISTER(HotairBalloonAutoMove)
void HotairBalloonAutoMove::Reflect(engine::TypeBuilder<HotairBalloonAutoMove>& t) {
    t.Field("requireMainCamera", &HotairBalloonAutoMove::requireMainCamera)
        .Field("targetForward", &HotairBalloonAutoMove::targetForward)
        .Field("direction", &HotairBalloonAutoMove::direction)
        .Field("target", &HotairBalloonAutoMove::target)
        .Field("current", &HotairBalloonAutoMove::current)
        .Field("useAutoMove", &HotairBalloonAutoMove::useAutoMove)
        .Field("dest", &HotairBalloonAutoMove::dest)
        .Field("moveSpeed", &HotairBalloonAutoMove::moveSpeed)
        .Field("bolloonPositions", &HotairBalloonAutoMove::bolloonPositions)
        .Field("minScale", &HotairBalloonAutoMove::minScale)
        .Field("maxScale", &HotairBalloonAutoMove::maxScale);
}

void HotairBalloonAutoMove::Start() {
    // The local x scale is the base for all three axes: with x at 2 and the default limits, the
    // result lies between 1 and 6.
    float scale = engine::Random::Range(minScale, maxScale) * transform->LocalScale().x;
    transform->SetLocalScale({scale, scale, scale});
    if (requireMainCamera) {
        if (engine::Camera* camera = engine::Camera::Main()) target = camera->transform;
    }
    // Both current and target must be set before FaceTarget starts, since its loop ends at once
    // without a target and is not started again.
    current = transform;
    dest = GetRandomPosition();
    StartCoroutine(FaceTarget());
}

engine::Routine HotairBalloonAutoMove::FaceTarget() {
    while (target) {
        targetForward = transform->Position() - target->Position();
        // Dropping the height keeps the balloon upright. A direction of 1 faces away from the
        // target and -1 towards it.
        targetForward.y = 0;
        targetForward = targetForward * static_cast<float>(direction);
        // Straight above or below the target the flat vector is almost zero and gives no heading,
        // so the old one is kept.
        if (current && targetForward.Magnitude() > 1e-4f) current->SetForward(targetForward);
        co_await engine::WaitForSeconds{0.1f};
    }
}

void HotairBalloonAutoMove::Update() {
    if (!useAutoMove) return;
    engine::Vector3 position = transform->Position();
    // Within 5 units counts as arrived; if the same waypoint is drawn again, the balloon waits and
    // draws once more next frame.
    if (engine::Vector3::Distance(position, dest) < 5) {
        dest = GetRandomPosition();
        return;
    }
    transform->SetPosition(engine::Vector3::MoveTowards(position, dest, moveSpeed * engine::Time::deltaTime));
}

engine::Vector3 HotairBalloonAutoMove::GetRandomPosition() const {
    // Returning its own position leaves the balloon in place, as the destination is then already
    // reached.
    if (bolloonPositions.empty()) return transform->Position();
    const auto& pick = bolloonPositions[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(bolloonPositions.size())))];
    return pick ? pick->Position() : transform->Position();
}
