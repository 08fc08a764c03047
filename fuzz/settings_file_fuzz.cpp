// A settings.json as a player (or anything else) may leave it: the input is the file. It is loaded,
// completed and written back, and every kind of setting read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/settings.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/quiet_log.h"

namespace {

const engine::SettingDefault kText{"fuzz.text", "", "a text"};
const engine::SettingDefault kCount{"fuzz.count", 10, "a whole number in a range", {1, 100}};
const engine::SettingDefault kShare{"fuzz.share", 0.5, "a number in a range", {0, 1}};
const engine::SettingDefault kSwitch{"fuzz.switch", true, "a switch"};
const engine::SettingDefault kList{"fuzz.list", nlohmann::json::array({"a", "b"}), "a list"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::QuietLog();
    const std::filesystem::path& folder = fuzz_support::EmptiedFolder("settings_fuzz");
    fuzz_support::WriteFile(folder / "settings.json", std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Settings::Reset();
    engine::Settings::Load(folder.string());
    engine::Settings::GetString("fuzz.text");
    engine::Settings::GetInt("fuzz.count");
    engine::Settings::GetFloat("fuzz.share");
    engine::Settings::GetBool("fuzz.switch");
    engine::Settings::Get("fuzz.list");
    engine::Settings::GetInt("fuzz.text");
    // The file written back is read again as the next start would.
    engine::Settings::Reset();
    engine::Settings::Load(folder.string());
    return 0;
}
