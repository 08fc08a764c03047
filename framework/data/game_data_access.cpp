#include "framework/data/game_data_access.h"

#include "engine/assets/resources.h"

#include <map>
#include <string>

namespace {

constexpr const char* kGameDataResource = "gde_data";

struct StoreState {
    engine::DataStore store;
    bool initDataFlag = true;
    // Misses per key: screens ask for a missing key every frame, so after the first few the log
    // sums them up instead of repeating the line.
    std::map<std::string, long> missCounts;
};

StoreState& State() {
    static StoreState state;
    return state;
}

constexpr long kMissesLoggedInFull = 5;

void ReportMissing(const std::string& key, const std::string& line) {
    long misses = ++State().missCounts[key];
    if (misses <= kMissesLoggedInFull) {
        engine::Log::Error(line);
        return;
    }
    // A summary at 10, 100, 1000, ... further misses.
    long further = misses - kMissesLoggedInFull;
    long power = 10;
    while (power < further) power *= 10;
    if (power == further)
        engine::Log::Error("Game data: " + key + " asked for " + std::to_string(further) + " more times, not found");
}

// The one start of the store, whatever the source: every later call does nothing.
template <typename Load>
void StartOnce(Load load) {
    auto& state = State();
    if (!state.initDataFlag) return;
    state.initDataFlag = false;
    if (!load(state.store)) engine::Log::Error("Error initializing!");
}

}  // namespace

void GameDataAccess::InitDataManager() {
    StartOnce([](engine::DataStore& store) {
        // The resource loader reports a missing resource itself.
        auto* asset = engine::Resources::Load<engine::TextAsset>(kGameDataResource);
        return asset && store.LoadFromText(asset->text, kGameDataResource);
    });
}

void GameDataAccess::InitDataManagerFromText(std::string_view jsonText) {
    StartOnce([&](engine::DataStore& store) { return store.LoadFromText(jsonText, kGameDataResource); });
}

void GameDataAccess::InitDataManagerFromFile(const std::string& path) {
    StartOnce([&](engine::DataStore& store) { return store.LoadFromFile(path); });
}

void GameDataAccess::ResetDataManager() {
    auto& state = State();
    state.store.Clear();
    state.initDataFlag = true;
    state.missCounts.clear();
}

bool GameDataAccess::InitDataFlag() {
    return State().initDataFlag;
}

const engine::DataStore& GameDataAccess::GetDataDictionary() {
    InitDataManager();
    return State().store;
}

std::vector<std::string> GameDataAccess::GetKeysList(const std::string& schema) {
    const engine::DataStore& store = GetDataDictionary();
    if (const std::vector<std::string>* keys = store.KeysOfSchema(schema)) return *keys;
    // A store that failed to start has said so already.
    if (store.IsLoaded()) engine::Log::Error("No schema \"" + schema + "\" in the game data");
    return {};
}

bool GameDataAccess::ExistKey(const std::string& key) {
    if (FindItem(key)) return true;
    ReportMissing(key, "Null Item Of Target Key:" + key);
    return false;
}

const engine::DataItem* GameDataAccess::FindItem(const std::string& key) {
    return GetDataDictionary().FindItem(key);
}

void GameDataAccess::LogNullItem(std::string_view typeName, const std::string& key) {
    ReportMissing(std::string(typeName) + "." + key,
                  "Null Item Of Target Key: (" + std::string(typeName) + ").(" + key + ")");
}
