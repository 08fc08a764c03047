// Input: named axes from the input file with smoothing (GetAxis) and without (GetAxisRaw),
// buttons with their frame edges, controller sticks, the tilt stand-in, touch phases, and the
// fallbacks for a missing or broken input file.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/time.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

constexpr double kFrame = 0.1;  // round numbers for the smoothing rates below

class InputTest : public testing_support::SceneFixture {
protected:
    // The base fixture tears down first and the content folder goes afterwards. The removal takes
    // an error code, so a folder that cannot be deleted does not throw out of the teardown. The
    // empty check covers tests that never call UseInputFile.
    void TearDown() override {
        SceneFixture::TearDown();
        std::error_code error;
        if (!contentDir_.empty()) std::filesystem::remove_all(contentDir_, error);
    }

    // A world over a content folder holding only this input file (none for no file).
    void UseInputFile(const char* json) {
        // A test may call this several times, once per world or per case, so the earlier folder
        // has to go before its path is overwritten; TearDown knows only the last one.
        std::error_code error;
        if (!contentDir_.empty()) std::filesystem::remove_all(contentDir_, error);
        contentDir_ = testing_support::MakeTempDir("missions-input");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // MakeWorld is given the folder. A null json leaves the folder empty, which is the
        // missing-file case.
        if (json) std::ofstream(contentDir_ + "/input.json") << json;
        MakeWorld(contentDir_);
    }

    // Folder made by the latest UseInputFile call and removed by this fixture. It stays empty in
    // tests that keep the world the base fixture gives them.
    std::string contentDir_;
};

// Steer has two entries under one name, a key pair and a stick. Throttle differs from it in having
// no snap. A rate of 1000 per second covers 100 in one 0.1 s frame, so Fire and TiltX reach their
// target at once and read as if unsmoothed. TiltZ names no entry here, and the tilt test still
// expects a z of 0.
const char* kAxes = R"({
  "axes": [
    { "name": "Steer", "negativeButton": "Left", "positiveButton": "Right", "gravity": 2, "sensitivity": 4, "snap": true },
    { "name": "Steer", "stick": "LeftX", "dead": 0.2 },
    { "name": "Throttle", "positiveButton": "Up", "negativeButton": "Down", "gravity": 1, "sensitivity": 1 },
    { "name": "Fire", "positiveButton": "Space", "altPositiveButton": "ButtonA", "gravity": 1000, "sensitivity": 1000 },
    { "name": "TiltX", "negativeButton": "Z", "positiveButton": "X", "gravity": 1000, "sensitivity": 1000 }
  ],
  "tilt": { "x": "TiltX", "z": "TiltZ", "scale": 0.6 }
})";

TEST_F(InputTest, Axis_SmoothsTowardsHeldKeysAndBackWhileRawJumps) {
    UseInputFile(kAxes);
    Input::PressKey("Right", true);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Steer"), 1);
    EXPECT_NEAR(Input::GetAxis("Steer"), 0.4f, 1e-5f);  // sensitivity 4 per second
    // Two more frames would add 0.8 to 0.4 and make 1.2; the axis has to stop at the raw value of
    // 1.
    Step(2, kFrame);
    EXPECT_NEAR(Input::GetAxis("Steer"), 1, 1e-5f);  // capped at the target
    Input::PressKey("Right", false);
    // Raw drops to 0 on the first frame after the release, while the smoothed value falls by
    // gravity times the frame, 2 * 0.1, from 1 to 0.8.
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Steer"), 0);
    EXPECT_NEAR(Input::GetAxis("Steer"), 0.8f, 1e-5f);  // gravity 2 per second
}

