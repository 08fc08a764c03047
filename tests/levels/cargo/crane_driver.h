#pragma once
// Works a crane truck's sticks as a player would watching the spreader: slew and telescope until
// the arm tip is over a point, pay the cord out or in. Shared by the machine scene and the crane
// mode tests; `step` advances the scene one frame of `kStep` seconds.
#include <cmath>
#include <functional>

#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "vehicles/machines/crane_control.h"

class CraneDriver {
public:
    static constexpr double kStep = 0.02;
    static constexpr const char* kSlew = "CraneHorizontal";
    static constexpr const char* kBoom = "CraneArmVertical";
    static constexpr const char* kArm = "CraneStretchVertical";
    static constexpr const char* kCord = "CraneCordVertical";

    CraneDriver(CraneControl* crane, std::function<void(int)> step) : crane_(crane), step_(std::move(step)) {}

    static void Hold(const char* axis, float value) { engine::Input::SetAxisOverride(axis, value); }
    static void ReleaseAll() {
        for (const char* axis : {kSlew, kBoom, kArm, kCord}) engine::Input::ClearAxisOverride(axis);
    }
    void Run(double seconds) { step_(static_cast<int>(std::lround(seconds / kStep))); }

    engine::Vector3 Turret() const { return crane_->body->transform->Position(); }
    // Heading of a world direction in the frame the slewing body turns in, -180 to 180 degrees.
    float LocalYaw(engine::Vector3 direction) const {
        engine::Transform* frame = crane_->body->transform->Parent();
        engine::Vector3 local = frame ? frame->InverseTransformDirection(direction) : direction;
        return std::atan2(local.x, local.z) * 57.29578f;
    }
    static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

    // Until the arm tip is over `target`; false when it never gets there.
    bool AimOver(engine::Vector3 target, double maxSeconds = 20) {
        for (int frame = 0; frame < maxSeconds / kStep; ++frame) {
            engine::Vector3 arm = Flat(crane_->discArmConnectTarget->Position() - Turret());
            engine::Vector3 wanted = Flat(target - Turret());
            // The slewing ring stops half a turn either way from straight ahead, so the turn is
            // measured in the crane's own frame and never taken across its stop.
            float angle = LocalYaw(wanted) - LocalYaw(arm);
            float reach = wanted.Magnitude() - arm.Magnitude();
            bool aimed = std::fabs(angle) < 1.0f && std::fabs(reach) < 0.15f;
            Hold(kSlew, aimed ? 0 : engine::Mathf::Clamp(angle / 8, -1.0f, 1.0f));
            Hold(kArm, aimed || std::fabs(angle) > 8 ? 0 : engine::Mathf::Clamp(reach * 2, -1.0f, 1.0f));
            if (aimed) {
                Run(0.8);  // the spreader settles under the tip
                return true;
            }
            step_(1);
        }
        Hold(kSlew, 0);
        Hold(kArm, 0);
        return false;
    }
    // Pays the cord out until `done` holds (or the time runs out), then stops the stick.
    template <typename Done>
    bool LowerUntil(Done done, double maxSeconds = 12) {
        Hold(kCord, -1);
        for (int frame = 0; frame < maxSeconds / kStep && !done(); ++frame) step_(1);
        Hold(kCord, 0);
        return done();
    }
    void Raise(double seconds) {
        Hold(kCord, 1);
        Run(seconds);
        Hold(kCord, 0);
    }

private:
    CraneControl* crane_;
    std::function<void(int)> step_;
};
