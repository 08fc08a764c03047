// A preference store file as found on disk: the input is the database file, optionally followed
// by its write-ahead log after a "\n--wal--\n" mark. The store is opened, every kind of read made,
// a write tried, and closed again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "fuzz/fuzz_folder.h"

namespace {

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::filesystem::path& folder = fuzz_support::EmptiedFolder("prefs_fuzz");

    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kWalMark = "\n--wal--\n";
    size_t mark = bytes.find(kWalMark);
    WriteFile(folder / "prefs.db", bytes.substr(0, mark));
    if (mark != std::string_view::npos) WriteFile(folder / "prefs.db-wal", bytes.substr(mark + kWalMark.size()));

    if (engine::Prefs::Open(folder.string())) {
        for (const char* key : {"Cash", "Name", "Time", ""}) {
            engine::Prefs::GetInt(key);
            engine::Prefs::GetFloat(key);
            engine::Prefs::GetString(key);
            engine::Prefs::HasKey(key);
        }
        {
            engine::Prefs::Transaction scope;
            engine::Prefs::SetInt("Cash", 1);
            engine::Prefs::SetString("Name", "fuzz");
        }
        engine::Prefs::DeleteKey("Time");
    }
    engine::Prefs::Close();
    return 0;
}
