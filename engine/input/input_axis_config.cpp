/*
 * Turns a JSON axes file into a list of axis entries, and falls back to a built-in list when the
 * file can't be opened or its top level has the wrong shape. Load parses the text and hands the
 * entries one by one to ReadAxis, which overwrites the struct's defaults with the settings it
 * finds. Damage stays local: a bad value costs that setting, a nameless entry costs that entry.
 * Nothing is kept between calls.
 */
#include "engine/input/input_axis_config.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// Turns snap on, which InputAxisDef leaves off, so a file entry meant to behave like a built-in
// key axis has to set it. Gravity and sensitivity stay at the struct's 3.
InputAxisDef Keys(const char* name, const char* negative, const char* positive, const char* altNegative,
                  const char* altPositive) {
    InputAxisDef axis;
    axis.name = name;
    axis.negativeButton = negative;
    axis.positiveButton = positive;
    axis.altNegativeButton = altNegative;
    axis.altPositiveButton = altPositive;
    axis.snap = true;
    return axis;
}

// The dead zone is far wider than the struct's 0.001: a stick resting at 0.1 counts as rest here,
// but would count as a push under the default.
InputAxisDef Stick(const char* name, const char* stick, bool invert = false) {
    InputAxisDef axis;
    axis.name = name;
    axis.stick = stick;
    axis.dead = 0.19f;
    axis.invert = invert;
    return axis;
}

// Reads one entry; false (with a log line naming the file and entry) when it is unusable.
bool ReadAxis(const nlohmann::json& entry, const std::string& file, size_t index, InputAxisDef& axis) {
    std::string where = file + ": axis " + std::to_string(index);
    // The order matters: operator[] on a const JSON value needs an existing key, so contains has
    // to pass first.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        Log::Warning(where + " has no name; skipped");
        return false;
    }
    axis.name = entry["name"].get<std::string>();
    where += " (" + axis.name + ")";
    struct Text {
        const char* key;
        std::string* out;
    };
    // The three tables point into `axis`, so a value that passes its check lands there directly. A
    // new setting needs a field and a row in the table of its type.
    const Text texts[] = {{"negativeButton", &axis.negativeButton},
                          {"positiveButton", &axis.positiveButton},
                          {"altNegativeButton", &axis.altNegativeButton},
                          {"altPositiveButton", &axis.altPositiveButton},
                          {"stick", &axis.stick},
                          {"drag", &axis.drag}};
    struct Number {
        const char* key;
        float* out;
    };
    const Number numbers[] = {{"gravity", &axis.gravity},
                              {"sensitivity", &axis.sensitivity},
                              {"dead", &axis.dead},
                              {"dragScale", &axis.dragScale}};
    struct Flag {
        const char* key;
        bool* out;
    };
    const Flag flags[] = {{"snap", &axis.snap}, {"invert", &axis.invert}};
    // Walks over what the file holds, not over the known settings, so a misspelt key gets reported
    // and an absent one keeps its default.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        // Already read above; without this it would be logged as an unknown setting.
        if (key == "name") continue;
        bool known = false;
        for (auto& t : texts)
            if (key == t.key) {
                known = true;
                if (it->is_string()) *t.out = it->get<std::string>();
                else Log::Warning(where + ": " + key + " must be a text");
            }
        for (auto& n : numbers)
            if (key == n.key) {
                known = true;
                // A refused value leaves the field as it was: "gravity": -2 logs a warning and
                // gravity stays 3.
                if (it->is_number() && it->get<double>() >= 0) *n.out = it->get<float>();
                else Log::Warning(where + ": " + key + " must be a number of at least 0");
            }
        for (auto& f : flags)
            if (key == f.key) {
                known = true;
                if (it->is_boolean()) *f.out = it->get<bool>();
                else Log::Warning(where + ": " + key + " must be true or false");
            }
        if (!known) Log::Warning(where + ": unknown setting " + key);
    }
    // The comparison minds case, so "x" is cleared too. The entry's buttons and stick stay in use.
    if (!axis.drag.empty() && axis.drag != "X" && axis.drag != "Y") {
        Log::Warning(where + ": drag must be \"X\" or \"Y\"; the entry reads no drag");
        axis.drag.clear();
    }
    // Warnings about single settings don't make the entry unusable.
    return true;
}

}  // namespace

// Entries that share a name pair keys with a stick. TiltX and TiltZ match the names tiltX and
// tiltZ start with in InputAxisConfig, so a rename has to change both places.
InputAxisConfig InputAxisConfig::Defaults() {
    InputAxisConfig config;
    config.axes = {Keys("Horizontal", "Left", "Right", "A", "D"), Stick("Horizontal", "LeftX"),
                   Keys("Vertical", "Down", "Up", "S", "W"),      Stick("Vertical", "LeftY"),
                   Keys("Jump", "", "Space", "", "ButtonA"),      Keys("TiltX", "J", "L", "", ""),
                   Stick("TiltX", "RightX"),                      Keys("TiltZ", "K", "I", "", ""),
                   Stick("TiltZ", "RightY")};
    return config;
}

// A readable file replaces the built-in axes and doesn't add to them: one that lists just "Jump"
// gives a configuration with no "Horizontal", and an empty list gives no axes at all.
InputAxisConfig InputAxisConfig::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Info("No input axes file at " + file + "; using the built-in axes");
        return Defaults();
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The last two arguments turn exceptions off, so broken text comes back as a discarded value,
    // and let the file hold comments.
    nlohmann::json document = nlohmann::json::parse(buffer.str(), nullptr, false, true);
    if (document.is_discarded() || !document.is_object() || !document.contains("axes") ||
        !document["axes"].is_array()) {
        Log::Error(file + ": malformed input axes file (it needs an \"axes\" list); using the built-in axes");
        return Defaults();
    }
    InputAxisConfig config;
    const auto& axes = document["axes"];
    for (size_t i = 0; i < axes.size(); ++i) {
        InputAxisDef axis;
        // The index counts from 0, so a warning about "axis 2" means the third entry.
        if (ReadAxis(axes[i], file, i, axis)) config.axes.push_back(std::move(axis));
    }
    // Tilt is optional, and its members are read independently: one that is absent or of another
    // type keeps its default without a log line.
    if (auto tilt = document.find("tilt"); tilt != document.end()) {
        if (!tilt->is_object()) {
            Log::Warning(file + ": tilt must be an object; the default tilt axes stay");
        } else {
            if (tilt->contains("x") && (*tilt)["x"].is_string()) config.tiltX = (*tilt)["x"].get<std::string>();
            if (tilt->contains("z") && (*tilt)["z"].is_string()) config.tiltZ = (*tilt)["z"].get<std::string>();
            if (tilt->contains("scale") && (*tilt)["scale"].is_number())
                config.tiltScale = (*tilt)["scale"].get<float>();
        }
    }
    return config;
}

}  // namespace engine
