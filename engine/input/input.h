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

// What the player does, read once a frame. Fed by the window backend's events or by the headless
// input script; game code cannot tell them apart. Keys are named ("Escape", "Space", "A", "Left",
// "Up"...); named axes come from content/input.json.
class Input {
public:
    static bool GetKey(const std::string& key);
    static bool GetKeyDown(const std::string& key);  // went down this frame
    static bool GetKeyUp(const std::string& key);    // went up this frame
    static float GetAxis(const std::string& axis);   // -1..1
    static float GetAxisRaw(const std::string& axis);
    static bool GetButton(const std::string& button);
    static bool GetButtonDown(const std::string& button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();  // pixels from the bottom left
    static int TouchCount();
    static Touch GetTouch(int index);
    static Vector3 Acceleration();  // the tilt stand-in: x right, y up, z forward, in g

    // Feeding, for backends and input scripts.
    static void PressKey(const std::string& key, bool down);
    static void SetAxisOverride(const std::string& axis, float value);  // held until changed
    static void ClearAxisOverride(const std::string& axis);
    static void SetMouse(Vector2 position, int button, bool down);
    static void SetAcceleration(Vector3 acceleration);
    static void SetTouches(std::vector<Touch> touches);
    // Called by the engine at the start of each frame: "this frame" edges move on.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
