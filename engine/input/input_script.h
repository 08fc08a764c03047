#pragma once
#include <string>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/math/vector.h"

namespace engine {

// One line of an input script (--input FILE).
struct InputScriptAction {
    enum class Kind { Tap, TapAt, KeyDown, KeyUp, Axis, Drag, Scroll, Console, Type };
    double seconds = 0;  // on the unscaled clock since start-up
    Kind kind = Kind::Tap;
    std::string target;  // object path (tap, drag), key or axis name; type: the text
    Vector2 point;       // tap-at: pixels from the top left of a 1280x720 screen
    Vector2 delta;       // drag: pixels, y down; scroll: wheel notches, y up
    float value = 0;     // axis value
    float durationSeconds = 0;
    std::string operation, argument;  // console: what to run on the object at `target`
    int line = 0;
};

// Plays a script of timed taps, key presses, axis values and drags into the same input layer the
// window feeds, one action a line ("2.5 tap Canvas/Title/ProButton", "3 tap-at 640 360",
// "4 key-down Escape", "4.1 key-up Escape", "5 axis Vertical 1", "9.5 drag Canvas/List -300 0 0.4",
// "10 scroll Canvas/Showroom 0 -2", "10.5 type games@example.com" (typed as the platform's text input
// gives it to a focused text field: the rest of the line, spaces kept; Backspace and Return are keys), "11 console Tools/Grid | GridSetPosition.SortPosition | 2" (opens
// the developer console and runs the operation as if typed there; the argument may be left out);
// "#" starts a comment). A malformed line, or one naming no object, logs a warning and is skipped;
// the script never stops the run. Taps and drags are the user interface's simulated gestures
// (a press and release at the centre of the object's rect on screen; a drag from there); a scroll
// moves the mouse there and turns the wheel.
class InputScript : public EngineSystem {
public:
    InputScript();
    ~InputScript() override;
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // Lines that cannot be read are logged with `label` and their number, and left out.
    static std::vector<InputScriptAction> Parse(const std::string& text, const std::string& label);
    // Reads the script file; false (and a log line) when it cannot be read.
    bool Load(const std::string& file);
    void Play(std::vector<InputScriptAction> actions);
    bool Finished() const;

    int Order() const override { return -100; }
    void EarlyUpdate() override;

private:
    void Run(const InputScriptAction& action);

    std::vector<InputScriptAction> actions_;
    size_t next_ = 0;
};

}  // namespace engine
