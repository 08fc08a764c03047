#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1 };
// Hard and soft are drawn alike (one filtered shadow map); only the sun, the first directional
// light, casts them.
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light on the lit materials. A directional light shines along its transform's +z from
// infinitely far; a point light shines from its position out to `range`, fading to nothing there.
// Content sets the kind as "lightType" (0 directional, 1 point), and "shadows" (0 none, 1 hard,
// 2 soft).
class Light : public Behaviour {
    ENGINE_COMPONENT(Light, Behaviour)
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    int cullingMask = -1;  // the layers it lights
    LightShadows shadows = LightShadows::Hard;

    // The enabled lights of the world, in the order they were enabled.
    static std::vector<Light*> AllLights();

    void OnEnable() override;
    void OnDisable() override;

private:
    size_t registrySlot_ = static_cast<size_t>(-1);  // its place in the render registry
};

}  // namespace engine
