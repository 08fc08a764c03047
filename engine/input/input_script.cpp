/*
 * Turns script text into timed actions and feeds them to the input layer, the event system or the
 * developer console as the clock reaches them. Parse checks the form of the lines and sorts the
 * actions by time, Play installs the list and rewinds next_, and EarlyUpdate hands the due ones to
 * Run. Names of keys, axes and objects are checked in Run, when the action is due. The script
 * registers itself with the current world on construction, which is what gets EarlyUpdate called.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/developer_console.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

// Scripts give positions and drags on a screen of this size, so one script fits whatever size the
// run uses.
constexpr float kScriptScreenWidth = 1280;
constexpr float kScriptScreenHeight = 720;
// Bad lines past this many are counted into one summary line instead of a line each.
constexpr int kReportedBadLines = 20;

// Splits on any whitespace, which includes the carriage return that a file with Windows line ends
// leaves on its last word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The whole word has to be a number: for "12px" from_chars reads 12 and stops at "p", so ptr isn't
// the end and the word is refused. "inf" and "nan" do pass, which is why the callers test isfinite
// as well.
bool ToNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), end, out);
    return error == std::errc() && ptr == end;
}

// The words from `first` to `last` (exclusive) joined by single spaces: object names may hold spaces.
std::string Join(const std::vector<std::string>& words, size_t first, size_t last) {
    std::string joined;
    for (size_t i = first; i < last; ++i) joined += (joined.empty() ? "" : " ") + words[i];
    return joined;
}

// Reads one line without its comment; an empty `error` and false for a blank line.
bool ParseLine(const std::string& raw, InputScriptAction& action, std::string& error) {
    // Without a '#', find gives npos and substr takes the whole line. The cut comes before the
    // verb is known, so it applies to typed text too.
    std::string text = raw.substr(0, raw.find('#'));
    auto words = Words(text);
    if (words.empty()) return false;
    // A NaN time would slip past the test for negatives and break the ordering that the sort in
    // Parse relies on.
    if (!ToNumber(words[0], action.seconds) || !std::isfinite(action.seconds) || action.seconds < 0) {
        error = "it must start with a time in seconds";
        return false;
    }
    if (words.size() < 2) {
        error = "no action after the time";
        return false;
    }
    const std::string& verb = words[1];
    // Reads the last `count` words; `first` just sets how many words must come before them. This
    // lets a path hold spaces: "9.5 drag My List -300 0 0.4" has 7 words, the last three become
    // the numbers, and words 2 and 3 join to "My List".
    auto numbers = [&](size_t first, size_t count, double* out) {
        if (words.size() < first + count) return false;
        for (size_t i = 0; i < count; ++i)
            if (!ToNumber(words[words.size() - count + i], out[i]) || !std::isfinite(out[i])) return false;
        return true;
    };
    double values[3] = {0, 0, 0};
    if (verb == "tap") {
        action.kind = InputScriptAction::Kind::Tap;
        action.target = Join(words, 2, words.size());
        if (action.target.empty()) error = "tap needs an object path";
    } else if (verb == "tap-at") {
        action.kind = InputScriptAction::Kind::TapAt;
        if (words.size() != 4 || !numbers(2, 2, values)) error = "tap-at needs X and Y in pixels";
        action.point = {static_cast<float>(values[0]), static_cast<float>(values[1])};
    } else if (verb == "key-down" || verb == "key-up") {
        action.kind = verb == "key-down" ? InputScriptAction::Kind::KeyDown : InputScriptAction::Kind::KeyUp;
        if (words.size() != 3) error = verb + " needs one key name";
        else action.target = words[2];
    } else if (verb == "axis") {
        action.kind = InputScriptAction::Kind::Axis;
        if (words.size() != 4 || !numbers(3, 1, values)) error = "axis needs a name and a value";
        // Runs even after an error, so the index needs its own check.
        action.target = words.size() > 2 ? words[2] : "";
        action.value = static_cast<float>(values[0]);
    } else if (verb == "drag") {
        action.kind = InputScriptAction::Kind::Drag;
        // values[2] holds the duration once numbers has succeeded, so the test for a negative one
        // comes last.
        if (words.size() < 6 || !numbers(3, 3, values) || values[2] < 0) {
            error = "drag needs an object path, DX, DY and a duration in seconds";
        } else {
            action.target = Join(words, 2, words.size() - 3);
            action.delta = {static_cast<float>(values[0]), static_cast<float>(values[1])};
            action.durationSeconds = static_cast<float>(values[2]);
        }
    } else if (verb == "scroll") {
        action.kind = InputScriptAction::Kind::Scroll;
        if (words.size() < 5 || !numbers(3, 2, values)) {
            error = "scroll needs an object path, DX and DY in wheel notches";
        } else {
            action.target = Join(words, 2, words.size() - 2);
            action.delta = {static_cast<float>(values[0]), static_cast<float>(values[1])};
        }
    } else if (verb == "type") {
        action.kind = InputScriptAction::Kind::Type;
        // The text as written, inner spaces and all: what follows the verb and one space.
        const size_t verbAt = text.find(verb, text.find(words[0]) + words[0].size());
        // One character after the verb is skipped and the rest kept, so two spaces after "type"
        // leave one in the text. The min covers a line that ends right after the verb, where the
        // offset would be one past the size and substr would throw.
        action.target = text.substr(std::min(text.size(), verbAt + verb.size() + 1));
        // Drops trailing blanks and the carriage return of Windows line ends. For text that is all
        // blanks, find_last_not_of gives npos, adding 1 wraps to 0, and the whole text goes.
        action.target.erase(action.target.find_last_not_of(" \t\r") + 1);
        if (action.target.empty()) error = "type needs the text to type";
    } else if (verb == "console") {
        action.kind = InputScriptAction::Kind::Console;
        std::vector<std::string> parts;
        const std::string rest = Join(words, 2, words.size());
        // Cuts at the bars and trims the parts: "Tools/Grid | Sort | 2" gives "Tools/Grid", "Sort"
        // and "2". The piece after the last bar is added even when empty, so a trailing bar counts
        // as an empty argument. Join has already turned tabs into spaces, so trimming spaces is
        // enough.
        for (size_t start = 0;;) {
            const size_t bar = rest.find('|', start);
            std::string part = rest.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            // For an all-blank part, find_first_not_of gives npos and erase clears it.
            part.erase(0, part.find_first_not_of(' '));
            part.erase(part.find_last_not_of(' ') + 1);
            parts.push_back(part);
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        if (parts.size() < 2 || parts.size() > 3 || parts[0].empty() || parts[1].empty()) {
            error = "console needs an object path | an operation [| an argument]";
        } else {
            action.target = parts[0];
            action.operation = parts[1];
            action.argument = parts.size() == 3 ? parts[2] : "";
        }
    } else {
        error = "unknown action " + verb;
    }
    // The branches above report failure through `error` alone, so it has to come in empty; Parse
    // makes a new one for each line.
    return error.empty();
}

// Script pixels (top left of a 1280x720 screen) to the screen's pixels from the bottom left.
Vector2 FromScriptPixels(Vector2 point) {
    // On a 1920x1080 screen, (640, 180) becomes x = 960 and y = 1080 - 270 = 810. The size is read
    // on each call, so the result fits the screen at the time the action runs.
    float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    return {point.x * w / kScriptScreenWidth, h - point.y * h / kScriptScreenHeight};
}

// A movement has no origin, so y changes sign and isn't subtracted from the height: on 1920x1080,
// (-300, 100) becomes (-450, -150).
Vector2 FromScriptDelta(Vector2 delta) {
    float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    return {delta.x * w / kScriptScreenWidth, -delta.y * h / kScriptScreenHeight};
}

}  // namespace

// The world is given this object's address, so the script has to stay where it is; the header
// deletes copying for that reason.
InputScript::InputScript() { World::Current().AddSystem(this); }

// The world may be gone before the script is, so it is asked for first.
InputScript::~InputScript() {
    if (World::Exists()) World::Current().RemoveSystem(this);
}

std::vector<InputScriptAction> InputScript::Parse(const std::string& text, const std::string& label) {
    std::vector<InputScriptAction> actions;
    std::istringstream in(text);
    // Counts blank and comment lines too, so a warning shows the number an editor would.
    int number = 0, badLines = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        InputScriptAction action;
        std::string error;
        // False with an empty error means a blank line or a bare comment, which passes without a
        // warning.
        if (ParseLine(line, action, error)) {
            action.line = number;
            actions.push_back(action);
        } else if (!error.empty() && ++badLines <= kReportedBadLines) {
            Log::Warning(label + " line " + std::to_string(number) + ": " + error + "; skipped");
        }
    }
    if (badLines > kReportedBadLines)
        Log::Warning(label + ": " + std::to_string(badLines - kReportedBadLines) + " more bad lines skipped (" +
                     std::to_string(badLines) + " in all)");
    // Lines may be written out of time order. The sort is stable so that those with the same time
    // run as written, such as a key-down followed by its key-up. Each action already carries its
    // line number, so later warnings still point to the right line.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const InputScriptAction& a, const InputScriptAction& b) { return a.seconds < b.seconds; });
    return actions;
}

bool InputScript::Load(const std::string& file) {
    std::error_code error;
    // On some platforms a stream opens a directory without failing, so that case is caught here.
    // The error_code overloads report trouble without throwing, and a missing file falls through
    // to the "not found" message below.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
        Log::Error("Input script is not a file: " + file);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Input script not found: " + file);
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Replaces the script that was playing; the failures above return earlier and leave it alone.
    // A file whose lines are all bad still loads, with 0 actions.
    Play(Parse(buffer.str(), file));
    Log::Info("Input script " + file + ": " + std::to_string(actions_.size()) + " actions");
    return true;
}

// Expects the actions sorted by time, as Parse returns them: EarlyUpdate stops at the first one
// not yet due, so a late action at the front would hold back those behind it. Times count from
// start-up, not from this call, so actions already overdue run together in the next update.
void InputScript::Play(std::vector<InputScriptAction> actions) {
    actions_ = std::move(actions);
    next_ = 0;
}

// Also true before a script is loaded, since an empty list has nothing left to run.
bool InputScript::Finished() const { return next_ >= actions_.size(); }

// Catches up after a long frame by running all due actions in order within one call. The small
// tolerance keeps a rounding difference from delaying an action by a frame.
void InputScript::EarlyUpdate() {
    double now = Time::realtimeSinceStartup;
    while (next_ < actions_.size() && actions_[next_].seconds <= now + 1e-9) Run(actions_[next_++]);
}

// Actions that need no object finish inside the switch; Tap, Drag and Scroll leave it and share
// the object lookup below. A name that isn't found costs a warning and that one action.
void InputScript::Run(const InputScriptAction& action) {
    // Names are checked when the line runs: the axes are set up by then.
    auto skipped = [&](const std::string& what) {
        Log::Warning("Input script line " + std::to_string(action.line) + ": " + what + " " + action.target +
                     "; skipped");
    };
    bool isKey = action.kind == InputScriptAction::Kind::KeyDown || action.kind == InputScriptAction::Kind::KeyUp;
    if (isKey && !Input::IsKeyName(action.target)) return skipped("unknown key");
    if (action.kind == InputScriptAction::Kind::Axis && !Input::HasAxis(action.target)) return skipped("unknown axis");
    switch (action.kind) {
        case InputScriptAction::Kind::KeyDown: Input::PressKey(action.target, true); return;
        case InputScriptAction::Kind::KeyUp: Input::PressKey(action.target, false); return;
        case InputScriptAction::Kind::Axis: Input::SetAxisOverride(action.target, action.value); return;
        case InputScriptAction::Kind::TapAt: EventSystem::SimulateClickAt(FromScriptPixels(action.point)); return;
        case InputScriptAction::Kind::Type: Input::AddInputString(action.target); return;
        case InputScriptAction::Kind::Console: {
            if (!DeveloperConsole::Enabled()) {
                Log::Warning("Input script line " + std::to_string(action.line) +
                             ": the developer console is off (setting developer.console); skipped");
                return;
            }
            // All three fields are set before Submit, so an argument left from an earlier command
            // can't carry over into this one.
            auto& console = World::Current().Extension<DeveloperConsole>();
            console.open = true;
            console.path = action.target;
            console.operation = action.operation;
            console.argument = action.argument;
            console.Submit();
            return;
        }
        case InputScriptAction::Kind::Tap:
        case InputScriptAction::Kind::Drag:
        case InputScriptAction::Kind::Scroll: break;
    }
    // Looked up when the action is due, so a script may name objects that don't exist yet when it
    // is loaded.
    GameObject* object = GameObject::Find(action.target);
    if (!object) {
        Log::Warning("Input script line " + std::to_string(action.line) + ": no object at " + action.target +
                     "; skipped");
        return;
    }
    // Each logs and does nothing for an object with no rect on screen.
    if (action.kind == InputScriptAction::Kind::Tap) {
        EventSystem::SimulateClick(object);
    } else if (action.kind == InputScriptAction::Kind::Drag) {
        EventSystem::SimulateDrag(object, FromScriptDelta(action.delta), action.durationSeconds);
    } else if (auto point = EventSystem::ScreenPointOf(object)) {
        // The mouse moves first so that the wheel turns over the object. The delta goes in
        // unscaled because it is in notches with y up, unlike a drag's pixels.
        Input::SetMouse(*point, -1, false);
        Input::AddMouseScroll(action.delta);
    } else {
        Log::Warning("Input script line " + std::to_string(action.line) + ": " + action.target +
                     " has no rect on screen to scroll over; skipped");
    }
}

}  // namespace engine
