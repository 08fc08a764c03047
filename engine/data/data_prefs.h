#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// Reads and writes of saved game-data fields in the preference store, one kind each, guarded: an
// error of the store is logged and the read yields none (the caller keeps what it holds), the
// write leaves the store as it was.
//
// Saved forms: bool as the integer 1 or 0 (only 1 reads as true); int, float and string as they
// are; a list as the text of a JSON array of strings; a colour as four floats under the key with
// "_r", "_g", "_b" and "_a" appended.
class DataPrefs {
public:
    // None when nothing is saved under the key (or the store failed).
    static std::optional<bool> ReadBool(const std::string& key);
    static std::optional<int> ReadInt(const std::string& key);
    static std::optional<float> ReadFloat(const std::string& key);
    static std::optional<std::string> ReadString(const std::string& key);
    // Also none, with a log line, when the saved text is not a JSON array of strings.
    static std::optional<std::vector<std::string>> ReadStringList(const std::string& key);
    // Saved when the red channel is; channels missing beside it read as black's.
    static std::optional<Color> ReadColor(const std::string& key);

    static void WriteBool(const std::string& key, bool value);
    static void WriteInt(const std::string& key, int value);
    static void WriteFloat(const std::string& key, float value);
    static void WriteString(const std::string& key, const std::string& value);
    static void WriteStringList(const std::string& key, const std::vector<std::string>& value);
    static void WriteColor(const std::string& key, Color value);
};

}  // namespace engine
