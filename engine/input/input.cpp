#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_axis_config.h"
#include "engine/input/key_names.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

struct Finger {
    Vector2 position;
    Vector2 lastFramePosition;
    bool began = true;
    bool ended = false;
};

struct ButtonEdges {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    std::set<std::string> held, down, up, pendingDown, pendingUp;
    std::map<std::string, float> axisOverrides;
    std::map<std::string, float> sticks;
    bool mouse[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    bool pendingMouseDown[3] = {false, false, false};
    bool pendingMouseUp[3] = {false, false, false};
    Vector2 mousePosition;
    Vector2 scroll, pendingScroll;
    std::optional<Vector3> accelerationOverride;
    std::map<int, Finger> fingers;
    bool manualTouches = false;
    std::vector<Touch> touches;

    bool configLoaded = false;
    InputAxisConfig config;
    std::vector<float> smoothed;  // per entry of config.axes
    std::map<std::string, ButtonEdges> buttons;
    // The names whose button edges are tracked (the axes and the held overrides), each once, in
    // name order; rebuilt when either list changes rather than every frame.
    std::vector<std::pair<std::string, ButtonEdges*>> edgeNames;
    bool edgeNamesStale = true;
    std::set<std::string> reportedUnknownAxes;
};

InputState& State() {
    static InputState state;
    return state;
}

// The axes of the running world's content (content/input.json), read on first use; a new world
// resets the input, so it reads its own.
InputState& Configured() {
    auto& s = State();
    if (!s.configLoaded) {
        s.config = World::Exists() ? InputAxisConfig::Load(World::Current().ContentDir() + "/input.json")
                                   : InputAxisConfig::Defaults();
        s.configLoaded = true;
        s.smoothed.assign(s.config.axes.size(), 0.0f);
        s.buttons.clear();
        s.edgeNamesStale = true;
    }
    return s;
}

bool Held(const InputState& s, const std::string& key) { return !key.empty() && s.held.count(key) > 0; }
bool WentDown(const InputState& s, const std::string& key) { return !key.empty() && s.down.count(key) > 0; }

// The first touch's movement this frame as a speed, in pixels per second along the entry's axis.
float DragOf(const InputState& s, const InputAxisDef& axis) {
    if (s.touches.empty() || Time::unscaledDeltaTime <= 0) return 0;
    const Touch& touch = s.touches.front();
    if (touch.phase != TouchPhase::Moved) return 0;
    float pixels = axis.drag == "X" ? touch.deltaPosition.x : touch.deltaPosition.y;
    return pixels / Time::unscaledDeltaTime * axis.dragScale;
}

float RawOf(const InputState& s, const InputAxisDef& axis) {
    float value = 0;
    if (!axis.drag.empty()) {
        value = DragOf(s, axis);
    } else if (!axis.stick.empty()) {
        auto it = s.sticks.find(axis.stick);
        value = it == s.sticks.end() ? 0.0f : Mathf::Clamp(it->second, -1.0f, 1.0f);
        if (std::fabs(value) < axis.dead) value = 0;
    } else {
        if (Held(s, axis.positiveButton) || Held(s, axis.altPositiveButton)) value += 1;
        if (Held(s, axis.negativeButton) || Held(s, axis.altNegativeButton)) value -= 1;
    }
    return axis.invert ? -value : value;
}

// The value farthest from rest among the entries named `name`; none when no entry has the name.
template <typename ValueOf>
std::optional<float> Combine(const InputState& s, const std::string& name, ValueOf valueOf) {
    std::optional<float> result;
    for (size_t i = 0; i < s.config.axes.size(); ++i) {
        if (s.config.axes[i].name != name) continue;
        float v = valueOf(i);
        if (!result || std::fabs(v) > std::fabs(*result)) result = v;
    }
    return result;
}

std::optional<float> ReadAxis(const std::string& name, bool raw) {
    auto& s = Configured();
    auto it = s.axisOverrides.find(name);
    if (it != s.axisOverrides.end()) return Mathf::Clamp(it->second, -1.0f, 1.0f);
    return Combine(s, name, [&](size_t i) { return raw ? RawOf(s, s.config.axes[i]) : s.smoothed[i]; });
}

float ReadNamedAxis(const std::string& name, bool raw) {
    if (auto value = ReadAxis(name, raw)) return *value;
    auto& s = State();
    if (s.reportedUnknownAxes.insert(name).second) Log::Warning("Input axis " + name + " is not set up in input.json");
    return 0;
}

bool IsAxisName(const std::string& name) {
    auto& s = Configured();
    if (s.axisOverrides.count(name)) return true;
    for (auto& axis : s.config.axes)
        if (axis.name == name) return true;
    return false;
}

bool AnyButtonOfAxisWentDown(const InputState& s, const std::string& name) {
    for (auto& axis : s.config.axes)
        if (axis.name == name && (WentDown(s, axis.positiveButton) || WentDown(s, axis.altPositiveButton) ||
                                  WentDown(s, axis.negativeButton) || WentDown(s, axis.altNegativeButton)))
            return true;
    return false;
}

void SmoothAxes(InputState& s, float dt) {
    for (size_t i = 0; i < s.config.axes.size(); ++i) {
        const auto& axis = s.config.axes[i];
        float target = RawOf(s, axis);
        float& value = s.smoothed[i];
        if (!axis.stick.empty() || !axis.drag.empty()) {
            value = target;
        } else if (target != 0) {
            if (axis.snap && value * target < 0) value = 0;
            value = Mathf::MoveTowards(value, target, axis.sensitivity * dt);
        } else {
            value = Mathf::MoveTowards(value, 0.0f, axis.gravity * dt);
        }
    }
}

void UpdateButtonEdges(InputState& s) {
    if (s.edgeNamesStale) {
        std::set<std::string> names;
        for (auto& axis : s.config.axes) names.insert(axis.name);
        for (auto& [name, value] : s.axisOverrides) names.insert(name);
        s.edgeNames.clear();
        for (auto& name : names) s.edgeNames.emplace_back(name, &s.buttons[name]);  // map nodes stay put
        s.edgeNamesStale = false;
    }
    for (auto& [name, edgesOfName] : s.edgeNames) {
        auto& edges = *edgesOfName;
        float raw = ReadAxis(name, true).value_or(0.0f);
        bool held = raw != 0;
        bool pressedKey = AnyButtonOfAxisWentDown(s, name);
        edges.down = (held && !edges.held) || pressedKey;
        edges.up = !held && (edges.held || pressedKey);
        edges.held = held;
    }
}

void UpdateTouches(InputState& s) {
    if (s.manualTouches) return;
    s.touches.clear();
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        Finger& f = it->second;
        Touch touch;
        touch.fingerId = it->first;
        touch.position = f.position;
        touch.deltaPosition = f.began ? Vector2::Zero() : f.position - f.lastFramePosition;
        if (f.began) touch.phase = TouchPhase::Began;
        else if (f.ended) touch.phase = TouchPhase::Ended;
        else if (touch.deltaPosition.SqrMagnitude() > 0) touch.phase = TouchPhase::Moved;
        else touch.phase = TouchPhase::Stationary;
        s.touches.push_back(touch);
        f.lastFramePosition = f.position;
        bool finished = !f.began && f.ended;
        f.began = false;
        it = finished ? s.fingers.erase(it) : std::next(it);
    }
}

}  // namespace

