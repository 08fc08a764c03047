#include "engine/data/data_prefs.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace engine {
namespace {

constexpr const char* kChannels[] = {"_r", "_g", "_b", "_a"};

void LogFailure(const char* action, const std::string& key, const char* what) {
    Log::Error(std::string("Exception while ") + action + " the saved value \"" + key + "\": " + what);
}

// Runs a read of the store; a failing store logs and yields none.
template <typename Read>
auto GuardedRead(const std::string& key, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& e) {
        LogFailure("reading", key, e.what());
    } catch (...) {
        LogFailure("reading", key, "unknown error");
    }
    return std::nullopt;
}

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

std::optional<bool> DataPrefs::ReadBool(const std::string& key) {
    return GuardedRead(key, [&]() -> std::optional<bool> {
        if (!Prefs::HasKey(key)) return std::nullopt;
        return Prefs::GetInt(key, 0) == 1;
    });
}

std::optional<int> DataPrefs::ReadInt(const std::string& key) {
    return GuardedRead(key, [&]() -> std::optional<int> {
        if (!Prefs::HasKey(key)) return std::nullopt;
        return Prefs::GetInt(key, 0);
    });
}

std::optional<float> DataPrefs::ReadFloat(const std::string& key) {
    return GuardedRead(key, [&]() -> std::optional<float> {
        if (!Prefs::HasKey(key)) return std::nullopt;
        return Prefs::GetFloat(key, 0.0f);
    });
}

std::optional<std::string> DataPrefs::ReadString(const std::string& key) {
    return GuardedRead(key, [&]() -> std::optional<std::string> {
        if (!Prefs::HasKey(key)) return std::nullopt;
        return Prefs::GetString(key, "");
    });
}

std::optional<std::vector<std::string>> DataPrefs::ReadStringList(const std::string& key) {
    auto text = ReadString(key);
    if (!text) return std::nullopt;
    auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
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
        return std::nullopt;
    }
    return list;
}

std::optional<Color> DataPrefs::ReadColor(const std::string& key) {
    if (!ReadFloat(key + kChannels[0])) return std::nullopt;
    Color color = Color::Black();
    for (int i = 0; i < 4; ++i)
        if (auto channel = ReadFloat(key + kChannels[i])) color[i] = *channel;
    return color;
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
        return;
    }
    WriteString(key, text);
}

void DataPrefs::WriteColor(const std::string& key, Color value) {
    for (int i = 0; i < 4; ++i) WriteFloat(key + kChannels[i], value[i]);
}

}  // namespace engine
