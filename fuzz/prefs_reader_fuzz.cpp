// A preference store file as found on disk: the input is the database file, optionally followed
// by its write-ahead log after a "\n--wal--\n" mark. The store is opened, every kind of read made,
// a write tried, and closed again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/prefs.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::QuietLog();
    const std::filesystem::path& folder = fuzz_support::EmptiedFolder("prefs_fuzz");

    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kWalMark = "\n--wal--\n";
    size_t mark = bytes.find(kWalMark);
    fuzz_support::WriteFile(folder / "prefs.db", bytes.substr(0, mark));
    if (mark != std::string_view::npos) fuzz_support::WriteFile(folder / "prefs.db-wal", bytes.substr(mark + kWalMark.size()));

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
