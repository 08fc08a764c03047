/*
 * Keeps the view as two angles, X for yaw and Y for pitch, and rebuilds the rotation from them
 * after each input.
 */
#include "vehicles/cameras/camera_rotation.h"

#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/ui/pointer_event_data.h"

ENGINE_REGISTER(CameraRotation)
void CameraRotation::Reflect(engine::TypeBuilder<CameraRotation>& t) {
    t.Field("X", &CameraRotation::X)
        .Field("Y", &CameraRotation::Y)
        .Field("Speed", &CameraRotation::Speed)
        .Field("MaxY", &CameraRotation::MaxY)
        .Field("MinY", &CameraRotation::MinY);
}

void CameraRotation::Start() { ApplyRotation(); }

void CameraRotation::OnDrag(engine::PointerEventData& eventData) {
    // Adding 360 before the remainder keeps small backward turns positive: X 10 with a drag of
    // -100 at speed 0.2 gives 350, not -10.
    X = std::fmod(X + Speed * eventData.delta.x + 360.0f, 360.0f);
    Y = engine::Mathf::Clamp(Y + Speed * eventData.delta.y, MinY, MaxY);
    ApplyRotation();
}

void CameraRotation::OnScroll(engine::PointerEventData& eventData) {
    // One scroll step up enlarges the scale by about 1 percent, one down shrinks it by 1 percent.
    transform->SetLocalScale(transform->LocalScale() * std::pow(0.99f, -eventData.scrollDelta.y));
    ApplyRotation();
}

void CameraRotation::ApplyRotation() {
    // Yaw stands on the left so that it turns about the world up after the pitch, which keeps the
    // view free of roll.
    transform->SetRotation(engine::Quaternion::AngleAxis(X, engine::Vector3::Up()) *
                           engine::Quaternion::AngleAxis(Y, engine::Vector3::Right()));
}
