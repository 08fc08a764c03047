// The game-data file's text through the game-data store, then every key of every schema looked up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/data_store.h"
#include "fuzz/quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::QuietLog();
    engine::DataStore store;
    if (!store.LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz")) return 0;
    for (const auto& schema : store.Schemas())
        if (const auto* keys = store.KeysOfSchema(schema.name))
            for (const auto& key : *keys) store.FindItem(key);
    return 0;
}
