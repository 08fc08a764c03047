// Input scripts: every line form is read (malformed ones are logged and skipped), and playing
// one feeds keys and axes into Input and taps and drags into the user interface on the unscaled
// clock, skipping lines that name no object.
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Notes what reaches it: pointer events on its object, and the frame the Escape key went down.
class ScriptProbe : public Behaviour,
                    public IPointerDownHandler,
                    public IPointerClickHandler,
                    public IDragHandler,
                    public IEndDragHandler,
                    public IScrollHandler {
    ENGINE_COMPONENT(ScriptProbe, Behaviour)
public:
    // Pointer events in the order they arrived, as "down" and "click".
    std::vector<std::string> events;
    Vector2 dragged;  // from the press to where the pointer is
    bool dragEnded = false;
    Vector2 scrolled;
    // Stays -1 until Escape is seen going down, so a check against a lower time bound also fails
    // when the key never arrived.
    double escapeSeconds = -1;
    std::string typed;  // each frame's typed text, frames joined by "/"

    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    // Measured from the press each time, so it replaces the last value; OnScroll adds up instead,
    // because each of its events carries only its own delta.
    void OnDrag(PointerEventData& e) override { dragged = e.position - e.pressPosition; }
    void OnEndDrag(PointerEventData& e) override {
        dragged = e.position - e.pressPosition;
        dragEnded = true;
    }
    void OnScroll(PointerEventData& e) override { scrolled += e.scrollDelta; }
    // Keys and typed text are not pointer events, so they are polled each frame. Every probe in
    // the scene sees the same ones.
    void Update() override {
        if (Input::GetKeyDown("Escape")) escapeSeconds = Time::realtimeSinceStartup;
        // Frames without text add nothing, not even a slash, so the slashes show how many frames
        // brought text.
        if (!Input::InputString().empty()) typed += (typed.empty() ? "" : "/") + Input::InputString();
    }
};

ENGINE_REGISTER(ScriptProbe)
void ScriptProbe::Reflect(TypeBuilder<ScriptProbe>&) {}

using Kind = InputScriptAction::Kind;

TEST(InputScriptParse, ReadsEveryFormAndSortsByTime) {
    auto actions = InputScript::Parse(R"(# a comment line
2.5  tap Canvas/Title/Pro Button   # names may hold spaces
3.0  tap-at 640 360
0.5  key-down Escape
4.1  key-up Escape
5.0  axis Vertical -0.5
9.5  drag Canvas/Garage/CarList -300 0 0.4
9.8  scroll Canvas/Show Room 0 -2
9.9  type games@example.com  and  more   # the text as written, inner spaces kept
)",
                                      "script");
    // The indexing below relies on this count, so the test stops here if it is wrong.
    ASSERT_EQ(actions.size(), 8u);
    struct Expect {
        double seconds;
        Kind kind;
        const char* target;
        int line;
    };
    // Targets keep their inner spaces but lose those before a trailing # comment. In a drag or
    // scroll the numbers at the end are split off, and what stands before them is the path.
    const Expect expected[] = {{0.5, Kind::KeyDown, "Escape", 4},       {2.5, Kind::Tap, "Canvas/Title/Pro Button", 2},
                               {3.0, Kind::TapAt, "", 3},              {4.1, Kind::KeyUp, "Escape", 5},
                               {5.0, Kind::Axis, "Vertical", 6},       {9.5, Kind::Drag, "Canvas/Garage/CarList", 7},
                               {9.8, Kind::Scroll, "Canvas/Show Room", 8},
                               {9.9, Kind::Type, "games@example.com  and  more", 9}};
    for (size_t i = 0; i < actions.size(); ++i) {
        EXPECT_DOUBLE_EQ(actions[i].seconds, expected[i].seconds) << i;
        EXPECT_EQ(actions[i].kind, expected[i].kind) << i;
        EXPECT_EQ(actions[i].target, expected[i].target) << i;
        EXPECT_EQ(actions[i].line, expected[i].line) << i;
    }
    // Indexes are places in the sorted result: 2 is the tap-at, 4 the axis, 5 the drag and 6 the
    // scroll.
    EXPECT_EQ(actions[2].point, Vector2(640, 360));
    EXPECT_FLOAT_EQ(actions[4].value, -0.5f);
    EXPECT_EQ(actions[5].delta, Vector2(-300, 0));
    EXPECT_FLOAT_EQ(actions[5].durationSeconds, 0.4f);
    EXPECT_EQ(actions[6].delta, Vector2(0, -2));
}

