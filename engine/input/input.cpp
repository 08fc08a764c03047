/*
 * Collects input events as they arrive and turns them into a per-frame picture that game code
 * polls. Press, mouse, scroll and text calls park their news in pending fields; BeginFrame
 * publishes it, then updates touches, smoothed axes and button edges in that order, since each
 * step reads the ones before. Keys, sticks and axis names are interned to ids that index vectors
 * in one shared InputState. The axis configuration loads on the first call that needs it, and
 * Reset drops all of this and makes resolved axes look up their ids again.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_axis_config.h"
#include "engine/input/key_names.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// A finger reported by SetTouch. It stays in the map until UpdateTouches has shown it as Began
// and, in a later frame, as Ended.
struct Finger {
    Vector2 position;
    Vector2 lastFramePosition;
    bool began = true;
    bool ended = false;
};

// An axis name read as a button; recomputed once per frame by UpdateButtonEdges.
struct ButtonEdges {
    bool held = false;
    bool down = false;
    bool up = false;
};

// `held` follows PressKey at once, while `down` and `up` last one frame and are set by BeginFrame.
// The pending flags mirror membership in the pending lists, so a key is queued at most once per
// edge.
struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
    bool pendingDown = false;
    bool pendingUp = false;
};

// A name axes, axis buttons and overrides are read by: the configured entries that carry it and
// its override, found by id so that a frame compares no names.
struct NamedAxis {
    std::vector<size_t> entries;  // into config.axes
    bool overridden = false;
    float overrideValue = 0;
    ButtonEdges edges;
    // An override alone makes a name an axis, so scripted values also work for names the
    // configuration does not list.
    bool IsAxis() const { return overridden || !entries.empty(); }
};

// The keys and stick of one configured entry, by id (-1: none).
struct EntryIds {
    int positive = -1, negative = -1, altPositive = -1, altNegative = -1;
    int stick = -1;
};

// Everything Reset throws away. Ids are positions in `keys`, `sticks` and `names`; these vectors
// only grow until the next Reset, so an id stays valid that long.
struct InputState {
    std::unordered_map<std::string, int> keyIds;
    std::vector<KeyState> keys;
    // Ids of the keys with an edge flag set, so that BeginFrame visits just those instead of the
    // whole table.
    std::vector<int> downKeys, upKeys, pendingDownKeys, pendingUpKeys;
    std::unordered_map<std::string, int> stickIds;
    std::vector<float> sticks;
    bool mouse[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    bool pendingMouseDown[3] = {false, false, false};
    bool pendingMouseUp[3] = {false, false, false};
    Vector2 mousePosition;
    Vector2 scroll, pendingScroll;
    std::string typed, pendingTyped;
    std::optional<Vector3> accelerationOverride;
    std::map<int, Finger> fingers;
    // True while the touches come from SetTouches; UpdateTouches then leaves the list alone.
    bool manualTouches = false;
    std::vector<Touch> touches;

    std::unordered_map<std::string, int> nameIds;
    std::vector<NamedAxis> names;
    bool configLoaded = false;
    InputAxisConfig config;
    std::vector<EntryIds> entryIds;  // per entry of config.axes
    std::vector<float> smoothed;     // per entry of config.axes
    int tiltX = -1, tiltZ = -1;
    // The names whose button edges are tracked (the axes and the held overrides), each once;
    // rebuilt when either list changes rather than every frame.
    std::vector<int> edgeNames;
    // Starts true so that the first frame builds the list.
    bool edgeNamesStale = true;
    std::set<std::string> reportedUnknownAxes;
};

InputState& State() {
    static InputState state;
    return state;
}

// Bumped by every reset, so that resolved axes resolve again.
unsigned& Generation() {
    static unsigned generation = 1;
    return generation;
}

// Hands out the current count as the id of a new name and raises the count, which tells the caller
// to append a matching slot. With 3 keys known, a new one gets id 3 and the count becomes 4, so
// KeyId appends keys[3]; a known name changes nothing.
int Intern(std::unordered_map<std::string, int>& ids, const std::string& name, size_t& count) {
    auto [it, added] = ids.try_emplace(name, static_cast<int>(count));
    if (added) ++count;
    return it->second;
}

int KeyId(InputState& s, const std::string& key) {
    size_t count = s.keys.size();
    int id = Intern(s.keyIds, key, count);
    if (count != s.keys.size()) s.keys.emplace_back();
    return id;
}

// An entry's button: none when the entry names none.
int ButtonId(InputState& s, const std::string& key) { return key.empty() ? -1 : KeyId(s, key); }

// Looks up without adding, so polling a key nobody has pressed or bound does not grow the table.
int FindKey(const InputState& s, const std::string& key) {
    auto it = s.keyIds.find(key);
    return it == s.keyIds.end() ? -1 : it->second;
}

int StickId(InputState& s, const std::string& stick) {
    if (stick.empty()) return -1;
    size_t count = s.sticks.size();
    int id = Intern(s.stickIds, stick, count);
    if (count != s.sticks.size()) s.sticks.push_back(0.0f);
    return id;
}

int NameId(InputState& s, const std::string& name) {
    size_t count = s.names.size();
    int id = Intern(s.nameIds, name, count);
    if (count != s.names.size()) s.names.emplace_back();
    return id;
}

int FindName(const InputState& s, const std::string& name) {
    auto it = s.nameIds.find(name);
    return it == s.nameIds.end() ? -1 : it->second;
}

// The axes of the running world's content (content/input.json), read on first use; a new world
// resets the input, so it reads its own.
InputState& Configured() {
    auto& s = State();
    if (!s.configLoaded) {
        // Without a world the built-in defaults apply. Whichever set is loaded stays until Reset.
        s.config = World::Exists() ? InputAxisConfig::Load(World::Current().ContentDir() + "/input.json")
                                   : InputAxisConfig::Defaults();
        s.configLoaded = true;
        s.smoothed.assign(s.config.axes.size(), 0.0f);
        s.entryIds.clear();
        // Overrides set before the load may already have created names. Their ids must survive, so
        // only the entry lists are emptied.
        for (auto& named : s.names) named.entries.clear();
        for (size_t i = 0; i < s.config.axes.size(); ++i) {
            const auto& axis = s.config.axes[i];
            // Entries with the same name share one id and are combined when read, for example a
            // key entry and a stick entry.
            s.names[static_cast<size_t>(NameId(s, axis.name))].entries.push_back(i);
            // Pushed once per axis in config order, since RawOf uses one index for `config.axes`,
            // `entryIds` and `smoothed`.
            s.entryIds.push_back({ButtonId(s, axis.positiveButton), ButtonId(s, axis.negativeButton),
                                  ButtonId(s, axis.altPositiveButton), ButtonId(s, axis.altNegativeButton),
                                  StickId(s, axis.stick)});
        }
        // Looked up after all entries have their names. A tilt name that is not known by now stays
        // -1, which reads as no tilt.
        s.tiltX = FindName(s, s.config.tiltX);
        s.tiltZ = FindName(s, s.config.tiltZ);
        s.edgeNamesStale = true;
    }
    return s;
}

// An id of -1 stands for a button the entry does not have and reads as not pressed.
bool Held(const InputState& s, int key) { return key >= 0 && s.keys[static_cast<size_t>(key)].held; }
bool WentDown(const InputState& s, int key) { return key >= 0 && s.keys[static_cast<size_t>(key)].down; }

// The first touch's movement this frame as a speed, in pixels per second along the entry's axis.
float DragOf(const InputState& s, const InputAxisDef& axis) {
    // The time check also guards the division below.
    if (s.touches.empty() || Time::unscaledDeltaTime <= 0) return 0;
    const Touch& touch = s.touches.front();
    if (touch.phase != TouchPhase::Moved) return 0;
    // Any drag setting other than "X" reads the vertical movement.
    float pixels = axis.drag == "X" ? touch.deltaPosition.x : touch.deltaPosition.y;
    // 12 pixels in 0.02 seconds are 600 pixels per second; a dragScale of 0.01 makes that 6.
    // Unlike a stick value, the result is not limited to -1..1.
    return pixels / Time::unscaledDeltaTime * axis.dragScale;
}

// The unsmoothed value of one entry. A drag setting wins over a stick, and a stick over keys, so
// an entry with a drag or stick ignores its buttons here.
float RawOf(const InputState& s, size_t entry) {
    const InputAxisDef& axis = s.config.axes[entry];
    const EntryIds& ids = s.entryIds[entry];
    float value = 0;
    if (!axis.drag.empty()) {
        value = DragOf(s, axis);
    } else if (ids.stick >= 0) {
        value = Mathf::Clamp(s.sticks[static_cast<size_t>(ids.stick)], -1.0f, 1.0f);
        // The dead zone cuts without rescaling: with a dead value of 0.2, 0.15 becomes 0 while
        // 0.25 stays 0.25.
        if (std::fabs(value) < axis.dead) value = 0;
    } else {
        // Main and alternative key together still count as 1, and opposite keys cancel to 0.
        if (Held(s, ids.positive) || Held(s, ids.altPositive)) value += 1;
        if (Held(s, ids.negative) || Held(s, ids.altNegative)) value -= 1;
    }
    return axis.invert ? -value : value;
}

// The override of the name, or the value farthest from rest among its entries; none when it is
// neither overridden nor set up.
std::optional<float> ReadAxis(const InputState& s, int name, bool raw) {
    if (name < 0) return std::nullopt;
    const NamedAxis& named = s.names[static_cast<size_t>(name)];
    // An override hides the entries completely, even when its value is 0.
    if (named.overridden) return Mathf::Clamp(named.overrideValue, -1.0f, 1.0f);
    std::optional<float> result;
    for (size_t i : named.entries) {
        float v = raw ? RawOf(s, i) : s.smoothed[i];
        // Of -0.8 and 0.5 the result is -0.8. On a tie the entry configured first wins.
        if (!result || std::fabs(v) > std::fabs(*result)) result = v;
    }
    return result;
}

float ReadNamedAxis(InputState& s, int name, const std::string& text, bool raw) {
    if (auto value = ReadAxis(s, name, raw)) return *value;
    // The insert succeeds only the first time, so a name polled every frame is reported once until
    // the next Reset.
    if (s.reportedUnknownAxes.insert(text).second) Log::Warning("Input axis " + text + " is not set up in input.json");
    return 0;
}

bool IsAxisName(const InputState& s, int name) { return name >= 0 && s.names[static_cast<size_t>(name)].IsAxis(); }

bool AnyButtonOfAxisWentDown(const InputState& s, const NamedAxis& named) {
    for (size_t i : named.entries) {
        const EntryIds& ids = s.entryIds[i];
        if (WentDown(s, ids.positive) || WentDown(s, ids.altPositive) || WentDown(s, ids.negative) ||
            WentDown(s, ids.altNegative))
            return true;
    }
    return false;
}

// Moves each entry's smoothed value towards its raw one: key entries glide, sticks and drags
// follow directly because they are already analogue.
void SmoothAxes(InputState& s, float dt) {
    for (size_t i = 0; i < s.config.axes.size(); ++i) {
        const auto& axis = s.config.axes[i];
        float target = RawOf(s, i);
        float& value = s.smoothed[i];
        if (!axis.stick.empty() || !axis.drag.empty()) {
            value = target;
        } else if (target != 0) {
            // Snap drops the old direction before moving. From 0.6 towards -1 with sensitivity 3
            // and 0.1 seconds, the value becomes -0.3 with snap and 0.3 without.
            if (axis.snap && value * target < 0) value = 0;
            value = Mathf::MoveTowards(value, target, axis.sensitivity * dt);
        } else {
            // With no key held, gravity sets the speed of the return to rest.
            value = Mathf::MoveTowards(value, 0.0f, axis.gravity * dt);
        }
    }
}

// Derives down and up for every axis name by comparing its raw value with last frame's. Needs this
// frame's key edges and touches to be in place already.
void UpdateButtonEdges(InputState& s) {
    if (s.edgeNamesStale) {
        s.edgeNames.clear();
        for (size_t id = 0; id < s.names.size(); ++id)
            if (s.names[id].IsAxis()) s.edgeNames.push_back(static_cast<int>(id));
        s.edgeNamesStale = false;
    }
    for (int id : s.edgeNames) {
        NamedAxis& named = s.names[static_cast<size_t>(id)];
        float raw = ReadAxis(s, id, true).value_or(0.0f);
        bool held = raw != 0;
        // A key pressed and released between two frames leaves the raw value at 0, so the
        // comparison alone would miss it. The key's own edge then reports down and up in the same
        // frame. It also gives a new down when a second key of an axis already held is pressed.
        bool pressedKey = AnyButtonOfAxisWentDown(s, named);
        auto& edges = named.edges;
        edges.down = (held && !edges.held) || pressedKey;
        edges.up = !held && (edges.held || pressedKey);
        edges.held = held;
    }
}

// This frame's key edges: last frame's go, those pressed or released since arrive.
void MoveKeyEdges(InputState& s, std::vector<int>& current, std::vector<int>& pending, bool KeyState::*edge,
                  bool KeyState::*pendingEdge) {
    // The old flags go before the new ones are set, so a key with an edge in two successive frames
    // keeps its flag. Clearing afterwards would lose the second edge.
    for (int key : current) s.keys[static_cast<size_t>(key)].*edge = false;
    // Swapping lets both vectors keep their capacity from frame to frame.
    current.swap(pending);
    pending.clear();
    for (int key : current) {
        KeyState& state = s.keys[static_cast<size_t>(key)];
        state.*edge = true;
        state.*pendingEdge = false;
    }
}

// The frame edge of a resolved name: its axis' when it is one, else its key's.
bool EdgeOf(const InputState& s, int name, int key, bool down) {
    if (!IsAxisName(s, name)) {
        // Resolve has interned the name as a key as well, so the id always has a slot.
        const KeyState& state = s.keys[static_cast<size_t>(key)];
        return down ? state.down : state.up;
    }
    const ButtonEdges& edges = s.names[static_cast<size_t>(name)].edges;
    return down ? edges.down : edges.up;
}

bool KeyFlag(const InputState& s, const std::string& key, bool KeyState::*flag) {
    int id = FindKey(s, key);
    return id >= 0 && s.keys[static_cast<size_t>(id)].*flag;
}

// The lookup by text behind GetButtonDown and GetButtonUp. The member pointers pick the edge to
// read; a name that is no axis is treated as a key, and an unknown key answers false.
bool ButtonEdgeOf(const std::string& button, bool ButtonEdges::*edge, bool KeyState::*keyEdge) {
    auto& s = Configured();
    int name = FindName(s, button);
    if (!IsAxisName(s, name)) return KeyFlag(s, button, keyEdge);
    return s.names[static_cast<size_t>(name)].edges.*edge;
}

// Rebuilds the touch list from the fingers, giving each one phase per frame. Fingers come out in
// order of their id, so the drag axes follow the lowest id.
void UpdateTouches(InputState& s) {
    if (s.manualTouches) return;
    s.touches.clear();
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        Finger& f = it->second;
        Touch touch;
        touch.fingerId = it->first;
        touch.position = f.position;
        touch.deltaPosition = f.began ? Vector2::Zero() : f.position - f.lastFramePosition;
        // Began goes before Ended, so a tap shorter than a frame shows as Began now and as Ended
        // in the next frame.
        if (f.began) touch.phase = TouchPhase::Began;
        else if (f.ended) touch.phase = TouchPhase::Ended;
        else if (touch.deltaPosition.SqrMagnitude() > 0) touch.phase = TouchPhase::Moved;
        else touch.phase = TouchPhase::Stationary;
        s.touches.push_back(touch);
        f.lastFramePosition = f.position;
        // Has to be worked out before `began` is cleared, or a short tap would be erased without
        // its Ended frame.
        bool finished = !f.began && f.ended;
        f.began = false;
        it = finished ? s.fingers.erase(it) : std::next(it);
    }
}

}  // namespace

// Keys are read without loading the axis configuration. `held` can change in the middle of a
// frame, the two edges cannot.
bool Input::GetKey(const std::string& key) { return KeyFlag(State(), key, &KeyState::held); }
bool Input::GetKeyDown(const std::string& key) { return KeyFlag(State(), key, &KeyState::down); }
bool Input::GetKeyUp(const std::string& key) { return KeyFlag(State(), key, &KeyState::up); }

float Input::GetAxis(const std::string& axis) {
    auto& s = Configured();
    return ReadNamedAxis(s, FindName(s, axis), axis, false);
}
float Input::GetAxisRaw(const std::string& axis) {
    auto& s = Configured();
    return ReadNamedAxis(s, FindName(s, axis), axis, true);
}

bool Input::GetButton(const std::string& button) {
    auto& s = Configured();
    int name = FindName(s, button);
    if (!IsAxisName(s, name)) return GetKey(button);
    // The raw value is used so that a released button does not stay pressed while its smoothed
    // value falls back. A negative value counts as pressed too.
    return ReadAxis(s, name, true).value_or(0.0f) != 0;
}

bool Input::GetButtonDown(const std::string& button) {
    return ButtonEdgeOf(button, &ButtonEdges::down, &KeyState::down);
}

bool Input::GetButtonUp(const std::string& button) {
    return ButtonEdgeOf(button, &ButtonEdges::up, &KeyState::up);
}

// Caches the ids in the axis object, so later reads by it skip the text lookup until a Reset
// changes the generation. The name is interned both as an axis and as a key, because an override
// set or cleared later can switch between the two; interning alone does not make it an axis.
void Input::Resolve(const InputAxis& axis) {
    if (axis.generation_ == Generation()) return;
    auto& s = Configured();
    axis.nameId_ = NameId(s, axis.Name());
    axis.keyId_ = KeyId(s, axis.Name());
    axis.generation_ = Generation();
}

float Input::GetAxis(const InputAxis& axis) {
    Resolve(axis);
    return ReadNamedAxis(Configured(), axis.nameId_, axis.Name(), false);
}
float Input::GetAxisRaw(const InputAxis& axis) {
    Resolve(axis);
    return ReadNamedAxis(Configured(), axis.nameId_, axis.Name(), true);
}

bool Input::GetButton(const InputAxis& button) {
    Resolve(button);
    auto& s = Configured();
    if (!IsAxisName(s, button.nameId_)) return s.keys[static_cast<size_t>(button.keyId_)].held;
    return ReadAxis(s, button.nameId_, true).value_or(0.0f) != 0;
}

bool Input::GetButtonDown(const InputAxis& button) {
    Resolve(button);
    return EdgeOf(Configured(), button.nameId_, button.keyId_, true);
}
bool Input::GetButtonUp(const InputAxis& button) {
    Resolve(button);
    return EdgeOf(Configured(), button.nameId_, button.keyId_, false);
}

bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && State().mouse[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && State().mouseDown[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && State().mouseUp[button]; }
Vector2 Input::MousePosition() { return State().mousePosition; }
Vector2 Input::MouseScrollDelta() { return State().scroll; }
const std::string& Input::InputString() { return State().typed; }
int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    // An index out of range gives a default Touch instead of failing.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

// Gravity as a device would feel it, built from the two tilt axes with length 1. At rest it is (0,
// -1, 0); an x of 0.6 with z at 0 gives y = -0.8. A value from SetAcceleration replaces it until
// Reset.
Vector3 Input::Acceleration() {
    auto& s = Configured();
    if (s.accelerationOverride) return *s.accelerationOverride;
    float x = ReadAxis(s, s.tiltX, false).value_or(0.0f) * s.config.tiltScale;
    float z = ReadAxis(s, s.tiltZ, false).value_or(0.0f) * s.config.tiltScale;
    // Full tilt on both axes would make the term negative, so it is held at 0 before the square
    // root.
    return {x, -std::sqrt(std::max(0.0f, 1 - x * x - z * z)), z};
}

void Input::PressKey(const std::string& key, bool down) {
    auto& s = State();
    int id = KeyId(s, key);
    KeyState& state = s.keys[static_cast<size_t>(id)];
    // Repeated reports of the same state, such as key auto-repeat, make no new edge.
    if (state.held != down) {
        bool& pending = down ? state.pendingDown : state.pendingUp;
        // Press and release have separate lists, so a key tapped between two frames shows both
        // down and up in the next one.
        if (!pending) (down ? s.pendingDownKeys : s.pendingUpKeys).push_back(id);
        pending = true;
    }
    state.held = down;
}

void Input::SetAxisOverride(const std::string& axis, float value) {
    // Does not load the configuration; Configured keeps names that already exist, so an override
    // set early still holds.
    auto& s = State();
    NamedAxis& named = s.names[static_cast<size_t>(NameId(s, axis))];
    // Only a change of membership makes the edge list stale, so changing the value every frame
    // costs no rebuild.
    if (!named.overridden) s.edgeNamesStale = true;
    named.overridden = true;
    named.overrideValue = value;
}
void Input::ClearAxisOverride(const std::string& axis) {
    auto& s = State();
    int id = FindName(s, axis);
    if (id < 0 || !s.names[static_cast<size_t>(id)].overridden) return;
    s.names[static_cast<size_t>(id)].overridden = false;
    s.edgeNamesStale = true;
}
// The value is stored as given; RawOf limits it and applies the dead zone, which each entry sets
// for itself.
void Input::SetControllerAxis(const std::string& stick, float value) {
    auto& s = State();
    s.sticks[static_cast<size_t>(StickId(s, stick))] = value;
}

void Input::SetMouse(Vector2 position, int button, bool down) {
    auto& s = State();
    s.mousePosition = position;
    // The position has already moved by now, so a button number outside 0 to 2 still works as a
    // plain mouse move. An unchanged button makes no edge.
    if (button < 0 || button >= 3 || s.mouse[button] == down) return;
    s.mouse[button] = down;
    (down ? s.pendingMouseDown : s.pendingMouseUp)[button] = true;
}

// Several scroll steps between two frames add up to one delta.
void Input::AddMouseScroll(Vector2 delta) { State().pendingScroll += delta; }

void Input::AddInputString(const std::string& text) { State().pendingTyped += text; }

void Input::SetAcceleration(Vector3 acceleration) { State().accelerationOverride = acceleration; }

void Input::SetTouch(int fingerId, Vector2 position, bool down) {
    auto& s = State();
    // Reporting a single finger ends the mode SetTouches started; the next BeginFrame rebuilds the
    // list from the fingers.
    s.manualTouches = false;
    auto it = s.fingers.find(fingerId);
    if (it == s.fingers.end() || it->second.ended) {
        // A lift of a finger that is unknown or already lifted is ignored.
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
    // Only marked here; UpdateTouches erases the finger once its Ended phase has been listed.
    if (!down) it->second.ended = true;
}

// Replaces the touch list at once, without waiting for BeginFrame. The phases and deltas stay as
// the caller gave them, frame after frame, until the next call of this or SetTouch.
void Input::SetTouches(std::vector<Touch> touches) {
    auto& s = State();
    s.touches = std::move(touches);
    s.fingers.clear();
    s.manualTouches = true;
}

void Input::BeginFrame() {
    auto& s = Configured();
    // Key edges move before UpdateButtonEdges, which reads them to notice short presses.
    MoveKeyEdges(s, s.downKeys, s.pendingDownKeys, &KeyState::down, &KeyState::pendingDown);
    MoveKeyEdges(s, s.upKeys, s.pendingUpKeys, &KeyState::up, &KeyState::pendingUp);
    for (int i = 0; i < 3; ++i) {
        s.mouseDown[i] = s.pendingMouseDown[i];
        s.mouseUp[i] = s.pendingMouseUp[i];
        s.pendingMouseDown[i] = s.pendingMouseUp[i] = false;
    }
    s.scroll = s.pendingScroll;
    s.pendingScroll = Vector2::Zero();
    s.typed.swap(s.pendingTyped);
    s.pendingTyped.clear();
    // Touches first: the drag axes read this frame's movement.
    UpdateTouches(s);
    // Unscaled time keeps the axes moving at the same rate whatever the game's time scale is.
    SmoothAxes(s, Time::unscaledDeltaTime);
    UpdateButtonEdges(s);
}

// Forgets held keys, overrides, fingers and the loaded configuration. The generation has to change
// with it, because ids cached in InputAxis objects would otherwise index vectors that are now
// empty.
void Input::Reset() {
    State() = InputState{};
    ++Generation();
}

bool Input::IsKeyName(const std::string& key) {
    if (IsStandardKeyName(key)) return true;
    // Names outside the standard set also count when a configured axis uses them as a button.
    for (auto& axis : Configured().config.axes)
        for (const std::string* button :
             {&axis.positiveButton, &axis.negativeButton, &axis.altPositiveButton, &axis.altNegativeButton})
            if (*button == key) return true;
    return false;
}

// Counts configured entries only; a name that exists just through an override answers false here,
// although GetAxis can read it.
bool Input::HasAxis(const std::string& axis) {
    auto& s = Configured();
    int id = FindName(s, axis);
    return id >= 0 && !s.names[static_cast<size_t>(id)].entries.empty();
}

}  // namespace engine
