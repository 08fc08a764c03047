#pragma once
#include <string>
#include <vector>

namespace engine {

// One named axis as content/input.json describes it. Several entries may share a name (the keys
// and the controller stick of "Horizontal"); the axis then reads the entry farthest from rest.
struct InputAxisDef {
    std::string name;
    std::string negativeButton, positiveButton, altNegativeButton, altPositiveButton;
    std::string stick;         // controller axis ("LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight")
    // "X" or "Y": the first touch's drag (the mouse with its button held stands for it) along that
    // screen axis, read as its speed in pixels per second times dragScale. Not limited to -1..1, so
    // a fast swipe turns further, and a value times a frame's time follows the finger.
    std::string drag;
    float dragScale = 0.01f;
    float gravity = 3;         // units per second back to rest once no button is held
    float sensitivity = 3;     // units per second towards a held button
    float dead = 0.001f;       // stick values below this count as rest
    bool snap = false;         // a press against the current value jumps to rest first
    bool invert = false;
};

// The axes, and which two of them stand in for tilting the device (x and z of the acceleration).
struct InputAxisConfig {
    std::vector<InputAxisDef> axes;
    std::string tiltX = "TiltX";
    std::string tiltZ = "TiltZ";
    float tiltScale = 0.7f;  // acceleration at a full tilt, in g

    // Built in, for content without an input file: arrows/WASD, space, and the left stick.
    static InputAxisConfig Defaults();
    // Reads `file`; a missing or broken file logs one line and gives the defaults, a broken entry
    // is logged and skipped.
    static InputAxisConfig Load(const std::string& file);
};

}  // namespace engine