// Snap matters when the held key asks for the opposite sign of the current value: the value drops
// to 0 first and only then moves.
TEST_F(InputTest, Axis_SnapStartsFromRestWhenTurningAround) {
    UseInputFile(kAxes);
    Input::PressKey("Right", true);
    Step(3, kFrame);
    Input::PressKey("Right", false);
    Input::PressKey("Left", true);
    // Steer stands at 1. Snap puts it at 0 and sensitivity takes it to -0.4 in this frame; without
    // snap it would still be at 0.6.
    Step(1, kFrame);
    EXPECT_NEAR(Input::GetAxis("Steer"), -0.4f, 1e-5f);
    // Without snap the value has to travel back through rest.
    Input::PressKey("Left", false);
    Input::PressKey("Up", true);
    // Throttle gains 0.1 a frame, so ten frames bring it to 1. The first frame with Down held then
    // takes it only to 0.9, still on the old side of rest.
    Step(10, kFrame);
    Input::PressKey("Up", false);
    Input::PressKey("Down", true);
    Step(1, kFrame);
    EXPECT_NEAR(Input::GetAxis("Throttle"), 0.9f, 1e-5f);
}

TEST_F(InputTest, Axis_TakesTheEntryFarthestFromRestAndHonoursTheStickDeadZone) {
    UseInputFile(kAxes);
    struct Case {
        float stick;
        bool keyLeft;
        float raw;
    };
    // With a dead zone of 0.2, 0.15 reads 0, while 0.5 passes through as 0.5 and is not stretched
    // over the remaining range. In the last case the key entry gives -1 and the stick entry 0.5;
    // the larger magnitude wins, so the two are neither added nor taken in file order.
    const Case cases[] = {{0.15f, false, 0}, {0.5f, false, 0.5f}, {-0.7f, false, -0.7f}, {0.5f, true, -1}};
    for (const Case& c : cases) {
        // Both inputs are set in every case, so nothing held in the case before carries over.
        Input::SetControllerAxis("LeftX", c.stick);
        Input::PressKey("Left", c.keyLeft);
        Step(1, kFrame);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Steer"), c.raw) << "stick " << c.stick << " left " << c.keyLeft;
    }
}

TEST_F(InputTest, Button_ReportsDownAndUpOnTheirFramesFromKeysAndOverrides) {
    UseInputFile(kAxes);
    // ButtonA is Fire's altPositiveButton, so this also shows that the alternative key drives the
    // button. The press shows at the next Step, and its down edge lasts for that frame alone while
    // GetButton stays true.
    Input::PressKey("ButtonA", true);
    Step(1, kFrame);
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_TRUE(Input::GetButton("Fire"));
    Step(1, kFrame);
    EXPECT_FALSE(Input::GetButtonDown("Fire"));
    EXPECT_TRUE(Input::GetButton("Fire"));
    Input::PressKey("ButtonA", false);
    Step(1, kFrame);
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
    EXPECT_FALSE(Input::GetButton("Fire"));

    // A press and release between two frames still counts as a press.
    Input::PressKey("Space", true);
    Input::PressKey("Space", false);
    Step(1, kFrame);
    EXPECT_TRUE(Input::GetButtonDown("Fire"));

    // An override on an axis also drives the button of that name: going to 1 gives the down edge
    // on the next frame and going back to 0 gives the up edge, with no key involved.
    Input::SetAxisOverride("Fire", 1);
    Step(1, kFrame);
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Fire"), 1);
    Input::SetAxisOverride("Fire", 0);
    Step(1, kFrame);
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
    // A name that is no axis is the key of that name.
    Input::PressKey("Escape", true);
    Step(1, kFrame);
    EXPECT_TRUE(Input::GetButtonDown("Escape"));
}

