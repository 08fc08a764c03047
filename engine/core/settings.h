#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {

// The values a numeric setting accepts; one outside is read as the nearest end (and logged once).
struct SettingRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

// Addresses, keys, folders and switches a build or a player may change: one JSON object in
// `<data folder>/settings.json`. Every setting is declared once by the module that owns it, with
// its default, a line of description and, for numbers, the range it accepts. On load the file is read,
// and written back (the declared keys only, readable by the player alone: it holds secrets) when it was
// missing or lacked a declared key, so a player always finds every setting with its default while
// the values they set are kept. Command-line overrides (--set key=value) win over the file and are
// never written to it. A broken file is logged and set aside; the game then runs on the defaults.
// Meant for the main thread.
class Settings {
public:
    using Range = SettingRange;
    struct Declaration {
        std::string key;
        nlohmann::json defaultValue;
        std::string description;
        Range range;
    };
    // A file nested deeper than this is refused as broken (set aside), so neither reading nor
    // writing it back can run off the stack.
    static constexpr int kMaxFileDepth = 16;
    static constexpr std::int64_t kMaxFileValues = 100000;

    // A second declaration of a key keeps the first (and logs when the defaults differ).
    static void Declare(const std::string& key, nlohmann::json defaultValue, std::string description, Range range = {});
    // Reads (and completes) the file in `dataDir`. Values set earlier by Override stay on top.
    static void Load(const std::string& dataDir);
    // `text` is read as JSON when it parses ("0.5", "true", "[1,2]"), as a plain string otherwise.
    static void Override(const std::string& key, const std::string& text);
    // Sets a value for this run only (tests, developer tools); not saved.
    static void Set(const std::string& key, nlohmann::json value);
    // Back to the declared defaults: loaded values and overrides are dropped (tests).
    static void Reset();

    // The value, else the declared default; an undeclared key logs once and reads as null.
    static const nlohmann::json& Get(const std::string& key);
    // Typed reads: a value of another kind logs once and gives the declared default (or the
    // empty value of the type when that is of another kind too). Numbers are held to the declared range.
    static std::string GetString(const std::string& key);
    static int64_t GetInt(const std::string& key);
    static double GetFloat(const std::string& key);
    static bool GetBool(const std::string& key);

    static std::vector<Declaration> Declarations();
    // The file of the last Load, empty before.
    static const std::string& FilePath();
};

// Declares a setting from a static in the owning module's .cpp.
struct SettingDefault {
    SettingDefault(const std::string& key, nlohmann::json defaultValue, std::string description,
                   Settings::Range range = {}) {
        Settings::Declare(key, std::move(defaultValue), std::move(description), range);
    }
};

}  // namespace engine
