#pragma once
#include <cstddef>
#include <vector>

#include "engine/math/vector.h"

namespace engine {
class GameObject;
}

// Drives the player's vehicle of a mode through the axes, as a player would: the ring runs' small
// car round the city's outer loop and plane from ring to ring, the truck mode's truck back to its
// trailer and on to the depot. One call a frame; the controls come rounded to the steps a
// recorded script holds.
class ModeAutopilot {
public:
    struct CarControls {
        float throttle = 0;  // axis "Vertical"
        float steer = 0;     // axis "Horizontal"
        float brake = 0;     // axis "Jump"
    };
    struct FlightControls {
        float throttle = 0;  // axis "Vertical_Speed"
        float pitch = 0;     // axis "Vertical_Pitch": negative raises the nose
        float roll = 0;      // axis "Horizontal_Roll"
    };

    // The small car along the outer loop of the level's traffic roads; the plane at the next ring.
    CarControls Drive();
    FlightControls Fly();
    // Straight back to the first trailer's hitch bay, then on to the depot's bay, stopping in each.
    CarControls Haul();

    static engine::GameObject* Vehicle();
    // The checkpoint ring the run waits for, or none.
    static engine::GameObject* NextRing();

private:
    void ReadLoop();
    engine::Vector3 LookAhead(engine::Vector3 from, float distance);

    std::vector<engine::Vector3> loop_;  // the player's lane, closed
    std::size_t nearest_ = 0;
};
