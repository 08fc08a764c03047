/*
 * Turns the propeller model with the throttle and chooses between the solid blades and a blurred
 * picture. Awake finds the plane and both renderers and attaches the disc to the model. Update
 * rotates the model every frame but touches renderers and texture only when the blur state
 * changes.
 */
#include "vehicles/aircraft/airplane_propeller_animator.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"

ENGINE_REGISTER(AirplanePropellerAnimator)
void AirplanePropellerAnimator::Reflect(engine::TypeBuilder<AirplanePropellerAnimator>& t) {
    t.Field("m_PropellorModel", &AirplanePropellerAnimator::m_PropellorModel)
        .Field("m_PropellorBlur", &AirplanePropellerAnimator::m_PropellorBlur)
        .Field("m_PropellorBlurTextures", &AirplanePropellerAnimator::m_PropellorBlurTextures)
        .Field("m_ThrottleBlurStart", &AirplanePropellerAnimator::m_ThrottleBlurStart)
        .Field("m_ThrottleBlurEnd", &AirplanePropellerAnimator::m_ThrottleBlurEnd)
        .Field("m_MaxRpm", &AirplanePropellerAnimator::m_MaxRpm);
}

void AirplanePropellerAnimator::Awake() {
    m_Plane = GetComponent<AirCraftController>();
    if (!m_Plane) m_Plane = gameObject->GetComponentInParent<AirCraftController>();
    // Looked up before the disc is attached below, so that the attaching cannot bring the disc's
    // renderer into this search.
    if (m_PropellorModel) m_PropellorModelRenderer = m_PropellorModel->gameObject->GetComponentInChildren<engine::Renderer>(true);
    if (m_PropellorBlur) {
        m_PropellorBlurRenderer = m_PropellorBlur->gameObject->GetComponent<engine::Renderer>();
        // As a child of the model, the disc turns with it.
        if (m_PropellorModel) m_PropellorBlur->SetParent(m_PropellorModel.Get(), true);
    }
}

void AirplanePropellerAnimator::Update() {
    if (!m_Plane || !m_PropellorModel) return;
    float throttle = m_Plane->Throttle();
    m_PropellorModel->Rotate({0, m_MaxRpm * throttle * engine::Time::deltaTime * k_RpmToDps, 0});

    // State 0 means solid blades, so picture 0 is never shown. With 4 pictures and the default
    // limits, throttle 0.4 gives 0.6 * 3 = 1.8, hence picture 1; from 0.5 on it is picture 3.
    int blurState = 0;
    int pictures = static_cast<int>(m_PropellorBlurTextures.size());
    // Without blur pictures the propeller keeps its model: there is no picture to swap to.
    if (pictures > 1 && throttle > m_ThrottleBlurStart)
        blurState = engine::Mathf::FloorToInt(engine::Mathf::InverseLerp(m_ThrottleBlurStart, m_ThrottleBlurEnd, throttle) *
                                              static_cast<float>(pictures - 1));
    // The state starts at -1, so the first pass always sets the renderers.
    if (blurState == m_PropellorBlurState) return;
    m_PropellorBlurState = blurState;
    bool blurred = blurState != 0;
    // Only the renderer is switched off; the model's transform keeps rotating and carries the
    // disc.
    if (m_PropellorModelRenderer) m_PropellorModelRenderer->SetEnabled(!blurred);
    if (m_PropellorBlurRenderer) {
        m_PropellorBlurRenderer->SetEnabled(blurred);
        if (blurred && blurState < pictures)
            m_PropellorBlurRenderer->GetMaterial()->SetMainTexture(m_PropellorBlurTextures[static_cast<size_t>(blurState)].Get());
    }
}
