#include "app/crane_tasks/crane_autopilot.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/ui/ui_tween.h"
#include "levels/cargo/cargo_box.h"
#include "levels/cargo/container_area.h"
#include "levels/crane/crane_mode.h"
#include "progress/freemode_panel_w.h"
#include "vehicles/machines/crane_truck_machine_ctrl.h"
#include "vehicles/machines/disc_control.h"
#include "vehicles/user_vehicles.h"

namespace {

using engine::Vector3;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// Heading of a world direction in the frame the slewing body turns in, -180 to 180 degrees.
float LocalYaw(const CraneControl* crane, Vector3 direction) {
    engine::Transform* frame = crane->body->transform->Parent();
    Vector3 local = frame ? frame->InverseTransformDirection(direction) : direction;
    return std::atan2(local.x, local.z) * 57.29578f;
}

// A stick value rounded to quarter steps, never rounded to rest while `value` asks for motion.
float Quarter(float value) {
    float clamped = engine::Mathf::Clamp(value, -1.0f, 1.0f);
    float rounded = std::round(clamped * 4) / 4;
    if (rounded == 0 && clamped != 0) rounded = clamped > 0 ? 0.25f : -0.25f;
    return rounded;
}

bool TweenShown(const std::string& name) {
    for (auto& tween : UITween::totalTweenList())
        if (tween && tween->tweenName == name && tween->isShow) return true;
    return false;
}

constexpr double kSettle = 0.8;     // the spreader swings to rest under the tip
constexpr double kLift = 1.2;       // hook up while the swing starts: just off the ground
constexpr float kCarryReach = 1.0f; // metres from the turret: the arm drawn fully in
constexpr double kTurn = 6.0;       // the spreader turns the container to the slot's heading
constexpr double kClear = 1.5;      // hook up out of the set container
constexpr double kPhaseLimit = 25;  // a phase that never ends gives the task up

}  // namespace

CraneControl* CraneAutopilot::Crane() {
    UserVehicles* registry = UserVehicles::Existing();
    engine::GameObject* vehicle = registry ? registry->nowUserCar.Get() : nullptr;
    auto* truck = vehicle ? vehicle->GetComponent<CraneTruckMachineCtrl>() : nullptr;
    return truck ? truck->craneControl.Get() : nullptr;
}

ContainerArea* CraneAutopilot::ShownSlot() {
    auto* mode = engine::FindObjectOfType<CraneMode>();
    if (!mode) return nullptr;
    for (ContainerArea* area : mode->GetComponentsInChildren<ContainerArea>())
        if (area->isEmpty) return area;
    return nullptr;
}

CargoBox* CraneAutopilot::NearestLooseBox(Vector3 to) {
    engine::GameObject* cargo = engine::GameObject::Find("Cargo");
    if (!cargo) return nullptr;
    CargoBox* best = nullptr;
    for (CargoBox* loose : cargo->GetComponentsInChildren<CargoBox>())
        if (!best || Vector3::Distance(loose->transform->Position(), to) < Vector3::Distance(best->transform->Position(), to))
            best = loose;
    return best;
}

bool CraneAutopilot::Aim(CraneControl* crane, Vector3 target, Controls& controls, float carryReach) {
    Vector3 turret = crane->body->transform->Position();
    Vector3 arm = Flat(crane->discArmConnectTarget->Position() - turret);
    Vector3 wanted = Flat(target - turret);
    // The slewing ring stops half a turn either way from straight ahead, so the turn is measured
    // in the crane's own frame and never taken across its stop.
    float angle = LocalYaw(crane, wanted) - LocalYaw(crane, arm);
    float reach = wanted.Magnitude() - arm.Magnitude();
    bool aimed = std::fabs(angle) < 1.0f && std::fabs(reach) < 0.15f;
    controls.slew = aimed || std::fabs(angle) < 1.0f ? 0 : Quarter(angle / 8);
    controls.arm = aimed || std::fabs(angle) > 8 || std::fabs(reach) < 0.15f ? 0 : Quarter(reach * 2);
    // Far off the heading, the load is drawn in close to the crane while it swings.
    if (carryReach > 0 && std::fabs(angle) > 8) {
        float in = carryReach - arm.Magnitude();
        controls.arm = std::fabs(in) < 0.15f ? 0 : Quarter(in * 2);
    }
    return aimed;
}

