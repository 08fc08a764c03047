/*
 * Moves single values between game-data fields and the preference store, turning an exception from
 * a store call into a log line. Reads and writes pass through GuardedRead or GuardedWrite; lists
 * travel as JSON text through the string pair, and colours as four floats through the float pair.
 * When a read returns false, the caller keeps the value it came with.
 */
#include "engine/data/data_prefs.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <utility>

namespace engine {
namespace {

// Indexed in step with the colour's components 0 to 3. The suffixes are part of the saved keys, so
// changing one loses sight of colours already saved.
constexpr const char* kChannels[] = {"_r", "_g", "_b", "_a"};

void LogFailure(const char* action, const std::string& key, const char* what) {
    Log::Error(std::string("Exception while ") + action + " the saved value \"" + key + "\": " + what);
}

// Runs a read of the store; a failing store logs and reads as nothing saved.
template <typename Read>
bool GuardedRead(const std::string& key, Read read) {
    try {
        return read();
    } catch (const std::exception& e) {
        LogFailure("reading", key, e.what());
    } catch (...) {
        LogFailure("reading", key, "unknown error");
    }
    return false;
}

// Returns nothing, so a caller learns of a failed write only from the log.
template <typename Write>
void GuardedWrite(const std::string& key, Write write) {
    try {
        write();
    } catch (const std::exception& e) {
        LogFailure("writing", key, e.what());
    } catch (...) {
        LogFailure("writing", key, "unknown error");
    }
}

}  // namespace

// The store answers a read of another kind with the default it is given: the held value.
bool DataPrefs::ReadBool(const std::string& key, bool& value) {
    return GuardedRead(key, [&] {
        if (!Prefs::HasKey(key)) return false;
        // With true held and a string saved under the key, the default 1 comes back and the field
        // stays true. A saved 2 reads as false.
        value = Prefs::GetInt(key, value ? 1 : 0) == 1;
        return true;
    });
}

bool DataPrefs::ReadInt(const std::string& key, int& value) {
    return GuardedRead(key, [&] {
        if (!Prefs::HasKey(key)) return false;
        value = Prefs::GetInt(key, value);
        return true;
    });
}

bool DataPrefs::ReadFloat(const std::string& key, float& value) {
    return GuardedRead(key, [&] {
        if (!Prefs::HasKey(key)) return false;
        value = Prefs::GetFloat(key, value);
        return true;
    });
}

bool DataPrefs::ReadString(const std::string& key, std::string& value) {
    return GuardedRead(key, [&] {
        if (!Prefs::HasKey(key)) return false;
        value = Prefs::GetString(key, value);
        return true;
    });
}

bool DataPrefs::ReadStringList(const std::string& key, std::vector<std::string>& value) {
    std::string text;
    if (!ReadString(key, text)) return false;
    // With exceptions off, malformed text gives a discarded value, which is no array, so it ends
    // in the same log line as JSON of the wrong shape.
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Filled aside so that a bad entry cannot leave half a list: ["a", 3] stops at 3 and `value`
    // is untouched.
    std::vector<std::string> list;
    bool valid = parsed.is_array();
    if (valid)
        for (auto& entry : parsed) {
            if (!entry.is_string()) {
                valid = false;
                break;
            }
            list.push_back(entry.get<std::string>());
        }
    if (!valid) {
        Log::Error("The saved value \"" + key + "\" is not a JSON array of strings; ignored");
        return false;
    }
    value = std::move(list);
    return true;
}

bool DataPrefs::ReadColor(const std::string& key, Color& value) {
    if (!GuardedRead(key, [&] { return Prefs::HasKey(key + kChannels[0]); })) return false;
    // A channel that is not saved keeps the caller's: with only red saved, as 0.5, (0, 0, 0, 1)
    // becomes (0.5, 0, 0, 1).
    for (int i = 0; i < 4; ++i) ReadFloat(key + kChannels[i], value[i]);
    return true;
}

void DataPrefs::WriteBool(const std::string& key, bool value) {
    GuardedWrite(key, [&] { Prefs::SetInt(key, value ? 1 : 0); });
}

void DataPrefs::WriteInt(const std::string& key, int value) {
    GuardedWrite(key, [&] { Prefs::SetInt(key, value); });
}

void DataPrefs::WriteFloat(const std::string& key, float value) {
    GuardedWrite(key, [&] { Prefs::SetFloat(key, value); });
}

void DataPrefs::WriteString(const std::string& key, const std::string& value) {
    GuardedWrite(key, [&] { Prefs::SetString(key, value); });
}

void DataPrefs::WriteStringList(const std::string& key, const std::vector<std::string>& value) {
    std::string text;
    try {
        text = nlohmann::json(value).dump();
    } catch (const std::exception& e) {
        // Keys that are not valid UTF-8 cannot go into JSON text.
        LogFailure("writing", key, e.what());
        // Leaving here keeps a list saved earlier instead of overwriting it with empty text.
        return;
    }
    WriteString(key, text);
}

void DataPrefs::WriteColor(const std::string& key, Color value) {
    // The four channels are one value: never half of a new colour on disk.
    Prefs::Transaction colour;
    for (int i = 0; i < 4; ++i) WriteFloat(key + kChannels[i], value[i]);
}

}  // namespace engine
