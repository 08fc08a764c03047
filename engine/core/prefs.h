#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The key-value preference store: one SQLite database in WAL mode, one row per key, every write
// committed at once so that a kill at any moment loses no value that was set. Writes made inside a
// `Transaction` are committed together when it ends, so one player action is on disk whole or not at all.
// A store that cannot be read is logged and set aside (renamed, never deleted); the game then runs on
// an empty store. A store that cannot be reached at all (folder not creatable, file busy or
// unreadable) is logged and left untouched, and the game runs on values kept in memory only. A store
// that refuses writes (read-only, disk full) is logged once; the values stay in memory and every later
// write tries again to save all of them.
// Nothing here throws; failures become log lines. Meant for the main thread.
class Prefs {
public:
    // Opens (or creates) the store in `dataDir` ("prefs.db"), creating the folder if missing.
    // Closes any store already open. True when a store is open afterwards, including a fresh one
    // that replaced a corrupt store.
    static bool Open(const std::string& dataDir);
    static void Close();
    static bool IsOpen();
    // The folder the store lives in (the data folder of the game), empty when none is open.
    static const std::string& DataDir();
    // The data folder to use when none is given: $XDG_DATA_HOME/missions, else
    // ~/.local/share/missions; empty when no home folder can be found.
    static std::string DefaultDataDir();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // A value saved as another kind, or a float that is not finite, reads as the default (with one
    // log line for the key).
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Grows with every write, deletion and change of store: what was worked out from the values at
    // one revision still holds while it stays the same.
    static std::uint64_t Revision();
    // Writes are already durable; kept for callers that ask for it.
    static void Save();

    // Groups every write made while it lives into one commit at its end: a kill or a failed disk
    // never leaves half of them saved. Reads see the new values at once. Scopes nest; the
    // outermost one commits.
    //     engine::Prefs::Transaction scope;
    //     Prefs::SetInt("Cash", cash - price);
    //     Prefs::SetInt("Unlocked_3", 1);
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };
};

}  // namespace engine
