/*
 * Keeps a raised or lowered gear state from altitude and vertical speed and passes it to the
 * animator every frame. Between the two thresholds the state holds, and since raising needs a
 * climb and lowering a descent, it cannot flip twice in one frame.
 */
#include "vehicles/aircraft/air_landing_gear.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"

ENGINE_REGISTER(AirLandingGear)
void AirLandingGear::Reflect(engine::TypeBuilder<AirLandingGear>& t) {
    t.Field("raiseAtAltitude", &AirLandingGear::raiseAtAltitude)
        .Field("lowerAtAltitude", &AirLandingGear::lowerAtAltitude)
        .Field("m_State", &AirLandingGear::m_State)
        .Field("m_Animator", &AirLandingGear::m_Animator)
        .Method("PlaneWheelLowed", &AirLandingGear::PlaneWheelLowed);
}

void AirLandingGear::Start() {
    // An animator assigned beforehand takes precedence over the object's own.
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    m_Plane = GetComponent<AirCraftController>();
    m_Rigidbody = GetComponent<engine::Rigidbody>();
    NotificationCenter::DefaultCenter()->AddObserver(this, "PlaneWheelLowed");
}

void AirLandingGear::RaiseRule() {
    if (m_State == GearState::Lowered && m_Plane->Altitude() > raiseAtAltitude && m_Rigidbody->Velocity().y > 0)
        m_State = GearState::Raised;
}

void AirLandingGear::LowerRule() {
    if (m_State == GearState::Raised && m_Plane->Altitude() < lowerAtAltitude && m_Rigidbody->Velocity().y < 0)
        m_State = GearState::Lowered;
}

void AirLandingGear::Apply() {
    // The enum's numeric value reaches the animator, so renumbering GearState would change what
    // the animator receives.
    if (m_Animator) m_Animator->SetInteger("GearState", static_cast<int>(m_State));
}

void AirLandingGear::Update() {
    if (!m_Plane || !m_Rigidbody) return;
    RaiseRule();
    LowerRule();
    Apply();
}

// The notification applies the lowering rule at once, with its height and descent conditions
// intact, and never raises the gear.
void AirLandingGear::PlaneWheelLowed() {
    if (!m_Plane || !m_Rigidbody) return;
    LowerRule();
    Apply();
}
