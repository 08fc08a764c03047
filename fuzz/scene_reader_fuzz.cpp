// Scene and prefab text through the content reader: parse, build every object into a scene,
// resolve references. Prefabs named by the input resolve against an empty content folder.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/content_reader.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "fuzz/quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::QuietLog();
    nlohmann::json document =
        nlohmann::json::parse(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size, nullptr,
                              false, true);
    if (document.is_discarded() || !document.is_object()) return 0;
    engine::World world("/nonexistent-fuzz-content");
    engine::Scene scene("Fuzz", -1);
    engine::ContentReader reader("scenes/Fuzz.scene.json");
    if (auto objects = document.find("objects"); objects != document.end() && objects->is_array()) {
        for (auto& node : *objects) {
            engine::ContentReader::CountObjects(node);
            reader.BuildObject(node, &scene, nullptr);
        }
    } else {
        reader.BuildObject(document, &scene, nullptr);
    }
    reader.ResolveReferences();
    return 0;
}
