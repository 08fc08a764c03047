// Composite maps from content: Resources/PATH.composite.json (the format is in content/README.md).
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "tools/composite/composite_map.h"

namespace {

using Layer = CompositeMapLayer;

// The array must hold exactly `count` numbers, so a "Mul" of three is refused. The numbers go into
// consecutive floats from `out`, which is why the callers pass the first member of a four-float
// value.
bool ReadFloats(const nlohmann::json& value, float* out, size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// A JSON null gives no texture without a warning, so a layer can say plainly that it has none. A
// value of another kind also gives null, but with a warning.
engine::Texture2D* ReadTexture(const nlohmann::json& value, const std::string& where) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) {
        engine::Log::Warning(where + " must be a resource path");
        return nullptr;
    }
    return engine::Resources::Load<engine::Texture2D>(value.get<std::string>());
}

// The keys present in the file drive the reading, so an absent key leaves the layer's default
// alone and one bad key doesn't stop the rest.
void ReadLayer(const nlohmann::json& node, Layer& layer, const std::string& where) {
    if (!node.is_object()) return engine::Log::Warning(where + " is not an object; skipped");
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& value = it.value();
        // Stays true for Mask and Map whatever their value, because ReadTexture gives its own
        // warning.
        bool read = true;
        // Kind and range are part of each condition, so a bad value falls through to the last
        // else. "Enabled": 1 and "MaskChannel": 5 both end in the warning, and only 0 to 4 reach
        // the enum casts.
        if (key == "Enabled" && value.is_boolean()) layer.Enabled = value.get<bool>();
        else if (key == "InverseMask" && value.is_boolean()) layer.InverseMask = value.get<bool>();
        else if (key == "Mask") layer.Mask = ReadTexture(value, where + ".Mask");
        else if (key == "Map") layer.Map = ReadTexture(value, where + ".Map");
        else if (key == "MaskChannel" && value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() <= 4)
            layer.MaskChannel = static_cast<Layer::eMaskChannel>(value.get<int>());
        else if (key == "LayerOperation" && value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() <= 4)
            layer.LayerOperation = static_cast<Layer::eLayerOperation>(value.get<int>());
        else if (key == "Mul") read = ReadFloats(value, &layer.Mul.r, 4);
        else if (key == "WriteMask") read = ReadFloats(value, &layer.WriteMask.x, 4);
        else read = false;
        if (!read) engine::Log::Warning(where + "." + key + " is unknown or of the wrong kind; skipped");
    }
}

std::unique_ptr<engine::Object> LoadCompositeMap(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The last two arguments turn exceptions off and let the file hold comments. A file that can't
    // be opened leaves the buffer empty, which fails to parse and ends in the same error as bad
    // JSON.
    auto document = nlohmann::json::parse(buffer.str(), nullptr, false, true);
    if (document.is_discarded() || !document.is_object()) {
        engine::Log::Error(file + ": malformed composite map file");
        return nullptr;
    }
    auto map = std::make_unique<CompositeMap>();
    if (auto it = document.find("OutputPath"); it != document.end() && it->is_string()) map->OutputPath = it->get<std::string>();
    if (auto it = document.find("AutoSaveOnClose"); it != document.end() && it->is_boolean())
        map->AutoSaveOnClose = it->get<bool>();
    if (auto it = document.find("Layers"); it != document.end()) {
        if (!it->is_array()) {
            engine::Log::Warning(file + ": Layers must be a list");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                // The layer is added before its node is read, so an entry that is not an object
                // still takes a place with default values and the indices match the file's.
                map->Layers.emplace_back();
                ReadLayer((*it)[i], map->Layers.back(), file + ": Layers[" + std::to_string(i) + "]");
            }
        }
    }
    return map;
}

// Initialising this constant is what runs the registration.
const bool kRegistered = [] {
    engine::Resources::RegisterLoader(typeid(CompositeMap), {".composite.json"}, LoadCompositeMap);
    return true;
}();

}  // namespace
