#pragma once
#include <string>

#include "engine/math/vector.h"

class CraneControl;
class ContainerArea;
class CargoBox;

// Works the crane of a construction-crane task through the crane sticks, as a player watching the
// spreader would: waits for the task, presses the crane switch, then for each target slot in turn
// swings and reaches over the nearest loose container, lowers the hook until it takes it, swings
// it toward the slot at once, low, with the arm drawn in, reaches out over the slot, waits while
// the spreader turns it to the slot's heading and lowers it into the slot. Once the task is won it
// presses NEXT TASK on the reward screen. One call a frame; the stick values are rounded to the
// steps a recorded script holds.
class CraneAutopilot {
public:
    struct Controls {
        float slew = 0;  // axis "CraneHorizontal"
        float arm = 0;   // axis "CraneStretchVertical"
        float cord = 0;  // axis "CraneCordVertical": up hauls in
        bool operator==(const Controls&) const = default;
    };
    static constexpr const char* kSwitch = "CraneDashboard(Clone)/ChangeControl";
    static constexpr const char* kNextTask = "LevelHUD/TaskButton";

    // This frame's sticks; `tap` becomes the path of a button to press this frame, or stays empty.
    Controls Next(double frameSeconds, std::string& tap);
    // The task was won and NEXT TASK pressed.
    bool Done() const { return phase_ == Phase::Done; }
    // The phase's name, for traces.
    const char* PhaseName() const;

private:
    enum class Phase { WaitTask, Unfold, ToBox, LowerToBox, ToSlot, Turn, LowerToSlot, Clear, WaitReward, Done };
    static CraneControl* Crane();
    // The slot the task shows now (empty), or none.
    static ContainerArea* ShownSlot();
    // The loose container nearest `to`, or none.
    static CargoBox* NearestLooseBox(engine::Vector3 to);
    // Sticks toward the arm tip over `target`; true once it is there.
    // With a `carryReach`, the arm draws in to it while the turn toward the target is long.
    static bool Aim(CraneControl* crane, engine::Vector3 target, Controls& controls, float carryReach = 0);
    void Enter(Phase phase);

    Phase phase_ = Phase::WaitTask;
    double inPhase_ = 0;  // seconds in the current phase
    double settled_ = 0;  // seconds aimed in a row
    engine::Vector3 target_;
};
