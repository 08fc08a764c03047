#pragma once
#include "engine/math/color.h"

#include <string>
#include <vector>

namespace engine {

// Reads and writes of saved game-data fields in the preference store, one kind each, guarded: an
// error of the store is logged, a read then leaves the caller's value as it was and a write leaves
// the store as it was.
//
// Saved forms: bool as the integer 1 or 0 (only 1 reads as true); int, float and string as they
// are; a list as the text of a JSON array of strings; a colour as four floats under the key with
// "_r", "_g", "_b" and "_a" appended.
class DataPrefs {
public:
    // Each read replaces `value` with the value saved under the key and returns true when the key
    // is saved. A value saved as another kind is not this field's: `value` keeps what it held.
    static bool ReadBool(const std::string& key, bool& value);
    static bool ReadInt(const std::string& key, int& value);
    static bool ReadFloat(const std::string& key, float& value);
    static bool ReadString(const std::string& key, std::string& value);
    // A saved text that is not a JSON array of strings is ignored with a log line (result false).
    static bool ReadStringList(const std::string& key, std::vector<std::string>& value);
    // Saved when the red channel is.
    static bool ReadColor(const std::string& key, Color& value);

    static void WriteBool(const std::string& key, bool value);
    static void WriteInt(const std::string& key, int value);
    static void WriteFloat(const std::string& key, float value);
    static void WriteString(const std::string& key, const std::string& value);
    static void WriteStringList(const std::string& key, const std::vector<std::string>& value);
    static void WriteColor(const std::string& key, Color value);
};

}  // namespace engine
