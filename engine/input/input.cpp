#include "engine/input/input.h"

#include <map>
#include <set>

#include "engine/math/mathf.h"

namespace engine {
namespace {

struct InputState {
    std::set<std::string> held, down, up, pendingDown, pendingUp;
    std::map<std::string, float> axisOverrides;
    bool mouse[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    bool pendingMouseDown[3] = {false, false, false};
    bool pendingMouseUp[3] = {false, false, false};
    Vector2 mousePosition;
    Vector3 acceleration{0, -1, 0};
    std::vector<Touch> touches;
};

InputState& State() {
    static InputState state;
    return state;
}

// Keyboard stand-ins of the named axes the game reads, until content maps them otherwise.
float KeyAxis(const std::string& axis) {
    auto& s = State();
    auto pair = [&](const char* negative, const char* positive, const char* negative2, const char* positive2) {
        float v = 0;
        if (s.held.count(positive) || s.held.count(positive2)) v += 1;
        if (s.held.count(negative) || s.held.count(negative2)) v -= 1;
        return v;
    };
    if (axis == "Horizontal") return pair("Left", "Right", "A", "D");
    if (axis == "Vertical") return pair("Down", "Up", "S", "W");
    if (axis == "Jump") return s.held.count("Space") ? 1.0f : 0.0f;
    return 0;
}

}  // namespace

bool Input::GetKey(const std::string& key) { return State().held.count(key) > 0; }
bool Input::GetKeyDown(const std::string& key) { return State().down.count(key) > 0; }
bool Input::GetKeyUp(const std::string& key) { return State().up.count(key) > 0; }

float Input::GetAxis(const std::string& axis) { return GetAxisRaw(axis); }

float Input::GetAxisRaw(const std::string& axis) {
    auto& s = State();
    auto it = s.axisOverrides.find(axis);
    if (it != s.axisOverrides.end()) return Mathf::Clamp(it->second, -1.0f, 1.0f);
    return KeyAxis(axis);
}

bool Input::GetButton(const std::string& button) { return GetAxisRaw(button) != 0; }
bool Input::GetButtonDown(const std::string& button) {
    return button == "Jump" ? GetKeyDown("Space") : GetKeyDown(button);
}

bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && State().mouse[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && State().mouseDown[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && State().mouseUp[button]; }
Vector2 Input::MousePosition() { return State().mousePosition; }
int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
Vector3 Input::Acceleration() { return State().acceleration; }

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

void Input::SetAxisOverride(const std::string& axis, float value) { State().axisOverrides[axis] = value; }
void Input::ClearAxisOverride(const std::string& axis) { State().axisOverrides.erase(axis); }

void Input::SetMouse(Vector2 position, int button, bool down) {
    auto& s = State();
    s.mousePosition = position;
    if (button < 0 || button >= 3 || s.mouse[button] == down) return;
    s.mouse[button] = down;
    (down ? s.pendingMouseDown : s.pendingMouseUp)[button] = true;
}

void Input::SetAcceleration(Vector3 acceleration) { State().acceleration = acceleration; }
void Input::SetTouches(std::vector<Touch> touches) { State().touches = std::move(touches); }

void Input::BeginFrame() {
    auto& s = State();
    s.down = std::move(s.pendingDown);
    s.up = std::move(s.pendingUp);
    s.pendingDown.clear();
    s.pendingUp.clear();
    for (int i = 0; i < 3; ++i) {
        s.mouseDown[i] = s.pendingMouseDown[i];
        s.mouseUp[i] = s.pendingMouseUp[i];
        s.pendingMouseDown[i] = s.pendingMouseUp[i] = false;
    }
}

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