TEST(InputScriptParse, MalformedLinesAreLoggedWithTheirNumberAndSkipped) {
    LogCapture log;
    // Keeps the expected complaints off the console while the capture still receives them. It is
    // switched back on before the ASSERT, which could leave the test early.
    Log::SetConsoleEnabled(false);
    // Covers times that are no number, negative or NaN, an infinite value, an unknown action and
    // missing arguments. "scroll 0 1" has both numbers but no target, and the last "type" has only
    // a comment where its text should be.
    const char* lines[] = {"soon tap Button",   "1.0",           "1.0 jump",          "1.0 tap",
                           "1.0 tap-at 10",     "1.0 key-down",  "1.0 axis Vertical", "1.0 axis Vertical fast",
                           "1.0 drag List 10 0", "-1 key-down A", "nan key-down A",    "1.0 axis Vertical inf",
                           "1.0 scroll List 1",  "1.0 scroll 0 1",        "1.0 type",          "1.0 type   # no text"};
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    // A good line at the end shows that the bad ones before it do not stop the parse.
    text += "2.0 key-down A\n";
    auto actions = InputScript::Parse(text, "broken.txt");
    Log::SetConsoleEnabled(true);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].target, "A");
    const int count = static_cast<int>(std::size(lines));
    for (int i = 1; i <= count; ++i)
        EXPECT_TRUE(log.Contains("broken.txt line " + std::to_string(i) + ":")) << lines[i - 1];
    EXPECT_EQ(log.Count("; skipped"), count);
}

TEST(InputScriptParse, FloodOfBadLinesGivesAFewLinesAndOneSummary) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "soon tap Button\n";
    text += "2.0 key-down A\n";
    auto actions = InputScript::Parse(text, "flood.txt");
    Log::SetConsoleEnabled(true);
    EXPECT_EQ(actions.size(), 1u);
    // The first 20 bad lines are logged one by one; the other 200000 - 20 = 199980 share one
    // summary, which makes 21 entries in all.
    EXPECT_EQ(log.Count("; skipped"), 20);
    EXPECT_TRUE(log.Contains("flood.txt line 20:"));
    EXPECT_FALSE(log.Contains("flood.txt line 21:"));
    EXPECT_EQ(log.Count("flood.txt: 199980 more bad lines skipped (200000 in all)"), 1);
    EXPECT_EQ(log.Entries().size(), 21u);
}

// Plays scripts in a live world with a user interface and checks what reaches Input and the two
// probes.
class InputScriptTest : public testing_support::UIFixture {
protected:
    // A canvas with a 200x100 button in the middle of the screen and a list beside it.
    void SetUp() override {
        UIFixture::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        button_ = MakeImage("Button", canvas->transform, {}, {200, 100})->gameObject->AddComponent<ScriptProbe>();
        // The list must stay clear of the button: a tap on the button is expected to leave the
        // list without events.
        list_ = MakeImage("List", canvas->transform, {400, 0}, {300, 300})->gameObject->AddComponent<ScriptProbe>();
        Step();
    }

    // Hands the parsed actions to the world's InputScript; the tests then step the world to let
    // them come due.
    void Play(const std::string& text) { world_->Extension<InputScript>().Play(InputScript::Parse(text, "test")); }

    ScriptProbe* button_ = nullptr;
    ScriptProbe* list_ = nullptr;
};

TEST_F(InputScriptTest, KeyPressReachesInputOnTheFrameItIsDue) {
    Play("0.5 key-down Escape\n0.6 key-up Escape\n");
    StepSeconds(1);
    // An action runs on the first frame at or after its time, so it may be up to one frame of 1/60
    // s late but, by the next check, never early. The 1e-9 allows for rounding in the summed
    // clock.
    EXPECT_NEAR(button_->escapeSeconds, 0.5, 1.0 / 60 + 1e-9);
    EXPECT_GE(button_->escapeSeconds, 0.5 - 1e-9);
    EXPECT_FALSE(Input::GetKey("Escape"));
}

TEST_F(InputScriptTest, TypedTextReachesInputOnTheFrameItIsDueAndOnlyThen) {
    // Both lines at 0.5 fall into one frame and give "Level Up 2" without a slash; the one at 1.0
    // gets a frame of its own. Its escapes are two-byte UTF-8 letters, which must arrive whole.
    Play("0.5 type Level Up\n0.5 type  2\n1.0 type \xc3\xa9t\xc3\xa9\n");
    StepSeconds(1.2);
    EXPECT_EQ(button_->typed, "Level Up 2/\xc3\xa9t\xc3\xa9") << "lines due in one frame add up; a later one comes alone";
    EXPECT_EQ(Input::InputString(), "") << "typed text lasts one frame";
}

