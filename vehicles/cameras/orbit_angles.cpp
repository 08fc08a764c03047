/*
 * Holds the stateless angle arithmetic; callers own both angle vectors.
 */
#include "vehicles/cameras/orbit_angles.h"

#include "engine/math/mathf.h"

void OrbitAngles::Step(engine::Vector3& angle, engine::Vector3& nowAngle, float turnX, float turnY, float speed,
                       float dt, bool autoTurn, float maxPitch) {
    angle.y += turnX * speed * dt;
    if (autoTurn) angle.y -= kAutoTurnSpeed * dt;
    angle.x = engine::Mathf::Clamp(angle.x - turnY * speed * dt, kMinPitch, maxPitch);
    // At 0.02 seconds a frame this closes a tenth of the gap.
    nowAngle = engine::Vector3::Lerp(nowAngle, angle, 5 * dt);
}

float OrbitAngles::ScreenSpeed(float speed, int screenWidth) {
    // Width 2560 halves the speed; widths below 1 count as 1 to avoid dividing by zero.
    return speed * 1280.0f / static_cast<float>(screenWidth < 1 ? 1 : screenWidth);
}
