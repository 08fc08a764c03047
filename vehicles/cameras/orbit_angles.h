#pragma once
#include "engine/math/vector.h"

// The goal and shown angles of a touch-turned view, shared by the touch orbit controllers.
struct OrbitAngles {
    // Degrees per second of the slow automatic turn.
    static constexpr float kAutoTurnSpeed = 3;
    static constexpr float kMinPitch = 2;

    // One frame: the axes turn the goal (yaw by `turnX`, pitch against `turnY`, pitch kept in
    // [2, maxPitch]), the automatic turn runs when asked, and the shown angles ease towards the goal.
    static void Step(engine::Vector3& angle, engine::Vector3& nowAngle, float turnX, float turnY, float speed,
                     float dt, bool autoTurn, float maxPitch);
    // `speed` scaled so a drag across the screen turns alike on every screen width.
    static float ScreenSpeed(float speed, int screenWidth);
};