// A resolved axis reads what its name reads, axis or key, and resolves again in a new world,
// whose input file may lay the names out otherwise.
TEST_F(InputTest, ResolvedAxis_ReadsAsItsNameDoesAndFollowsANewWorld) {
    // These are static and built before the first UseInputFile call, so the same three objects
    // serve both worlds. Whatever they looked up in the first must not be reused in the second.
    static const InputAxis fire("Fire");
    static const InputAxis throttle("Throttle");
    static const InputAxis escape("Escape");
    for (int world = 0; world < 2; ++world) {
        SCOPED_TRACE(world);
        // The second file swaps the order of the two axes and binds other keys. Throttle is the
        // third entry of kAxes but the first here, so a position remembered from the first world
        // would read the wrong axis or none.
        UseInputFile(world == 0 ? kAxes : R"({"axes": [
            { "name": "Throttle", "positiveButton": "W", "gravity": 1000, "sensitivity": 1000 },
            { "name": "Fire", "positiveButton": "Return", "gravity": 1000, "sensitivity": 1000 }]})");
        const char* fireKey = world == 0 ? "Space" : "Return";
        const char* throttleKey = world == 0 ? "Up" : "W";
        for (const char* key : {fireKey, throttleKey, "Escape"}) Input::PressKey(key, true);
        Step(1, kFrame);
        EXPECT_TRUE(Input::GetButtonDown(fire));
        EXPECT_TRUE(Input::GetButton(fire));
        EXPECT_TRUE(Input::GetButtonDown(escape));
        EXPECT_TRUE(Input::GetButton(escape));
        EXPECT_FLOAT_EQ(Input::GetAxisRaw(throttle), 1);
        // The smoothed value differs by world, 0.1 with sensitivity 1 and 1 with sensitivity 1000,
        // so it is compared with the lookup by name. The check above 0 rules out both sides
        // reading nothing.
        EXPECT_FLOAT_EQ(Input::GetAxis(throttle), Input::GetAxis("Throttle"));
        EXPECT_GT(Input::GetAxis(throttle), 0);
        // The throttle key stays held, so the override below has to win over a pressed key.
        for (const char* key : {fireKey, "Escape"}) Input::PressKey(key, false);
        Step(1, kFrame);
        EXPECT_TRUE(Input::GetButtonUp(fire));
        EXPECT_FALSE(Input::GetButton(fire));
        EXPECT_TRUE(Input::GetButtonUp(escape));
        // No Step follows: an override is read at once, through the resolved axis as well, and
        // without smoothing. It is cleared again so that the pass leaves none behind.
        Input::SetAxisOverride("Throttle", -1);
        EXPECT_FLOAT_EQ(Input::GetAxis(throttle), -1);
        Input::ClearAxisOverride("Throttle");
    }
}

TEST_F(InputTest, Acceleration_LeansWithTheTiltAxesUnlessSet) {
    UseInputFile(kAxes);
    Step(1, kFrame);
    EXPECT_EQ(Input::Acceleration(), Vector3(0, -1, 0));
    Input::PressKey("X", true);
    // X drives TiltX to 1 and the scale of 0.6 makes that the x part. The y part is what keeps the
    // length at 1: -sqrt(1 - 0.36) = -0.8.
    Step(1, kFrame);
    Vector3 leaning = Input::Acceleration();
    EXPECT_NEAR(leaning.x, 0.6f, 1e-5f);
    EXPECT_NEAR(leaning.y, -0.8f, 1e-5f);  // still one g
    // X is still held, yet the value set here replaces the tilt entirely and is readable without a
    // Step.
    Input::SetAcceleration({0.1f, -0.9f, 0.2f});
    EXPECT_EQ(Input::Acceleration(), Vector3(0.1f, -0.9f, 0.2f));
}

TEST_F(InputTest, InputFile_MissingOrBrokenFallsBackToTheBuiltInAxes) {
    struct Case {
        const char* file;  // none: no input file at all
        const char* logged;
    };
    // The third file is valid JSON, but its axes member is an object instead of a list; it has to
    // be reported and replaced like text that does not parse.
    const Case cases[] = {{nullptr, "No input axes file"}, {"{ not json", "malformed input axes file"},
                          {R"({"axes": {}})", "malformed input axes file"}};
    for (const Case& c : cases) {
        // The second and third cases expect the same message, so the log is emptied before each
        // world is made; otherwise the third would pass on the second's message.
        Logged().Clear();
        UseInputFile(c.file);
        Input::PressKey("D", true);
        Step(1, kFrame);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1) << c.logged;
        EXPECT_TRUE(Logged().Contains(c.logged)) << c.logged;
    }
}

