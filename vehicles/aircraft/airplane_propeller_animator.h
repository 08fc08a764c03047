#pragma once
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "vehicles/aircraft/air_craft_controller.h"

// Spins the propeller with the throttle and, past `m_ThrottleBlurStart`, swaps the blades for a
// blurred disc whose picture grows blurrier toward `m_ThrottleBlurEnd`.
class AirplanePropellerAnimator : public engine::Behaviour {
    ENGINE_COMPONENT(AirplanePropellerAnimator, engine::Behaviour)
public:
    static constexpr float k_RpmToDps = 60;

    engine::Ref<engine::Transform> m_PropellorModel;
    engine::Ref<engine::Transform> m_PropellorBlur;
    std::vector<engine::Ref<engine::Texture2D>> m_PropellorBlurTextures;
    float m_ThrottleBlurStart = 0.25f;
    float m_ThrottleBlurEnd = 0.5f;
    float m_MaxRpm = 2000;
    int m_PropellorBlurState = -1;
    engine::Ref<engine::Renderer> m_PropellorModelRenderer;
    engine::Ref<engine::Renderer> m_PropellorBlurRenderer;
    engine::Ref<AirCraftController> m_Plane;

    void Awake() override;
    void Update() override;
};
