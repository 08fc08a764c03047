#pragma once
#include <string>

#include "engine/math/vector.h"

class MissionNode;
namespace engine {
class GameObject;
}

// Drives the player's truck of a career level along its chain of targets through the driving
// axes, as a player at the pedals and wheel would: toward a staging point behind each bay, down the
// bay's axis, slowing to a stop in it and holding the brake until the bay is done (reversing into a
// bay that lies behind the truck); through each gate along its axis. One call a frame.
class CareerAutopilot {
public:
    struct Controls {
        float throttle = 0;  // axis "Vertical": forward positive, reverse negative
        float steer = 0;     // axis "Horizontal"
        float brake = 0;     // axis "Jump"
        bool operator==(const Controls&) const = default;
    };

    // The controls for this frame, rounded to the steps a recorded script holds. None (all 0) when
    // the level has no running target or no truck.
    Controls Next();
    // The running step that waits for the vehicle (a bay or a gate), or none.
    static MissionNode* RunningTarget();

private:
    struct Goal {
        engine::Vector3 point;    // the bay's centre or the gate's
        engine::Vector3 heading;  // the bay's or gate's forward, on the ground
        bool stop = false;        // a bay: come to rest on the point
    };
    static bool GoalOf(MissionNode* step, Goal& goal);
    Controls Drive(engine::GameObject* truck, const Goal& goal) const;
};
