#pragma once
#include <nlohmann/json.hpp>

namespace engine {

class ReadContext;

// Sets the world's render settings from a scene file's "renderSettings" block (see content/README.md,
// "Scene render settings"). A scene without one turns fog off; the light maps of the scene before
// are dropped (scene files carry none); bad values are logged and keep their defaults.
void ApplySceneRenderSettings(const nlohmann::json& document, ReadContext& context);

}  // namespace engine
