#pragma once
#include "engine/core/reflection.h"

namespace engine {

// Angle range of a hinge, in degrees.
struct JointLimits {
    float min = 0;
    float max = 0;
    static void Reflect(RecordBuilder<JointLimits>& r) {
        r.Field("min", &JointLimits::min).Field("max", &JointLimits::max);
    }
};

// A hinge motor: the speed it drives at (degrees per second) with at most `force` (N m).
struct JointMotor {
    float targetVelocity = 0;
    float force = 0;
    static void Reflect(RecordBuilder<JointMotor>& r) {
        r.Field("targetVelocity", &JointMotor::targetVelocity).Field("force", &JointMotor::force);
    }
};

// A spring towards `targetPosition` (degrees on a hinge; a fraction of the travel on a wheel).
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
    static void Reflect(RecordBuilder<JointSpring>& r) {
        r.Field("spring", &JointSpring::spring)
            .Field("damper", &JointSpring::damper)
            .Field("targetPosition", &JointSpring::targetPosition);
    }
};

// One limit: metres for linear axes, degrees for angular ones.
struct SoftJointLimit {
    float limit = 0;
    static void Reflect(RecordBuilder<SoftJointLimit>& r) { r.Field("limit", &SoftJointLimit::limit); }
};

}  // namespace engine
