/*
 * Fills a PhysicsConfig from a JSON file, starting from the struct's defaults so that an early
 * return still hands back usable settings. Gravity, the trigger flag and the ignored layer pairs
 * are checked separately, so a bad gravity does not stop the pairs from being read. ReadLayer
 * reduces both spellings of a layer to one index.
 */
#include "engine/physics/physics_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/layer_mask.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Gives -1 for whatever names no layer, which Load tests as a negative value. Numbers must fit a
// 32-bit layer mask: 31 is kept, 32 becomes -1.
int ReadLayer(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        int layer = value.get<int>();
        return layer >= 0 && layer < 32 ? layer : -1;
    }
    return value.is_string() ? LayerMask::NameToLayer(value.get<std::string>()) : -1;
}

}  // namespace

PhysicsConfig PhysicsConfig::Load(const std::string& path) {
    PhysicsConfig config;
    std::ifstream in(path);
    if (!in) return config;
    std::stringstream text;
    text << in.rdbuf();
    // The last two arguments turn exceptions off and let the file contain comments; a syntax error
    // then comes back as a discarded value.
    auto document = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("content/physics.json is malformed; physics runs on its defaults");
        return config;
    }
    if (auto it = document.find("gravity"); it != document.end()) {
        if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() &&
            (*it)[2].is_number())
            config.gravity = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        else
            Log::Error("content/physics.json: gravity must be [x, y, z]; the default stands");
    }
    if (auto it = document.find("queriesHitTriggers"); it != document.end() && it->is_boolean())
        config.queriesHitTriggers = it->get<bool>();
    if (auto it = document.find("ignoreLayerCollisions"); it != document.end()) {
        if (!it->is_array()) {
            Log::Error("content/physics.json: ignoreLayerCollisions must be a list of layer pairs");
            return config;
        }
        for (auto& pair : *it) {
            // A wrongly shaped entry such as ["Ground"] gives -1 twice, so it is logged and
            // skipped like an unknown name.
            int a = pair.is_array() && pair.size() == 2 ? ReadLayer(pair[0]) : -1;
            int b = pair.is_array() && pair.size() == 2 ? ReadLayer(pair[1]) : -1;
            if (a < 0 || b < 0) {
                Log::Error("content/physics.json: skipped an ignored layer pair that names no layer: " +
                           pair.dump());
                continue;
            }
            config.ignoredLayerPairs.emplace_back(a, b);
        }
    }
    return config;
}

}  // namespace engine
