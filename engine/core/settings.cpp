/*
 * Serves settings from one shared state with three layers: Get looks in the overrides, then the
 * file's values, then the declared defaults. Load reads the file, fills in the declared keys it
 * lacks and rewrites it when it was incomplete. The typed getters build on Get, check the kind of
 * value, hold numbers to their range and warn once per problem. A setting has to be declared
 * before Load for its default to reach the file.
 */
#include "engine/core/settings.h"

#include "engine/core/bounded_json.h"
#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct State {
    std::vector<Settings::Declaration> declarations;
    std::map<std::string, size_t> index;  // key -> declarations
    json fileValues = json::object();
    json overrides = json::object();
    // Keys already warned about. Suffixes such as "#range" and "#type" let one setting give a
    // separate warning for each problem.
    std::set<std::string> warned;
    std::string filePath;
};

State& S() {
    // Built on first use, so a SettingDefault static in another source file can declare its
    // setting during start-up whatever the initialisation order.
    static State state;
    return state;
}

void WarnOnce(const std::string& key, const std::string& message) {
    if (S().warned.insert(key).second) Log::Warning(message);
}

// The pointer goes into the declarations vector, so it holds only until the next new declaration,
// which may reallocate it.
const Settings::Declaration* Find(const std::string& key) {
    auto it = S().index.find(key);
    return it == S().index.end() ? nullptr : &S().declarations[it->second];
}

// Sets the player's file aside so their copy survives; the game then runs on the defaults.
json SetAside(const fs::path& path, const std::string& why) {
    std::error_code error;
    fs::path aside = path;
    // Appends to the whole name: settings.json becomes settings.json.broken.
    aside += ".broken";
    fs::rename(path, aside, error);
    Log::Error("Settings file " + path.string() + " " + why + "; set aside as " + aside.string() + ", running on the defaults");
    return json::object();
}

json ReadFile(const fs::path& path) {
    std::error_code error;
    // A missing file is normal on a first run, so it gives an empty object without a log line.
    if (!fs::exists(path, error)) return json::object();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    BoundedJson parsed =
        ParseBoundedJson(text.str(), {.maxDepth = Settings::kMaxFileDepth, .maxValues = Settings::kMaxFileValues}, true);
    // Valid JSON with another root, such as an array, is set aside too, because Load looks values
    // up by key.
    if (parsed.value && parsed.value->is_object()) return std::move(*parsed.value);
    return SetAside(path, parsed.overLimit ? "is refused (" + parsed.error + ")" : "is not a JSON object");
}

// Written beside and renamed; created readable by the player alone, since it holds secrets.
void WriteFile(const fs::path& path, const json& values) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    fs::path temp = path;
    // The temporary file sits in the same folder, so the rename stays on one file system and
    // replaces the old file in one step.
    temp += ".tmp";
    const std::string text = values.dump(2) + "\n";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The mode given to open counts only when the file is created; fchmod also narrows a temporary
    // file left over from an earlier run.
    bool written = fd >= 0 && ::fchmod(fd, 0600) == 0;
    // One write may take only part of the text, so the loop goes on from `done`. An interrupted
    // call is tried again; any other error, or zero bytes written, ends it as a failure.
    for (size_t done = 0; written && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    // Some write errors show up only at close, so a failed close must also keep the temporary file
    // from replacing the old one.
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written) {
        Log::Warning("Settings file " + path.string() + " could not be written");
        fs::remove(temp, error);
        return;
    }
    fs::rename(temp, path, error);
    if (error) Log::Warning("Settings file " + path.string() + " could not be written: " + error.message());
}

// Stream formatting keeps log lines short: 0.5 prints as 0.5, where std::to_string would give
// 0.500000.
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Holds a number to the declared range, saying once when it was outside.
double InRange(const std::string& key, double value) {
    const Settings::Declaration* d = Find(key);
    if (!d) return value;
    double fallback = d->defaultValue.is_number() ? d->defaultValue.get<double>() : 0.0;
    // std::clamp would let NaN through, so NaN becomes the default, or 0 when that is not a
    // number. In a range of 0 to 1, 1.5 is held to 1.
    double held = std::isnan(value) ? fallback : std::clamp(value, d->range.min, d->range.max);
    if (held != value) {
        WarnOnce(key + "#range", "Setting '" + key + "' is " + Number(value) + ", outside " + Number(d->range.min) + " to " +
                                     Number(d->range.max) + "; using " + Number(held));
    }
    return held;
}

}  // namespace

void Settings::Declare(const std::string& key, json defaultValue, std::string description, Range range) {
    // The later description and range are dropped as well; only differing defaults are logged.
    if (const Declaration* existing = Find(key)) {
        if (existing->defaultValue != defaultValue) {
            Log::Warning("Setting '" + key + "' declared twice with different defaults; the first is kept");
        }
        return;
    }
    // The size before the push is the position the new declaration will have.
    S().index[key] = S().declarations.size();
    S().declarations.push_back({key, std::move(defaultValue), std::move(description), range});
}

