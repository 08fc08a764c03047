#pragma once
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels from the bottom left, as gameplay code expects
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// A named axis or button resolved once, for code that reads it every frame: reading compares no
// names. It resolves again after the input is reset (a new world), so it may be kept anywhere.
class InputAxis {
public:
    explicit InputAxis(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    friend class Input;
    std::string name_;
    mutable int nameId_ = -1;
    mutable int keyId_ = -1;
    mutable unsigned generation_ = 0;
};

// What the player does, read once a frame. Fed by the window backend's events or by the headless
// input script; game code cannot tell them apart. Keys are named ("Escape", "Space", "A", "Left",
// "Up", "Return", "LeftShift", "F1"...; controller buttons "ButtonA", "ButtonB", "ButtonStart",
// "DPadUp"...). Named axes come from content/input.json (see InputAxisConfig): GetAxisRaw reads
// the buttons and sticks as they are, GetAxis moves towards them at the axis' sensitivity and
// back at its gravity, on unscaled time, so menus still steer while the game is paused.
class Input {
public:
    static bool GetKey(const std::string& key);
    static bool GetKeyDown(const std::string& key);  // went down this frame
    static bool GetKeyUp(const std::string& key);    // went up this frame
    static float GetAxis(const std::string& axis);   // -1..1
    static float GetAxisRaw(const std::string& axis);
    // A named axis used as a button: held while away from rest; "down"/"up" on the frames it
    // leaves and returns to rest. A name that is no axis reads the key of that name.
    static bool GetButton(const std::string& button);
    static bool GetButtonDown(const std::string& button);
    static bool GetButtonUp(const std::string& button);
    // The same by resolved name.
    static float GetAxis(const InputAxis& axis);
    static float GetAxisRaw(const InputAxis& axis);
    static bool GetButton(const InputAxis& button);
    static bool GetButtonDown(const InputAxis& button);
    static bool GetButtonUp(const InputAxis& button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();  // pixels from the bottom left
    // The mouse wheel's turn this frame, in notches: y up (away from the player), x right.
    static Vector2 MouseScrollDelta();
    // The characters typed this frame (UTF-8), as the platform's text input gives them: keyboard
    // layout, shift and composed characters applied. Text fields read it; keys still come as keys.
    static const std::string& InputString();
    static int TouchCount();
    static Touch GetTouch(int index);
    // The tilt stand-in: x right, y up, z forward, in g. Flat and still reads (0, -1, 0); the
    // tilt axes of the input file (keys or a stick) lean it, unless a backend set it.
    static Vector3 Acceleration();

    // Feeding, for backends and input scripts.
    static void PressKey(const std::string& key, bool down);
    static void SetAxisOverride(const std::string& axis, float value);  // held until changed
    static void ClearAxisOverride(const std::string& axis);
    static void SetControllerAxis(const std::string& stick, float value);  // -1..1, y up
    static void SetMouse(Vector2 position, int button, bool down);
    // A wheel turn; turns between two frames add up and show in the next frame.
    static void AddMouseScroll(Vector2 delta);
    // Typed text; text typed between two frames adds up and shows in the next frame.
    static void AddInputString(const std::string& text);
    static void SetAcceleration(Vector3 acceleration);
    // One finger going down, moving or lifting; phases and deltas follow from frame to frame.
    static void SetTouch(int fingerId, Vector2 position, bool down);
    // Replaces the touch list as it is, for tests (frames then leave it alone).
    static void SetTouches(std::vector<Touch> touches);
    // Called by the engine at the start of each frame: "this frame" edges move on, axes smooth.
    static void BeginFrame();
    static void Reset();
    // For input scripts: a key or button a player could press (a standard name, or one the axes
    // use), and an axis set up in the configuration.
    static bool IsKeyName(const std::string& key);
    static bool HasAxis(const std::string& axis);

private:
    static void Resolve(const InputAxis& axis);
};

}  // namespace engine
