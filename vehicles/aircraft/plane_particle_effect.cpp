/*
 * Scales a particle system's lifetime, size and colour with the plane's throttle. Start finds the
 * plane and stores the configured values, and Update blends from them each frame.
 */
#include "vehicles/aircraft/plane_particle_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

ENGINE_REGISTER(PlaneParticleEffect)
void PlaneParticleEffect::Reflect(engine::TypeBuilder<PlaneParticleEffect>& t) {
    t.Field("minColour", &PlaneParticleEffect::minColour);
}

void PlaneParticleEffect::Start() {
    m_System = GetComponent<engine::ParticleSystem>();
    // Climbs from this object through its parents and stops at the nearest flight controller.
    for (engine::Transform* at = transform; at && !m_Jet; at = at->Parent())
        m_Jet = at->gameObject->GetComponent<AirCraftController>();
    if (!m_Jet) {
        engine::Log::Error(" AeroplaneContoller not found in object hierarchy", this);
        return;
    }
    if (!m_System) return;
    // Stored before Update overwrites them; blending from the live values would compound.
    m_OriginalLifetime = m_System->startLifetime;
    m_OriginalStartSize = m_System->startSize;
    m_OriginalStartColor = m_System->startColor;
}

void PlaneParticleEffect::Update() {
    if (!m_Jet || !m_System) return;
    float t = m_Jet->Throttle();
    m_System->startLifetime = engine::Mathf::Lerp(0, m_OriginalLifetime, t);
    // At half throttle a size of 2 becomes 1.3, midway between 0.6 and 2.
    m_System->startSize = engine::Mathf::Lerp(m_OriginalStartSize * 0.3f, m_OriginalStartSize, t);
    m_System->startColor = engine::Color::Lerp(minColour, m_OriginalStartColor, t);
}
