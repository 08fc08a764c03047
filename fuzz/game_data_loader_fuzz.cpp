// The game-data file's text through the game-data store, then every key of every schema looked up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/data/data_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    engine::DataStore store;
    if (!store.LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz")) return 0;
    for (const auto& schema : store.Schemas())
        if (const auto* keys = store.KeysOfSchema(schema.name))
            for (const auto& key : *keys) store.FindItem(key);
    return 0;
}
