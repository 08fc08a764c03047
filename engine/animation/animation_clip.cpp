/*
 * Turns a play time into a pose: WrapTime maps it into the clip, then the samplers blend the two
 * keys that Find picks around it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The two keys around `t` and the blend between them.
struct Segment {
    const AnimationClip::Key* a;
    const AnimationClip::Key* b;
    float blend;
};

Segment Find(const AnimationClip::Curve& curve, float t) {
    const auto& keys = curve.keys;
    // Before the first key or after the last, the end key is held with no blend. Both reads need
    // at least one key.
    if (t <= keys.front().time) return {&keys.front(), &keys.front(), 0};
    if (t >= keys.back().time) return {&keys.back(), &keys.back(), 0};
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float value, const AnimationClip::Key& key) { return value < key.time; });
    auto previous = next - 1;
    float span = next->time - previous->time;
    return {&*previous, &*next, span > 0 ? (t - previous->time) / span : 0};
}

}  // namespace

float AnimationClip::WrapTime(float playSeconds) const {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(playSeconds, 0.0f, length);
    // fmod keeps the sign of its input, so a negative time is lifted by one length: with length 2,
    // -0.5 becomes 1.5.
    float t = std::fmod(playSeconds, length);
    return t < 0 ? t + length : t;
}

Vector3 AnimationClip::SampleVector(const Curve& curve, float clipSeconds) {
    Segment s = Find(curve, clipSeconds);
    return Vector3::Lerp(s.a->value, s.b->value, s.blend);
}

Quaternion AnimationClip::SampleRotation(const Curve& curve, float clipSeconds) {
    Segment s = Find(curve, clipSeconds);
    return Quaternion::Slerp(s.a->rotation, s.b->rotation, s.blend);
}

}  // namespace engine
