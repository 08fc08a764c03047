/*
 * Tilts each control surface away from its rest rotation according to the pilot inputs. Start
 * records the rest rotations, and Update asks Deflection for each surface's tilt and eases the
 * transform toward it. Start has to run first, because the goals are built on the recorded
 * rotations.
 */
#include "vehicles/aircraft/airplane_control_surface_animator.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"

ENGINE_REGISTER(AirplaneControlSurfaceAnimator)
void AirplaneControlSurfaceAnimator::Reflect(engine::TypeBuilder<AirplaneControlSurfaceAnimator>& t) {
    t.Field("m_Smoothing", &AirplaneControlSurfaceAnimator::m_Smoothing)
        .Field("m_ControlSurfaces", &AirplaneControlSurfaceAnimator::m_ControlSurfaces);
}

void AirplaneControlSurfaceAnimator::ControlSurface::Reflect(engine::RecordBuilder<ControlSurface>& r) {
    r.Field("transform", &ControlSurface::transform).Field("amount", &ControlSurface::amount).Field("type", &ControlSurface::type);
}

void AirplaneControlSurfaceAnimator::Start() {
    m_Plane = GetComponent<AirCraftController>();
    // Recorded once, so that each frame's goal starts from rest and deflections do not add up.
    for (ControlSurface& surface : m_ControlSurfaces)
        if (surface.transform) surface.originalLocalRotation = surface.transform->LocalRotation();
}

// Dereferences m_Plane, so the caller must check it first, as Update does.
engine::Quaternion AirplaneControlSurfaceAnimator::Deflection(const ControlSurface& surface) const {
    using Type = ControlSurface::Type;
    const AirCraftController& plane = *m_Plane;
    switch (surface.type) {
        case Type::Aileron: return engine::Quaternion::Euler(surface.amount * plane.RollInput(), 0, 0);
        case Type::Elevator: return engine::Quaternion::Euler(-surface.amount * plane.PitchInput(), 0, 0);
        case Type::Rudder: return engine::Quaternion::Euler(0, surface.amount * plane.YawInput(), 0);
        case Type::RuddervatorNegative:
            // Yaw moves both ruddervators the same way and pitch moves them apart: amount 20, yaw
            // 0.5 and pitch 0.25 give 5 here and 15 for the positive one.
            return engine::Quaternion::Euler(0, 0, surface.amount * (plane.YawInput() - plane.PitchInput()));
        case Type::RuddervatorPositive:
            return engine::Quaternion::Euler(0, 0, surface.amount * (plane.YawInput() + plane.PitchInput()));
    }
    // Reached only by a type value outside the enum; the surface then stays at rest.
    return engine::Quaternion::Identity();
}

void AirplaneControlSurfaceAnimator::Update() {
    if (!m_Plane) return;
    // The share of the remaining turn made this frame: 5 * 0.02 s is a tenth.
    float t = m_Smoothing * engine::Time::deltaTime;
    for (ControlSurface& surface : m_ControlSurfaces) {
        if (!surface.transform) continue;
        engine::Quaternion goal = surface.originalLocalRotation * Deflection(surface);
        surface.transform->SetLocalRotation(engine::Quaternion::Slerp(surface.transform->LocalRotation(), goal, t));
    }
}