bool Input::GetKey(const std::string& key) { return State().held.count(key) > 0; }
bool Input::GetKeyDown(const std::string& key) { return State().down.count(key) > 0; }
bool Input::GetKeyUp(const std::string& key) { return State().up.count(key) > 0; }

float Input::GetAxis(const std::string& axis) { return ReadNamedAxis(axis, false); }
float Input::GetAxisRaw(const std::string& axis) { return ReadNamedAxis(axis, true); }

bool Input::GetButton(const std::string& button) {
    if (!IsAxisName(button)) return GetKey(button);
    return ReadAxis(button, true).value_or(0.0f) != 0;
}

bool Input::GetButtonDown(const std::string& button) {
    if (!IsAxisName(button)) return GetKeyDown(button);
    auto& s = Configured();
    auto it = s.buttons.find(button);
    return it != s.buttons.end() && it->second.down;
}

bool Input::GetButtonUp(const std::string& button) {
    if (!IsAxisName(button)) return GetKeyUp(button);
    auto& s = Configured();
    auto it = s.buttons.find(button);
    return it != s.buttons.end() && it->second.up;
}

bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && State().mouse[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && State().mouseDown[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && State().mouseUp[button]; }
Vector2 Input::MousePosition() { return State().mousePosition; }
Vector2 Input::MouseScrollDelta() { return State().scroll; }
int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

Vector3 Input::Acceleration() {
    auto& s = Configured();
    if (s.accelerationOverride) return *s.accelerationOverride;
    float x = ReadAxis(s.config.tiltX, false).value_or(0.0f) * s.config.tiltScale;
    float z = ReadAxis(s.config.tiltZ, false).value_or(0.0f) * s.config.tiltScale;
    return {x, -std::sqrt(std::max(0.0f, 1 - x * x - z * z)), z};
}

void Input::PressKey(const std::string& key, bool down) {
    auto& s = State();
    if (down) {
        if (!s.held.count(key)) s.pendingDown.insert(key);
        s.held.insert(key);
    } else {
        if (s.held.count(key)) s.pendingUp.insert(key);
        s.held.erase(key);
    }
}

void Input::SetAxisOverride(const std::string& axis, float value) {
    auto& s = State();
    auto [it, added] = s.axisOverrides.try_emplace(axis, value);
    if (added) s.edgeNamesStale = true;
    else it->second = value;
}
void Input::ClearAxisOverride(const std::string& axis) {
    auto& s = State();
    if (s.axisOverrides.erase(axis)) s.edgeNamesStale = true;
}
void Input::SetControllerAxis(const std::string& stick, float value) { State().sticks[stick] = value; }

void Input::SetMouse(Vector2 position, int button, bool down) {
    auto& s = State();
    s.mousePosition = position;
    if (button < 0 || button >= 3 || s.mouse[button] == down) return;
    s.mouse[button] = down;
    (down ? s.pendingMouseDown : s.pendingMouseUp)[button] = true;
}

void Input::AddMouseScroll(Vector2 delta) { State().pendingScroll += delta; }

void Input::SetAcceleration(Vector3 acceleration) { State().accelerationOverride = acceleration; }

void Input::SetTouch(int fingerId, Vector2 position, bool down) {
    auto& s = State();
    s.manualTouches = false;
    auto it = s.fingers.find(fingerId);
    if (it == s.fingers.end() || it->second.ended) {
        if (!down) return;
        if (it != s.fingers.end() && it->second.began) {
            // Lifted and pressed again between two frames: one touch that began this frame.
            it->second.ended = false;
            it->second.position = position;
            return;
        }
        Finger finger;
        finger.position = finger.lastFramePosition = position;
        s.fingers[fingerId] = finger;
        return;
    }
    it->second.position = position;
    if (!down) it->second.ended = true;
}

void Input::SetTouches(std::vector<Touch> touches) {
    auto& s = State();
    s.touches = std::move(touches);
    s.fingers.clear();
    s.manualTouches = true;
}

void Input::BeginFrame() {
    auto& s = Configured();
    s.down = std::move(s.pendingDown);
    s.up = std::move(s.pendingUp);
    s.pendingDown.clear();
    s.pendingUp.clear();
    for (int i = 0; i < 3; ++i) {
        s.mouseDown[i] = s.pendingMouseDown[i];
        s.mouseUp[i] = s.pendingMouseUp[i];
        s.pendingMouseDown[i] = s.pendingMouseUp[i] = false;
    }
    s.scroll = s.pendingScroll;
    s.pendingScroll = Vector2::Zero();
    // Touches first: the drag axes read this frame's movement.
    UpdateTouches(s);
    SmoothAxes(s, Time::unscaledDeltaTime);
    UpdateButtonEdges(s);
}

void Input::Reset() { State() = InputState{}; }

bool Input::IsKeyName(const std::string& key) {
    if (IsStandardKeyName(key)) return true;
    for (auto& axis : Configured().config.axes)
        for (const std::string* button :
             {&axis.positiveButton, &axis.negativeButton, &axis.altPositiveButton, &axis.altNegativeButton})
            if (*button == key) return true;
    return false;
}

bool Input::HasAxis(const std::string& axis) {
    for (auto& configured : Configured().config.axes)
        if (configured.name == axis) return true;
    return false;
}

}  // namespace engine
