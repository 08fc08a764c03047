// The preference store: durable writes (one commit each) and the cached reads the game makes every
// frame. Prints figures only.
#include "engine/core/prefs.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

// Measures Prefs through its static calls, which all act on the one store open at the time. A
// TempStore opens that store and must stay alive for as long as a benchmark uses it, even where
// the variable is not mentioned again. The read benchmarks and the reopening one start from
// FilledStore, while the write benchmarks start empty. Keys are built before the timed loops.
constexpr int kKeyCount = 10000;

// An open store in a fresh temp folder, closed and removed at the end.
class TempStore {
public:
    TempStore() {
        // mkdtemp replaces the six X's in place with a unique ending, so it needs a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "prefs_bench_XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        Prefs::Open(path_.string());
    }
    ~TempStore() {
        // Closed first, so that the files are not removed under an open store. The error code
        // keeps remove_all from throwing a filesystem error out of a destructor.
        Prefs::Close();
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would close the store and delete the folder a second time.
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    std::string Dir() const { return path_.string(); }

private:
    fs::path path_;
};

// Built on the first call and kept until the program ends, so references stay valid. The index at
// the end keeps keys distinct: 41 gives "level1_best41".
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        for (int i = 0; i < kKeyCount; ++i) made.push_back("level" + std::to_string(i % 40) + "_best" + std::to_string(i));
        return made;
    }();
    return keys;
}

// A store holding kKeyCount ints and as many strings.
std::unique_ptr<TempStore> FilledStore() {
    auto store = std::make_unique<TempStore>();
    for (int i = 0; i < kKeyCount; ++i) {
        Prefs::SetInt(Keys()[i], i);
        Prefs::SetString("name_" + Keys()[i], "player \"" + std::to_string(i) + "\"");
    }
    return store;
}

void BM_SetIntDistinctKeys(benchmark::State& state) {
    const auto& keys = Keys();
    for (auto _ : state) {
        state.PauseTiming();
        // A new store each round makes every write a new key. Creating and removing it happen with
        // the timer paused.
        auto store = std::make_unique<TempStore>();
        state.ResumeTiming();
        for (int i = 0; i < kKeyCount; ++i) Prefs::SetInt(keys[i], i);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kKeyCount);
    state.SetLabel(std::to_string(kKeyCount) + " writes, each committed");
}
BENCHMARK(BM_SetIntDistinctKeys)->Unit(benchmark::kMillisecond);

void BM_SetIntSameKey(benchmark::State& state) {
    TempStore store;
    int value = 0;
    // The value grows each time, so no write repeats what is stored.
    for (auto _ : state) Prefs::SetInt("volume", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntSameKey)->Unit(benchmark::kMicrosecond);

void BM_GetIntPresent(benchmark::State& state) {
    auto store = FilledStore();
    const auto& keys = Keys();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Prefs::GetInt(keys[i]));
        i = (i + 1) % keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntPresent);

void BM_GetIntMissing(benchmark::State& state) {
    auto store = FilledStore();
    const std::string key = "never_set";
    for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt(key, -1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntMissing);

void BM_GetStringPresent(benchmark::State& state) {
    auto store = FilledStore();
    std::vector<std::string> keys;
    // Joined beforehand, so that the loop times the lookup and not the building of keys.
    for (auto& key : Keys()) keys.push_back("name_" + key);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Prefs::GetString(keys[i]));
        i = (i + 1) % keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetStringPresent);

// Opening reads every row into memory once, with the integrity and schema checks.
void BM_OpenFilledStore(benchmark::State& state) {
    auto store = FilledStore();
    for (auto _ : state) {
        // Closing is timed along with opening. The loop ends with the store open, as TempStore's
        // destructor expects.
        Prefs::Close();
        Prefs::Open(store->Dir());
    }
    state.SetLabel(std::to_string(2 * kKeyCount) + " rows");
}
BENCHMARK(BM_OpenFilledStore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