TEST_F(InputTest, InputFile_BrokenEntriesAreSkippedAndUnknownAxesReadZeroOnce) {
    // The entry without a name is dropped and reported by its position, counted from 0. The entry
    // with a bad gravity loses only that setting: it is reported, and its key still works.
    UseInputFile(R"({"axes": [ {"negativeButton": "A"}, {"name": "Good", "positiveButton": "G", "gravity": "fast"} ]})");
    Input::PressKey("G", true);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Good"), 1);
    EXPECT_TRUE(Logged().Contains("axis 0 has no name"));
    EXPECT_TRUE(Logged().Contains("gravity must be a number"));
    // An unknown axis may be read every frame, so the second read must return 0 without logging
    // again.
    EXPECT_FLOAT_EQ(Input::GetAxis("Nothing"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Nothing"), 0);
    EXPECT_EQ(Logged().Count("Input axis Nothing is not set up"), 1);
}

TEST_F(InputTest, ShippedInputFile_HasTheAxesTheGameReads) {
    const char* axes[] = {"Horizontal", "Vertical", "Jump", "CraneHorizontal", "CraneArmVertical",
                          "CraneStretchVertical", "CraneCordVertical", "ForkLiftLiftMoveVertical",
                          "ForkLiftRootRotationVertical", "Horizontal_Roll", "Vertical_Pitch", "Vertical_Speed", "TX",
                          "TY"};
    // Nothing is pressed, so an axis that exists and one that does not both read 0. The log is
    // what tells them apart, and it fills only when an axis is read.
    Step(1, kFrame);
    for (const char* axis : axes) {
        EXPECT_FLOAT_EQ(Input::GetAxis(axis), 0) << axis;
        EXPECT_FALSE(Logged().Contains(std::string("Input axis ") + axis + " is not set up")) << axis;
    }
    EXPECT_FALSE(Logged().Contains("input.json"));  // read without complaint
}

TEST_F(InputTest, Touch_PhasesFollowTheFingerFromFrameToFrame) {
    Input::SetTouch(3, {10, 20}, true);
    Step(1, kFrame);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Step(1, kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SetTouch(3, {15, 20}, true);
    Step(1, kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    Input::SetTouch(3, {15, 20}, false);
    // A lifted finger still counts as a touch for the one frame in which it is Ended; it leaves
    // the list on the frame after.
    Step(1, kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step(1, kFrame);
    EXPECT_EQ(Input::TouchCount(), 0);

    // Down and up between two frames: seen as begun, then ended.
    Input::SetTouch(0, {1, 1}, true);
    // Both calls come before a Step. The release is held over to the second frame, so game code
    // never misses a short tap.
    Input::SetTouch(0, {1, 1}, false);
    Step(1, kFrame);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step(1, kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, Scroll_ShowsForOneFrameAndAddsUpTurnsBetweenFrames) {
    Input::AddMouseScroll({0, 1});
    Input::AddMouseScroll({0, 2});
    // Turns gather until a frame starts: 1 and 2 show together as 3 for that frame, and the next
    // one starts from 0 again.
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0)) << "not before the next frame";
    Step(1, kFrame);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
    Step(1, kFrame);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, DragAxis_ReadsTheFirstTouchsSpeedTimesItsScale) {
    UseInputFile(R"({ "axes": [
      { "name": "TX", "drag": "X", "dragScale": 0.5 },
      { "name": "TY", "drag": "Y", "dragScale": 0.5 },
      { "name": "TZ", "drag": "Z" } ] })");
    Input::SetTouch(0, {100, 100}, true);
    Step(1, kFrame);
    EXPECT_TRUE(Logged().Contains("drag must be \"X\" or \"Y\""));
    EXPECT_FLOAT_EQ(Input::GetAxis("TX"), 0) << "a touch that has just begun has not moved";
    // The finger moves by (10, -4) in one frame of 0.1 s. TY therefore reads -4 / 0.1 * 0.5 = -20,
    // and smoothed and raw reads agree because a drag is not smoothed.
    Input::SetTouch(0, {110, 96}, true);
    Step(1, kFrame);
    // 10 pixels in 0.1 s: 100 pixels a second.
    EXPECT_FLOAT_EQ(Input::GetAxis("TX"), 50);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("TX"), 50);
    EXPECT_FLOAT_EQ(Input::GetAxis("TY"), -20);
    EXPECT_FLOAT_EQ(Input::GetAxis("TZ"), 0);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(Input::GetAxis("TX"), 0) << "a finger at rest turns nothing";
    Input::SetTouch(0, {110, 96}, false);
}

}  // namespace