void CraneAutopilot::Enter(Phase phase) {
    phase_ = phase;
    inPhase_ = 0;
    settled_ = 0;
}

const char* CraneAutopilot::PhaseName() const {
    static const char* const kNames[] = {"wait task", "unfold", "to box", "lower to box", "to slot",
                                         "turn", "lower to slot", "clear", "wait reward", "done"};
    return kNames[static_cast<int>(phase_)];
}

CraneAutopilot::Controls CraneAutopilot::Next(double frameSeconds, std::string& tap) {
    Controls controls;
    inPhase_ += frameSeconds;
    CraneControl* crane = Crane();
    DiscControl* disc = crane ? crane->disc.Get() : nullptr;
    if (!disc && phase_ != Phase::WaitReward && phase_ != Phase::Done) return controls;
    auto* mode = engine::FindObjectOfType<CraneMode>();
    switch (phase_) {
        case Phase::WaitTask:
            if (mode && mode->startCheck && inPhase_ > 1.0) {
                tap = kSwitch;
                Enter(Phase::Unfold);
            }
            break;
        case Phase::Unfold:
            if (crane->inOpenState && inPhase_ > 4.0) Enter(Phase::ToBox);
            break;
        case Phase::ToBox: {
            ContainerArea* slot = ShownSlot();
            CargoBox* box = slot ? NearestLooseBox(slot->transform->Position()) : nullptr;
            if (!box) {
                Enter(Phase::WaitReward);
                break;
            }
            target_ = box->transform->Position();
            if (Aim(crane, target_, controls)) settled_ += frameSeconds;
            if (settled_ >= kSettle) Enter(Phase::LowerToBox);
            break;
        }
        case Phase::LowerToBox:
            controls.cord = -1;
            if (disc->CurrentCargo()) {
                controls.cord = 0;
                Enter(Phase::ToSlot);
            }
            break;
        case Phase::ToSlot: {
            // As a player works a hooked container: swings away at once while the hook takes it
            // just off the ground, then draws the arm in, which lowers it onto the ground again,
            // and carries it that low and close in round to the slot's heading.
            const bool hauling = inPhase_ < kLift;
            controls.cord = hauling ? 1.0f : 0.0f;
            ContainerArea* slot = ShownSlot();
            if (!slot) break;
            target_ = slot->transform->Position();
            if (Aim(crane, target_, controls, hauling ? 0.0f : kCarryReach)) settled_ += frameSeconds;
            if (hauling) controls.arm = 0;
            // Settled under the tip, and the hook done hauling in.
            if (settled_ >= kSettle && !hauling) Enter(Phase::Turn);
            break;
        }
        case Phase::Turn:
            if (inPhase_ >= kTurn) Enter(Phase::LowerToSlot);
            break;
        case Phase::LowerToSlot:
            controls.cord = -1;
            if (!disc->CurrentCargo()) {
                controls.cord = 0;
                Enter(Phase::Clear);
            }
            break;
        case Phase::Clear:
            controls.cord = 1;
            if (inPhase_ >= kClear) {
                controls.cord = 0;
                Enter(ShownSlot() ? Phase::ToBox : Phase::WaitReward);
            }
            break;
        case Phase::WaitReward:
            // The reward screen pays out a while after NEXT TASK shows; the press comes after that.
            if (!TweenShown("TaskButton")) settled_ = 0;
            else settled_ += frameSeconds;
            if (settled_ >= FreemodePanelW::kPayOutDelay + 2) {
                tap = kNextTask;
                Enter(Phase::Done);
            }
            return controls;
        case Phase::Done: return controls;
    }
    if (inPhase_ > kPhaseLimit && phase_ != Phase::WaitTask) Enter(Phase::Done);
    return controls;
}
