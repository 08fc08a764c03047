/*
 * Turns the optional fog block of a scene document into a FogSettings value and hands it to
 * RenderSettings. Reading starts from default settings and overwrites just the keys that are
 * present, so a partial block still gives a complete value. Both setters run on each call,
 * whatever the document holds.
 */
#include "engine/assets/scene_render_settings.h"

#include <string>

#include "engine/core/reflection.h"
#include "engine/render/render_settings.h"

namespace engine {
namespace {

template <typename T>
void ReadField(const nlohmann::json& block, const char* key, T& out, ReadContext& context) {
    if (block.contains(key)) FieldCodec<T>::Read(block[key], out, context);
}

FogSettings ReadFog(const nlohmann::json& block, ReadContext& context) {
    FogSettings fog;
    if (!block.is_object()) {
        context.Warn("renderSettings.fog is not an object; no fog");
        return fog;
    }
    ReadField(block, "enabled", fog.enabled, context);
    ReadField(block, "color", fog.color, context);
    ReadField(block, "start", fog.start, context);
    ReadField(block, "end", fog.end, context);
    ReadField(block, "density", fog.density, context);
    if (block.contains("mode")) {
        const auto& mode = block["mode"];
        // Comparing JSON with a string is false for a value of another type, so a number here
        // reaches the warning rather than an exception.
        if (mode == "linear") fog.mode = FogMode::Linear;
        else if (mode == "exponential") fog.mode = FogMode::Exponential;
        else context.Warn("renderSettings.fog.mode must be \"linear\" or \"exponential\"; linear used");
    }
    return fog;
}

}  // namespace

void ApplySceneRenderSettings(const nlohmann::json& document, ReadContext& context) {
    FogSettings fog;
    if (document.contains("renderSettings")) {
        const auto& settings = document["renderSettings"];
        // An object without a fog key is valid and passes without a warning.
        if (settings.is_object() && settings.contains("fog")) fog = ReadFog(settings["fog"], context);
        else if (!settings.is_object()) context.Warn("renderSettings is not an object; ignored");
    }
    RenderSettings::SetFog(fog);
    // Light maps belong to the scene that set them.
    RenderSettings::SetLightmaps({});
}

}  // namespace engine
