#pragma once
// The critically damped spring behind every SmoothDamp, written once for floats and vectors.
#include <cmath>

namespace engine::detail {

// `dot` is the inner product of V (plain multiplication for floats).
template <class V, class Dot>
V SmoothDamp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime, Dot dot) {
    // A paused frame, or a clock gone backwards, moves nothing and keeps the velocity for later.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap and close approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    V change = current - target;
    const V originalTarget = target;
    const float maxChange = std::fmax(0.0f, maxSpeed) * smoothTime;
    const float changeSqr = dot(change, change);
    if (changeSqr > maxChange * maxChange) change = change * (maxChange / std::sqrt(changeSqr));
    target = current - change;

    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;

    // Never pass the target: stop on it instead.
    if (dot(originalTarget - current, output - originalTarget) > 0) {
        output = originalTarget;
        velocity = V{};
    }
    return output;
}

}  // namespace engine::detail
