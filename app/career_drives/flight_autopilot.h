#pragma once

namespace engine {
class GameObject;
}

// Flies the player's plane of a career landing level through the flight axes, as a pilot at the
// stick would: full throttle down the airstrip, a climb to a cruising height, then a glide with the
// throttle back so that it comes down into the landing zone ahead. One call a frame.
class FlightAutopilot {
public:
    struct Controls {
        float throttle = 0;  // axis "Vertical_Speed"
        float pitch = 0;     // axis "Vertical_Pitch": negative raises the nose
        float roll = 0;      // axis "Horizontal_Roll"
        bool operator==(const Controls&) const = default;
    };

    // The controls for this frame, rounded to the steps a recorded script holds; none (all 0) when
    // the player's vehicle is no plane or there is no landing zone to fly to.
    Controls Next();
    // The player's vehicle when it is a plane under control.
    static engine::GameObject* Plane();

private:
    bool airborne_ = false;  // has climbed off the strip
};
