// A settings.json as a player (or anything else) may leave it: the input is the file. It is loaded,
// completed and written back, and every kind of setting read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace {

const engine::SettingDefault kText{"fuzz.text", "", "a text"};
const engine::SettingDefault kCount{"fuzz.count", 10, "a whole number in a range", {1, 100}};
const engine::SettingDefault kShare{"fuzz.share", 0.5, "a number in a range", {0, 1}};
const engine::SettingDefault kSwitch{"fuzz.switch", true, "a switch"};
const engine::SettingDefault kList{"fuzz.list", nlohmann::json::array({"a", "b"}), "a list"};

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "settings_fuzz_XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()) ? pattern : "/tmp/settings_fuzz");
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::filesystem::path& folder = Folder();
    std::error_code error;
    for (auto& entry : std::filesystem::directory_iterator(folder, error)) std::filesystem::remove_all(entry, error);
    {
        std::ofstream out(folder / "settings.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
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
