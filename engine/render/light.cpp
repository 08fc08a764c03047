#include "engine/render/light.h"

#include "engine/core/reflection.h"
#include "engine/render/render_registry.h"

namespace engine {

ENGINE_REGISTER(Light)

void Light::Reflect(TypeBuilder<Light>& t) {
    // "type" names the component in content, so the kind of light goes by "lightType" there.
    t.Field("lightType", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("cullingMask", &Light::cullingMask)
        .Field("shadows", &Light::shadows);
}

std::vector<Light*> Light::AllLights() {
    std::vector<Light*> lights;
    for (auto& light : RenderRegistry::Current().lights)
        if (light) lights.push_back(light.Get());
    return lights;
}

void Light::OnEnable() { RenderRegistry::Current().lights.Add(this, registrySlot_); }
void Light::OnDisable() { RenderRegistry::Current().lights.Remove(this, registrySlot_); }

}  // namespace engine
