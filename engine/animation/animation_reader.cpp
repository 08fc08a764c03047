// Reads clips (.anim.json) and controllers (.controller.json) from content; the formats are in
// content/README.md. A broken entry is logged with its file and skipped; the rest loads.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Gives a null document on failure, which both loaders test before going on. The parse is told not
// to throw and to accept comments in the JSON. A file that cannot be opened leaves the buffer
// empty, which fails to parse and so ends in the same error.
nlohmann::json ReadDocument(const std::string& file, const char* kind) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto document = nlohmann::json::parse(buffer.str(), nullptr, false, true);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error(file + ": malformed " + kind + " file");
        return nullptr;
    }
    return document;
}

// A value of the wrong type counts as absent, so "2" in quotes gives the fallback. Looking up a
// key in something that is not an object finds nothing, so callers may pass list entries
// unchecked.
float Number(const nlohmann::json& object, const char* key, float fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

// Missing and non-string values both come back empty, and callers treat empty as not given.
std::string String(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

bool ReadProperty(const std::string& name, ClipProperty& out) {
    if (name == "position")
        out = ClipProperty::Position;
    else if (name == "rotation")
        out = ClipProperty::Rotation;
    else if (name == "scale")
        out = ClipProperty::Scale;
    else
        return false;
    return true;
}

// The curve's property decides where the three numbers go, so it must be read before the keys.
// [0.5, 0, 90, 0] is a key at 0.5 s: in a rotation curve it becomes the rotation of Euler angles
// (0, 90, 0), in a position or scale curve the vector (0, 90, 0).
bool ReadKey(const nlohmann::json& value, ClipProperty property, AnimationClip::Key& key) {
    if (!value.is_array() || value.size() != 4) return false;
    for (auto& number : value)
        if (!number.is_number()) return false;
    key.time = value[0].get<float>();
    Vector3 v{value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
    if (property == ClipProperty::Rotation)
        key.rotation = Quaternion::Euler(v);
    else
        key.value = v;
    return true;
}

// Returns null only when the document itself is unusable. With no curve list the clip still loads,
// with its length and loop setting and nothing to drive.
std::unique_ptr<Object> LoadClip(const std::string& file) {
    nlohmann::json document = ReadDocument(file, "clip");
    if (document.is_null()) return nullptr;
    auto clip = std::make_unique<AnimationClip>();
    clip->length = Number(document, "length", 1);
    if (auto it = document.find("loop"); it != document.end() && it->is_boolean())
        clip->loop = it->get<bool>();
    auto curves = document.find("curves");
    if (curves == document.end() || !curves->is_array()) return clip;
    for (auto& entry : *curves) {
        AnimationClip::Curve curve;
        curve.path = String(entry, "path");
        if (!entry.is_object() || !ReadProperty(String(entry, "property"), curve.property)) {
            Log::Warning(file + ": curve of \"" + curve.path +
                         "\" has no property position, rotation or scale; skipped");
            continue;
        }
        auto keys = entry.find("keys");
        if (keys != entry.end() && keys->is_array())
            for (auto& value : *keys) {
                AnimationClip::Key key;
                if (ReadKey(value, curve.property, key))
                    curve.keys.push_back(key);
                else
                    Log::Warning(file + ": a key of \"" + curve.path + "\" is not [time, x, y, z]; skipped");
            }
        // Sampling reads the first and last key without a check, so a curve left with none must
        // not reach the clip.
        if (curve.keys.empty()) {
            Log::Warning(file + ": curve of \"" + curve.path + "\" has no keys; skipped");
            continue;
        }
        // Sampling searches the keys by halves and needs them in time order. Keys of equal time
        // keep their file order, which allows a jump: with keys at 0, 1, 1 and 2, times just under
        // 1 blend towards the first key at 1, and time 1 itself starts from the second.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        clip->curves.push_back(std::move(curve));
    }
    return clip;
}

bool ReadParameterType(const std::string& name, AnimatorParameterType& out) {
    if (name == "float")
        out = AnimatorParameterType::Float;
    else if (name == "int")
        out = AnimatorParameterType::Int;
    else if (name == "bool")
        out = AnimatorParameterType::Bool;
    else if (name == "trigger")
        out = AnimatorParameterType::Trigger;
    else
        return false;
    return true;
}

bool ReadConditionMode(const std::string& name, AnimatorController::ConditionMode& out) {
    using Mode = AnimatorController::ConditionMode;
    // Names must match exactly, including case; "If" is refused.
    static const std::pair<const char*, Mode> kModes[] = {
        {"if", Mode::If},     {"ifNot", Mode::IfNot},   {"greater", Mode::Greater},
        {"less", Mode::Less}, {"equals", Mode::Equals}, {"notEqual", Mode::NotEqual}};
    for (auto& [text, mode] : kModes)
        if (name == text) {
            out = mode;
            return true;
        }
    return false;
}

// A condition is [parameter, mode] or [parameter, mode, threshold].
bool ReadCondition(const nlohmann::json& value, AnimatorController::Condition& out) {
    // The size is tested before the elements, since indexing a constant array past its end is
    // undefined.
    if (!value.is_array() || value.size() < 2 || value.size() > 3 || !value[0].is_string() ||
        !value[1].is_string())
        return false;
    out.parameter = value[0].get<std::string>();
    if (!ReadConditionMode(value[1].get<std::string>(), out.mode)) return false;
    // Without a third element the threshold keeps its default; a third element that is not a
    // number refuses the condition.
    if (value.size() == 3) {
        if (!value[2].is_number()) return false;
        out.threshold = value[2].get<float>();
    }
    return true;
}

void ReadParameters(const nlohmann::json& list, AnimatorController& controller, const std::string& file) {
    for (auto& entry : list) {
        AnimatorController::Parameter parameter;
        parameter.name = String(entry, "name");
        if (parameter.name.empty() || !ReadParameterType(String(entry, "type"), parameter.type)) {
            Log::Warning(file + ": parameter \"" + parameter.name + "\" needs a name and a type; skipped");
            continue;
        }
        // The JSON type of the default picks the field, not the declared parameter type. A number
        // fills both numeric fields, the integer one cut towards zero: 2.7 gives 2.7 and 2.
        if (auto it = entry.find("default"); it != entry.end()) {
            if (it->is_boolean())
                parameter.defaultBool = it->get<bool>();
            else if (it->is_number()) {
                parameter.defaultFloat = it->get<float>();
                parameter.defaultInt = it->get<int>();
            }
        }
        controller.parameters.push_back(parameter);
    }
}

void ReadStates(const nlohmann::json& list, AnimatorController& controller, const std::string& file) {
    for (auto& entry : list) {
        AnimatorController::State state;
        state.name = String(entry, "name");
        if (state.name.empty()) {
            Log::Warning(file + ": a state without a name; skipped");
            continue;
        }
        std::string clipPath = String(entry, "clip");
        if (!clipPath.empty()) {
            state.clip = Resources::Load<AnimationClip>(clipPath);
            // The state is kept even when its clip is missing, so transitions that name it still
            // resolve.
            if (!state.clip)
                Log::Warning(file + ": state \"" + state.name + "\" names a missing clip " + clipPath);
        }
        state.speed = Number(entry, "speed", 1);
        state.speedParameter = String(entry, "speedParameter");
        controller.states.push_back(std::move(state));
    }
}

void ReadTransitions(const nlohmann::json& list, AnimatorController& controller, const std::string& file) {
    for (auto& entry : list) {
        AnimatorController::Transition transition;
        transition.from = String(entry, "from");
        // An empty source stands for any state, so an entry that leaves out "from" is read the
        // same way as "Any".
        if (transition.from == "Any") transition.from.clear();
        transition.to = String(entry, "to");
        // Looks names up among the states already added, so the states must be read before the
        // transitions.
        if (!controller.FindState(transition.to) ||
            (!transition.from.empty() && !controller.FindState(transition.from))) {
            Log::Warning(file + ": transition " + transition.from + " -> " + transition.to +
                         " names a missing state; skipped");
            continue;
        }
        // A negative duration becomes 0; an absent one becomes 0.1 s.
        transition.durationSeconds = std::max(0.0f, Number(entry, "duration", 0.1f));
        if (auto it = entry.find("exitTime"); it != entry.end() && it->is_number()) {
            // The flag is kept apart from the value because 0 can be given as an exit time.
            transition.hasExitTime = true;
            transition.exitTime = it->get<float>();
        }
        // One unreadable condition drops the whole transition. Dropping just that condition would
        // leave a transition with fewer checks than the file asks for.
        bool broken = false;
        if (auto it = entry.find("conditions"); it != entry.end() && it->is_array())
            for (auto& value : *it) {
                AnimatorController::Condition condition;
                if (ReadCondition(value, condition))
                    transition.conditions.push_back(condition);
                else
                    broken = true;
            }
        if (broken) {
            Log::Warning(file + ": transition " + transition.from + " -> " + transition.to +
                         " has a condition that is not [parameter, mode, threshold]; skipped");
            continue;
        }
        controller.transitions.push_back(std::move(transition));
    }
}

// Null comes back only for an unusable document; a missing list simply leaves that part of the
// controller empty.
std::unique_ptr<Object> LoadController(const std::string& file) {
    nlohmann::json document = ReadDocument(file, "controller");
    if (document.is_null()) return nullptr;
    auto controller = std::make_unique<AnimatorController>();
    controller->defaultState = String(document, "defaultState");
    if (auto it = document.find("parameters"); it != document.end() && it->is_array())
        ReadParameters(*it, *controller, file);
    if (auto it = document.find("states"); it != document.end() && it->is_array())
        ReadStates(*it, *controller, file);
    if (auto it = document.find("transitions"); it != document.end() && it->is_array())
        ReadTransitions(*it, *controller, file);
    return controller;
}

// The initialiser runs for its side effect, during static initialisation, and makes both loaders
// known by asset type and file extension. Everything here has internal linkage, so no other source
// can call the loaders by name; they are reached through this registration.
const bool kRegistered = [] {
    Resources::RegisterLoader(typeid(AnimationClip), {".anim.json"}, LoadClip);
    Resources::RegisterLoader(typeid(AnimatorController), {".controller.json"}, LoadController);
    return true;
}();

}  // namespace
}  // namespace engine