TEST_F(InputScriptTest, UnknownKeyAndAxisNamesAreLoggedAndSkipped) {
    // Unknown names cost only their own line: Escape, due at the same time as Jump, still goes
    // down, and the correctly spelt axis still gets its value.
    Play("0.1 key-down Jump\n0.1 key-down Escape\n0.2 axis Vertcal 1\n0.3 key-up Jump\n0.4 axis Vertical 0.5\n");
    StepSeconds(0.5);
    EXPECT_EQ(Logged().Count("Input script line 1: unknown key Jump; skipped"), 1);
    EXPECT_EQ(Logged().Count("Input script line 3: unknown axis Vertcal; skipped"), 1);
    EXPECT_EQ(Logged().Count("Input script line 4: unknown key Jump; skipped"), 1);
    EXPECT_FALSE(Input::GetKey("Jump"));
    // Asking for an unknown axis or key is allowed and gives 0 or false.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertcal"), 0);
    EXPECT_GE(button_->escapeSeconds, 0.1 - 1e-9);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f);
}

TEST_F(InputScriptTest, ScriptThatIsAFolderIsRefusedWithOneLine) {
    const std::string folder = testing_support::MakeTempDir("script_folder");
    EXPECT_FALSE(world_->Extension<InputScript>().Load(folder));
    EXPECT_EQ(Logged().Count("Input script is not a file: " + folder), 1);
    // A refused script leaves nothing to play, so the player counts as finished.
    EXPECT_TRUE(world_->Extension<InputScript>().Finished());
    // With an error_code a failed removal is reported there instead of thrown, so cleaning up
    // cannot fail the test.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

TEST_F(InputScriptTest, ClockIsUnscaledSoAPausedGameStillTakesInput) {
    // Scaled time stands still at 0, so a script timed by it would never reach 0.3.
    Time::timeScale = 0;
    Play("0.3 tap Canvas/Button\n0.4 axis Vertical 1\n");
    StepSeconds(0.5);
    EXPECT_EQ(button_->events, (std::vector<std::string>{"down", "click"}));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
}

TEST_F(InputScriptTest, TapsReachPointerHandlersByPathAndByScreenPoint) {
    // The second and third lines hit the button, one by path and one by the screen's middle, which
    // gives two down and click pairs. The first names no object and the last lands in an empty
    // corner.
    Play("0.1 tap Canvas/Missing\n0.2 tap Canvas/Button\n0.3 tap-at 640 360\n0.4 tap-at 10 10\n");
    StepSeconds(0.5);
    EXPECT_TRUE(Logged().Contains("Input script line 1: no object at Canvas/Missing; skipped"));
    EXPECT_EQ(button_->events, (std::vector<std::string>{"down", "click", "down", "click"}));
    EXPECT_TRUE(list_->events.empty());
}

TEST_F(InputScriptTest, DragMovesFromTheObjectsCentreByTheDeltaOverItsDuration) {
    // The drag runs from 0.1 to 0.5. The first check, at 0.3, falls about halfway, near -50, and
    // its bounds are wide because frames do not land on exact times; the second, at 0.7, is well
    // past the end.
    Play("0.1 drag Canvas/List -100 0 0.4\n");
    StepSeconds(0.3);
    EXPECT_LT(list_->dragged.x, -10);  // under way
    EXPECT_GT(list_->dragged.x, -100);
    EXPECT_FALSE(list_->dragEnded);
    StepSeconds(0.4);
    EXPECT_TRUE(list_->dragEnded);
    EXPECT_NEAR(list_->dragged.x, -100, 0.5f);
    EXPECT_NEAR(list_->dragged.y, 0, 0.5f);
}

TEST_F(InputScriptTest, ScrollTurnsTheWheelOverTheObject) {
    Play("0.1 scroll Canvas/List 0 -2\n0.2 scroll Canvas/Missing 0 1\n");
    StepSeconds(0.3);
    // The probe adds up its scroll events, so this also shows the wheel turned once: a second
    // delivery would make it -4.
    EXPECT_EQ(list_->scrolled, Vector2(0, -2));
    EXPECT_EQ(button_->scrolled, Vector2(0, 0));
    EXPECT_TRUE(Logged().Contains("Input script line 2: no object at Canvas/Missing; skipped"));
}

}  // namespace