void Settings::Load(const std::string& dataDir) {
    fs::path path = fs::path(dataDir) / "settings.json";
    S().filePath = path.string();
    S().fileValues = ReadFile(path);
    std::error_code error;
    // Checked after ReadFile, which renames a broken file away, so a missing file and one set
    // aside are both written anew.
    bool complete = fs::exists(path, error);
    json declared = json::object();
    for (const Declaration& d : S().declarations) {
        if (!S().fileValues.contains(d.key)) {
            S().fileValues[d.key] = d.defaultValue;
            complete = false;
        }
        // An undeclared key stays in fileValues, where Get still finds it, but a rewrite leaves it
        // out of the file.
        declared[d.key] = S().fileValues[d.key];
    }
    if (!complete) WriteFile(path, declared);
}

void Settings::Override(const std::string& key, const std::string& text) {
    // The false turns exceptions off: text that does not parse, such as hello, gives a discarded
    // value and is then stored as a string.
    json parsed = json::parse(text, nullptr, false);
    Set(key, parsed.is_discarded() ? json(text) : parsed);
}

void Settings::Set(const std::string& key, json value) {
    // An undeclared key is still stored. It shares its warning key with Get, so the two log it
    // once between them.
    if (!Find(key)) WarnOnce(key, "Setting '" + key + "' is not declared by any module");
    S().overrides[key] = std::move(value);
}

// Declarations stay, because the statics that make them run only once per process. Clearing
// `warned` lets each warning appear again.
void Settings::Reset() {
    S().fileValues = json::object();
    S().overrides = json::object();
    S().warned.clear();
    S().filePath.clear();
}

// The reference points into the shared state, so don't hold it across Set, Load or Reset.
const json& Settings::Get(const std::string& key) {
    static const json kNull;
    if (auto it = S().overrides.find(key); it != S().overrides.end()) return *it;
    if (auto it = S().fileValues.find(key); it != S().fileValues.end()) return *it;
    if (const Declaration* d = Find(key)) return d->defaultValue;
    WarnOnce(key, "Setting '" + key + "' is not declared by any module");
    return kNull;
}

std::string Settings::GetString(const std::string& key) {
    const json& value = Get(key);
    if (value.is_string()) return value.get<std::string>();
    // Null goes to the default without this warning; for an undeclared key Get has already given
    // one.
    if (!value.is_null()) WarnOnce(key + "#type", "Setting '" + key + "' is not a text; using its default");
    const Declaration* d = Find(key);
    return d && d->defaultValue.is_string() ? d->defaultValue.get<std::string>() : std::string();
}

int64_t Settings::GetInt(const std::string& key) {
    // Cuts fractions towards zero (3.9 gives 3), turns NaN into 0 and stops at the int64 limits,
    // since casting a double beyond them is undefined.
    auto read = [](const json& v) -> int64_t {
        if (v.is_number_integer()) return v.get<int64_t>();
        double d = v.get<double>();
        if (!(d == d)) return 0;
        if (d >= static_cast<double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
        if (d <= static_cast<double>(std::numeric_limits<int64_t>::min())) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(d);
    };
    const json& value = Get(key);
    if (value.is_number()) {
        int64_t whole = read(value);
        double held = InRange(key, static_cast<double>(whole));
        // A value within range is returned as the integer itself, because a trip through double
        // loses digits above 2^53. The fraction goes before the range check, so 10.7 passes a
        // maximum of 10 as 10.
        return held == static_cast<double>(whole) ? whole : read(json(held));
    }
    if (!value.is_null()) WarnOnce(key + "#type", "Setting '" + key + "' is not a number; using its default");
    const Declaration* d = Find(key);
    return d && d->defaultValue.is_number() ? read(d->defaultValue) : 0;
}

double Settings::GetFloat(const std::string& key) {
    const json& value = Get(key);
    // Whole numbers count too: 1 in the file reads as 1.0.
    if (value.is_number()) return InRange(key, value.get<double>());
    if (!value.is_null()) WarnOnce(key + "#type", "Setting '" + key + "' is not a number; using its default");
    const Declaration* d = Find(key);
    return d && d->defaultValue.is_number() ? d->defaultValue.get<double>() : 0.0;
}

bool Settings::GetBool(const std::string& key) {
    const json& value = Get(key);
    // Only JSON true and false count; 1 or "true" in quotes gives a warning and the default.
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_null()) WarnOnce(key + "#type", "Setting '" + key + "' is not true or false; using its default");
    const Declaration* d = Find(key);
    return d && d->defaultValue.is_boolean() ? d->defaultValue.get<bool>() : false;
}

std::vector<Settings::Declaration> Settings::Declarations() { return S().declarations; }

const std::string& Settings::FilePath() { return S().filePath; }

}  // namespace engine
