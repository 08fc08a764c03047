#include "framework/data/game_data_access.h"

#include "engine/assets/resources.h"

#include <set>
#include <string>

namespace {

constexpr const char* kGameDataResource = "gde_data";

struct StoreState {
    engine::DataStore store;
    bool initDataFlag = true;
    // Keys already reported missing: screens ask for them every frame, the log says it once.
    std::set<std::string> reportedMissing;
};

StoreState& State() {
    static StoreState state;
    return state;
}

void ReportMissing(const std::string& key, const std::string& line) {
    if (State().reportedMissing.insert(key).second) engine::Log::Error(line);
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
    state.reportedMissing.clear();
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
