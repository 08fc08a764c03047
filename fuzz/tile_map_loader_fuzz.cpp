// A crane yard's tile-map text ("index:x:y:z:rx:ry:rz:static$" records) through the tile-map loader,
// with two tile templates, each of its three loads stepped until done.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "fuzz/quiet_log.h"
#include "levels/crane/tile_map_loader.h"

// Runs the same text through three separate passes, each with its own world, templates and loader,
// so no load starts from what another left behind. The pass number picks the load call, and the
// world is then stepped until the loader reports the map loaded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int kind = 0; kind < 3; ++kind) {
        engine::World world("/nonexistent-fuzz-content");
        engine::GameObject* first = engine::GameObject::Create("TileA");
        engine::GameObject* second = engine::GameObject::Create("TileB");
        first->SetActive(false);
        second->SetActive(false);
        auto* loader = engine::GameObject::Create("Yard")->AddComponent<TileMapLoader>();
        loader->LoadAuto = false;
        loader->StaticBatching = false;
        loader->mapName = "Fuzz";
        // The last slot stays null, so the list also holds an entry without a template.
        loader->refTiles = {first, second, nullptr};
        loader->myLatestMap = text;
        world.Step(1.0 / 60);
        if (kind == 0) loader->LoadMap();
        if (kind == 1) loader->LoadMapAsync(3);
        if (kind == 2) loader->LoadMapAsyncFromPoint({0, 0, 0}, 10, 5, nullptr);
        // At most 20 frames, so a map that does not finish still ends the pass.
        for (int frame = 0; frame < 20 && !loader->isMapLoaded; ++frame) world.Step(1.0 / 60);
    }
    return 0;
}
