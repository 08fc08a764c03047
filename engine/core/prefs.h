#pragma once
#include <string>

namespace engine {

// The key-value preference store: one SQLite database in WAL mode, one row per key, every write
// committed at once so that a kill at any moment loses no value that was set.
// A store that cannot be opened or is corrupt is logged and set aside (renamed, never deleted); the
// game then runs on an empty store.
class Prefs {
public:
    // Opens (or creates) the store in `dataDir` ("prefs.db"). Closes any store already open.
    static bool Open(const std::string& dataDir);
    static void Close();
    static bool IsOpen();
    // The folder the store lives in (the data folder of the game), empty when none is open.
    static const std::string& DataDir();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes are already durable; kept for callers that ask for it.
    static void Save();
};

}  // namespace engine
