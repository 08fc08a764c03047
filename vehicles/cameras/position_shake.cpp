/*
 * Runs a tween from 0 to 1 whose setter places the transform at its starting local position plus a
 * shrinking offset. The getter and setter share their state through shared pointers, which keep it
 * alive after Shake returns.
 */
#include "vehicles/cameras/position_shake.h"

#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

namespace {
// `lastJolt` starts at -1 so that the first step, jolt 0, already picks a new direction.
struct ShakeState {
    engine::Vector3 origin;
    engine::Vector3 direction{1, 0, 0};
    int lastJolt = -1;
};
}  // namespace

engine::Tweener PositionShake::Shake(engine::Transform* transform, float duration, float strength, int vibrato,
                                     float randomness, bool snapping) {
    if (!transform) {
        engine::Log::Warning("PositionShake: no transform to shake");
        return {};
    }
    auto state = std::make_shared<ShakeState>();
    // The rest position is captured once; a shake started during another would take a displaced
    // one.
    state->origin = transform->LocalPosition();
    const int jolts = vibrato < 1 ? 1 : vibrato;
    engine::Ref<engine::Transform> shaken(transform);
    auto progress = std::make_shared<float>(0.0f);
    auto tweener = engine::Tweens::To(
        [progress] { return *progress; },
        [progress, state, shaken, jolts, strength, randomness, snapping](float t) {
            *progress = t;
            // The transform may be destroyed while the tween runs.
            if (!shaken) return;
            if (t >= 1) {
                // The end restores the exact start position, whatever the last offset was.
                shaken->SetLocalPosition(state->origin);
                return;
            }
            // With 10 jolts, progress 0.35 falls in jolt 3; the direction holds until the number
            // changes.
            int jolt = static_cast<int>(t * static_cast<float>(jolts));
            if (jolt != state->lastJolt) {
                state->lastJolt = jolt;
                // Each jolt swings roughly opposite to the previous one, bent by the randomness.
                float yaw = 180 + engine::Random::Range(-randomness, randomness);
                float pitch = engine::Random::Range(-randomness, randomness);
                state->direction = engine::Quaternion::Euler(pitch, yaw, 0) * state->direction;
            }
            // Strength 2 at progress 0.25 gives an offset of length 1.5.
            engine::Vector3 offset = state->direction * (strength * (1 - t));
            if (snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
            shaken->SetLocalPosition(state->origin + offset);
        },
        1.0f, duration);
    tweener.SetEase(engine::Ease::Linear).SetTarget(transform);
    return tweener;
}
