#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

// Which part of a transform a curve drives (local space).
enum class ClipProperty { Position = 0, Rotation = 1, Scale = 2 };

// A keyframed clip of local transforms. Each curve drives one property of the child at `path`
// (relative to the animated object; empty is the object itself) and interpolates linearly between
// its keys (rotations along the shorter arc). Content: Resources/PATH.anim.json, described in
// content/README.md.
class AnimationClip : public Object {
public:
    struct Key {
        float time = 0;
        Vector3 value;        // position or scale
        Quaternion rotation;  // rotation keys, read from Euler degrees
    };
    struct Curve {
        std::string path;
        ClipProperty property = ClipProperty::Position;
        std::vector<Key> keys;  // sorted by time, at least one
    };

    float length = 1;  // seconds; a looping clip wraps at its length
    bool loop = true;  // false holds the last pose
    std::vector<Curve> curves;

    // Clip time for a play time: wrapped when looping, clamped otherwise.
    float WrapTime(float playSeconds) const;
    static Vector3 SampleVector(const Curve& curve, float clipSeconds);
    static Quaternion SampleRotation(const Curve& curve, float clipSeconds);
};

}  // namespace engine
