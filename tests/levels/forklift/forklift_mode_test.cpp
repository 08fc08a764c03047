// The forklift free mode in the level scene: boxes counted by their colour areas (time, count and
// sound), the areas' countdown, the run counters and the fail panel, the fork's snap volume, and
// the level won by driving the forklift through its controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "framework/data/main.h"
#include "levels/car_park_game_rule.h"
#include "levels/forklift/forklift_box.h"
#include "levels/forklift/forklift_box_area.h"
#include "levels/forklift/forklift_good_position_fix.h"
#include "levels/forklift/forklift_mission_node.h"
#include "levels/forklift/forklift_mode.h"
#include "levels/rule/run_counters.h"
#include "levels/ui/forklift_mode_in_game_ui.h"
#include "levels/ui/mode_in_game_ui.h"
#include "tests/support/game_data_scene_fixture.h"
#include "tests/support/hud_geometry.h"
#include "vehicles/mobile_button_dir_handle.h"
#include "vehicles/user_vehicles.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr double kStep = 0.02;

class ForkliftModeTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        saved_ = {RunCounters::setForkLiftModeColorBoxNumber, RunCounters::setForkLiftModeAllBoxNumber};
        RunCounters::setForkLiftModeColorBoxNumber = [this](int colourId, int boxes) {
            if (colourId >= 0 && colourId < 5) colourCounters[colourId] = boxes;
        };
        RunCounters::setForkLiftModeAllBoxNumber = [this](int boxes) { allCounter = boxes; };
        // The clear day: the weather is drawn at random otherwise.
        engine::Settings::Set("weather.forcePreset", 1);
        Main::Sington()->SetNowMode(4);
        LoadScene("ingame");
        Run(0.6);
        mode = engine::FindObjectOfType<ForkliftMode>();
        ASSERT_NE(mode, nullptr);
        ASSERT_EQ(mode->forkliftBoxAreas.size(), 3u);
        for (int k = 0; k < 3; ++k) ASSERT_EQ(mode->forkliftBoxAreas[static_cast<size_t>(k)]->id, k) << "list position = colour id";
    }
    void TearDown() override {
        for (const char* axis : {"Vertical", "Horizontal", "Jump", "ForkLiftLiftMoveVertical", "ForkLiftRootRotationVertical"})
            engine::Input::ClearAxisOverride(axis);
        GameDataSceneFixture::TearDown();
        RunCounters::setForkLiftModeColorBoxNumber = saved_.colour;
        RunCounters::setForkLiftModeAllBoxNumber = saved_.all;
    }
    void Run(double seconds) { StepSeconds(seconds, kStep); }
    static CarParkGameRule* Rule() { return CarParkGameRule::single.Get(); }
    ForkliftBoxArea* Area(int colourId) const { return mode->AreaOfColour(colourId); }
    // The first box of a colour still standing in the row.
    static ForkliftBox* BoxOfColour(int colourId, int skip = 0) {
        for (int k = 1; k <= 6; ++k) {
            GameObject* object = GameObject::Find("Forklift_Level1/Boxes/Box" + std::to_string(k));
            if (!object) object = GameObject::Find("Box" + std::to_string(k));
            auto* box = object ? object->GetComponent<ForkliftBox>() : nullptr;
            if (box && box->id == colourId && skip-- == 0) return box;
        }
        return nullptr;
    }
    // Sets a box down at the centre of an area (or back on the row) and lets the physics see it.
    void Put(ForkliftBox* box, Vector3 where) {
        box->transform->SetPosition(where + Vector3(0, 0.45f, 0));
        Run(0.1);
    }
    static Vector3 Centre(ForkliftBoxArea* area) { return {area->transform->Position().x, 0, area->transform->Position().z}; }
    static size_t Playing(const char* sound) { return engine::AudioManager::PlayingSourcesOf(sound).size(); }

    ForkliftMode* mode = nullptr;
    int colourCounters[5] = {0, 0, 0, 0, 0};
    int allCounter = -1;

private:
    struct Saved {
        std::function<void(int, int)> colour;
        std::function<void(int)> all;
    } saved_;
};

TEST_F(ForkliftModeTest, ForkliftBoxArea_RightColourBuysTimeAndCountsWrongColourOnlySounds) {
    ForkliftBoxArea* blue = Area(1);
    ForkliftBox* red = BoxOfColour(0);
    ForkliftBox* blueBox = BoxOfColour(1);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blueBox, nullptr);
    const float clock = Rule()->time;
    const float areaTime = blue->startTime;

    const size_t exits = Playing("ForkLiftExit");
    Put(red, Centre(blue));
    EXPECT_EQ(blue->boxNumber, 0);
    EXPECT_GT(Playing("ForkLiftExit"), exits) << "a wrong colour plays its sound";
    EXPECT_NEAR(Rule()->time, clock - 0.1f, 0.05f);

    Put(blueBox, Centre(blue) + Vector3(0.9f, 0, 0.9f));
    EXPECT_EQ(blue->boxNumber, 1);
    EXPECT_NEAR(blue->startTime, areaTime + 5, 0.01f);
    EXPECT_NEAR(Rule()->time, clock - 0.2f + 5, 0.05f);
    EXPECT_EQ(Rule()->ingameMission->completeMissionNumber, 1);
    EXPECT_FALSE(engine::AudioManager::PlayingSourcesOf("ForkLiftEnter").empty());
    EXPECT_EQ(colourCounters[1], 1);
    EXPECT_EQ(allCounter, 1);

    // Taken out again: everything goes back.
    Put(blueBox, Vector3(0, 0, 0));
    EXPECT_EQ(blue->boxNumber, 0);
    EXPECT_NEAR(blue->startTime, areaTime, 0.01f);
    EXPECT_NEAR(Rule()->time, clock - 0.3f, 0.05f);
    EXPECT_EQ(Rule()->ingameMission->completeMissionNumber, 0);
    EXPECT_EQ(colourCounters[1], 0);
}

TEST_F(ForkliftModeTest, ForkliftMode_CountsPerColourAndTheFailPanelShowsThemOnce) {
    // Three boxes in the red area and two in the green one (two extra boxes of each made here).
    auto copy = [](ForkliftBox* box) { return engine::Instantiate(box->gameObject)->GetComponent<ForkliftBox>(); };
    ForkliftBox* reds[3] = {BoxOfColour(0), BoxOfColour(0, 1), copy(BoxOfColour(0))};
    ForkliftBox* greens[2] = {BoxOfColour(2), BoxOfColour(2, 1)};
    const Vector3 spots[3] = {{-0.6f, 0, -0.6f}, {0.6f, 0, -0.6f}, {-0.6f, 0, 0.6f}};
    for (int k = 0; k < 3; ++k) Put(reds[k], Centre(Area(0)) + spots[k]);
    for (int k = 0; k < 2; ++k) Put(greens[k], Centre(Area(2)) + spots[k]);
    const int expected[5] = {3, 0, 2, 0, 0};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(colourCounters[k], expected[k]) << "colour " << k;
    EXPECT_EQ(allCounter, 5);

    auto* display = engine::FindObjectOfType<ForkliftModeInGameUI>();
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(display->colors.size(), 3u);
    EXPECT_EQ(display->colors[0]->GetText(), "3");
    EXPECT_EQ(display->colors[2]->GetText(), "2");
    Run(1.1);
    EXPECT_EQ(display->completeMissionNumber->GetText(), "5");
    display->OpenFail();
    EXPECT_TRUE(display->fail->ActiveSelf());
    EXPECT_EQ(display->colors_Over[0]->GetText(), "3");
    EXPECT_EQ(display->totalNumber_Over->GetText(), "5");
    Put(greens[0], Vector3(0, 0, 0));
    display->OpenFail();
    EXPECT_EQ(display->colors_Over[2]->GetText(), "2") << "the second opening shows nothing new";
}

TEST_F(ForkliftModeTest, ForkliftBoxArea_AtZeroTheAreaVanishesAndCountsNothingMore) {
    ForkliftBoxArea* green = Area(2);
    Run(0.5);  // a second in, the areas follow the level clock
    EXPECT_NEAR(green->startTime, Rule()->time, 1.01f);
    green->startTime = 1.5f;
    Run(2.1);
    EXPECT_FALSE(green->updateTime);
    EXPECT_TRUE(green->Closed());
    EXPECT_FALSE(green->gameObject->GetComponent<engine::MeshRenderer>()->Enabled());
    Put(BoxOfColour(2), Centre(green));
    EXPECT_EQ(green->boxNumber, 0);
    EXPECT_GT(Rule()->time, 0) << "the level clock still runs";
}

TEST_F(ForkliftModeTest, ForkliftMast_TiltsForwardOnTAndBackOnGWithinItsLimitsAndTheHudHasBothButtons) {
    GameObject* forklift = UserVehicles::Existing()->nowUserCar.Get();
    ASSERT_NE(forklift, nullptr);
    engine::Transform* top = forklift->transform->Find("Mast/MastTop");
    ASSERT_NE(top, nullptr);
    // How far the mast's top stands ahead of the forklift's middle.
    auto ahead = [&] { return forklift->transform->InverseTransformPoint(top->Position()).z; };
    auto hold = [this](const char* key, double seconds) {
        engine::Input::PressKey(key, true);
        Run(seconds);
        engine::Input::PressKey(key, false);
        Run(0.1);
    };
    const float upright = ahead();
    hold("T", 4);
    const float forward = ahead();
    EXPECT_GT(forward, upright + 0.15f) << "tilted forward";
    hold("T", 2);
    EXPECT_NEAR(ahead(), forward, 0.01f) << "held at its limit";
    hold("G", 8);
    const float back = ahead();
    EXPECT_LT(back, upright - 0.15f) << "tilted back";
    EXPECT_NEAR(back - upright, upright - forward, 0.05f) << "as far back as forward";
    // The dashboard's pair, held like the fork lever, beside it at the right edge.
    for (const char* name : {"TiltUp", "TiltDown"}) {
        GameObject* button = nullptr;
        for (auto* handle : engine::FindObjectsOfType<MobileButtonDirHandle>())
            if (handle->axisName == "ForkLiftRootRotationVertical" && handle->gameObject->Name() == "Tilt")
                if (engine::Transform* found = handle->transform->Find(name)) button = found->gameObject;
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->ActiveInHierarchy()) << name;
        EXPECT_GT(testing_support::OnScreen(button).XMin(), 1280 * 0.7f) << name << " keeps to the right edge";
    }
}

TEST_F(ForkliftModeTest, ForkliftGoodPositionFix_HoldsOneBoxOnTheForkUntilItIsSetDown) {
    auto* fix = engine::FindObjectOfType<ForkliftGoodPositionFix>();
    ASSERT_NE(fix, nullptr);
    ForkliftBox* first = BoxOfColour(1);
    ForkliftBox* second = BoxOfColour(1, 1);
    auto* body = first->GetComponent<engine::Rigidbody>();
    const float standing = first->transform->Position().y;
    first->transform->SetPosition(fix->transform->Position() + Vector3(0, 0, 0.3f));
    Run(0.06);
    EXPECT_TRUE(first->isOnForklift);
    EXPECT_FALSE(fix->canUse);
    EXPECT_TRUE(body->IsKinematic());
    Run(1.5);
    EXPECT_TRUE(fix->canUse);
    EXPECT_TRUE(body->IsKinematic()) << "held by the fork, not dropped after half a second";
    EXPECT_LT(Vector3::Distance(first->transform->Position(), fix->fixPosition->Position()), 0.05f) << "on the fork";
    second->transform->SetPosition(fix->transform->Position() + Vector3(0, 0.9f, 0));
    Run(0.1);
    EXPECT_FALSE(second->isOnForklift) << "the fork holds one box";
    second->transform->SetPosition(Vector3(8, 0.45f, 0));

    // Raised, the box rides up with the fork; lowered all the way, it is set down on the floor.
    engine::Input::SetAxisOverride("ForkLiftLiftMoveVertical", 1);
    Run(0.6);
    engine::Input::SetAxisOverride("ForkLiftLiftMoveVertical", 0);
    Run(0.1);
    EXPECT_GT(first->transform->Position().y, standing + 0.4f);
    EXPECT_TRUE(first->isOnForklift);
    engine::Input::SetAxisOverride("ForkLiftLiftMoveVertical", -1);
    Run(1.5);
    engine::Input::SetAxisOverride("ForkLiftLiftMoveVertical", 0);
    Run(0.5);
    EXPECT_FALSE(first->isOnForklift);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_NEAR(first->transform->Position().y, standing, 0.05f) << "set down where it stood, not sunk in";
}

TEST_F(ForkliftModeTest, ForkliftBoxArea_BlinksWhileItsBoxIsOnTheForkAndShowsItsTimeAsTheClockDoes) {
    auto* fix = engine::FindObjectOfType<ForkliftGoodPositionFix>();
    ASSERT_NE(fix, nullptr);
    ForkliftBoxArea* red = Area(0);
    ASSERT_TRUE(red->matColorAnim);
    auto* glow = red->matColorAnim->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(glow, nullptr) << "the highlight is something drawn";
    auto alpha = [glow] { return glow->GetMaterial()->GetColor("_TintColor").a; };
    EXPECT_LT(alpha(), 0.05f) << "no highlight at rest";
    ForkliftBox* box = BoxOfColour(0);
    box->transform->SetPosition(fix->transform->Position() + Vector3(0, 0, 0.3f));
    float brightest = 0, dimmest = 1;
    for (int k = 0; k < 40; ++k) {
        Run(0.04);
        brightest = std::max(brightest, alpha());
        dimmest = std::min(dimmest, alpha());
    }
    EXPECT_GT(brightest, 0.8f) << "it blinks";
    EXPECT_LT(dimmest, 0.3f) << "it blinks";
    EXPECT_FALSE(Logged().Contains("has no receiver"));
    // Set down: back to rest.
    engine::Input::SetAxisOverride("ForkLiftLiftMoveVertical", 1);
    Run(0.4);
    engine::Input::SetAxisOverride("ForkLiftLiftMoveVertical", -1);
    Run(1.2);
    engine::Input::SetAxisOverride("ForkLiftLiftMoveVertical", 0);
    Run(0.2);
    EXPECT_FALSE(box->isOnForklift);
    EXPECT_LT(alpha(), 0.05f);

    const std::string shown = red->remainTimeText->GetText();
    ASSERT_EQ(shown.size(), 5u) << shown;
    EXPECT_EQ(shown[2], ':') << shown;
    EXPECT_EQ(shown, ModeInGameUI::TimeString(red->startTime));
}

// Drives the forklift through its axes: steering toward a point, forward or in reverse.
class ForkliftDriver {
public:
    ForkliftDriver(GameObject* forklift, std::function<void(int)> step) : forklift_(forklift), step_(std::move(step)) {}
    // Holds an axis at a value in steps of 0.05 and writes what changed to the drive's script.
    static void Hold(const char* axis, float value) {
        value = std::round(value * 20) / 20;
        engine::Input::SetAxisOverride(axis, value);
        Recording().Hold(axis, value);
    }
    // What the driver did, as an input script with times from its start: played from the same
    // start, it drives the same way (the clock and the physics are stepped alike).
    struct Script {
        double start = engine::Time::realtimeSinceStartup;
        std::map<std::string, float> held;
        std::string text = "# The forklift level driven by ForkliftDriver: times from the level's opening.\n";
        void Hold(const std::string& axis, float value) {
            auto it = held.find(axis);
            if (it != held.end() && it->second == value) return;
            held[axis] = value;
            // It takes effect in the next frame, which ends a step later.
            char line[96];
            std::snprintf(line, sizeof line, "%.3f axis %s %g\n", engine::Time::realtimeSinceStartup - start + kStep / 2,
                          axis.c_str(), static_cast<double>(value));
            text += line;
        }
    };
    static Script& Recording() {
        static Script script;
        return script;
    }
    // Until `done` holds, heading for `target`; false when the time runs out.
    template <typename Done>
    bool DriveTo(Vector3 target, Done done, double maxSeconds = 20, float throttle = 0.4f) {
        for (int frame = 0; frame < maxSeconds / kStep; ++frame) {
            if (done()) break;
            Vector3 ahead = forklift_->transform->Forward();
            Vector3 to = target - forklift_->transform->Position();
            ahead.y = to.y = 0;
            float angle = Vector3::SignedAngle(ahead, to, Vector3::Up());
            // Turning round, keep to one side rather than flipping at the half turn.
            if (std::fabs(angle) > 120) angle = turnSide_ * 180;
            else turnSide_ = angle < 0 ? -1.0f : 1.0f;
            Hold("Horizontal", engine::Mathf::Clamp(angle / 25, -1.0f, 1.0f));
            // Walking pace, slower through the turns and near the target: a loaded forklift tips
            // over easily, and a box slides off the tines under hard braking.
            const float speed = Vector3::Dot(forklift_->GetComponent<engine::Rigidbody>()->Velocity(), forklift_->transform->Forward());
            const float cap = to.Magnitude() < 5 || std::fabs(angle) > 45 ? 1.0f : 2.5f;
            const float pedal = std::fabs(angle) > 45 ? throttle * 0.5f : throttle;
            Hold("Vertical", engine::Mathf::Clamp(pedal * (cap - speed) / 0.4f, -0.15f, pedal));
            step_(1);
        }
        Hold("Horizontal", 0);
        Hold("Vertical", 0);
        return done();
    }
    // Along the line x = laneX toward +z, aiming a few metres ahead on it, until `done` holds.
    template <typename Done>
    bool FollowLane(float laneX, Done done, double maxSeconds = 15) {
        for (int frame = 0; frame < maxSeconds / kStep && !done(); ++frame) {
            Vector3 at = forklift_->transform->Position();
            Vector3 ahead = forklift_->transform->Forward();
            ahead.y = 0;
            Vector3 to = Vector3(laneX, 0, at.z + 3) - Vector3(at.x, 0, at.z);
            float angle = Vector3::SignedAngle(ahead, to, Vector3::Up());
            Hold("Horizontal", engine::Mathf::Clamp(angle / 25, -1.0f, 1.0f));
            Hold("Vertical", 0.2f);
            step_(1);
        }
        Hold("Horizontal", 0);
        Hold("Vertical", 0);
        return done();
    }
    // A gentle stop on the pedal (a sudden one throws the box off the tines).
    void Coast(double maxSeconds) {
        auto* body = forklift_->GetComponent<engine::Rigidbody>();
        for (int frame = 0; frame < maxSeconds / kStep; ++frame) {
            const float speed = Vector3::Dot(body->Velocity(), forklift_->transform->Forward());
            if (speed < 0.05f) break;
            Hold("Vertical", -0.25f);
            step_(1);
        }
        Hold("Vertical", 0);
        step_(10);
    }
    void Reverse(double seconds) {
        Hold("Vertical", -0.6f);
        step_(static_cast<int>(seconds / kStep));
        Hold("Vertical", 0);
    }
    // Off the pedal with the handbrake on.
    void Stop(double seconds) {
        Hold("Vertical", 0);
        Hold("Jump", 1);
        step_(static_cast<int>(seconds / kStep));
        Hold("Jump", 0);
    }
    void Fork(float direction, double seconds) {
        Hold("ForkLiftLiftMoveVertical", direction);
        step_(static_cast<int>(seconds / kStep));
        Hold("ForkLiftLiftMoveVertical", 0);
    }

private:
    float turnSide_ = 1;
    GameObject* forklift_;
    std::function<void(int)> step_;
};

TEST_F(ForkliftModeTest, ForkliftLevel_WonByDeliveringTwoRedBoxesWithTheForklift) {
    GameObject* forklift = UserVehicles::Existing()->nowUserCar.Get();
    ASSERT_NE(forklift, nullptr);
    ForkliftDriver driver(forklift, [this](int frames) { Step(frames, kStep); });
    ForkliftDriver::Recording() = {};
    auto* node = engine::FindObjectOfType<ForkliftMissionNode>();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->isActive);
    ForkliftBoxArea* red = Area(0);
    ForkliftBox* boxes[2] = {BoxOfColour(0), BoxOfColour(0, 1)};
    for (int k = 0; k < 2; ++k) {
        ForkliftBox* box = boxes[k];
        // Into the lane, facing down it, then straight in under the box.
        const Vector3 lane(0, 0, -3);
        if (k > 0) {
            ASSERT_TRUE(driver.DriveTo(lane, [&] { return Vector3::Distance(forklift->transform->Position(), lane) < 1.0f; }, 40))
                << "box " << k;
        }
        ASSERT_TRUE(driver.FollowLane(0, [&] {
            return std::fabs(forklift->transform->Forward().x) < 0.02f && std::fabs(forklift->transform->Position().x) < 0.1f;
        })) << "box " << k;
        ASSERT_TRUE(driver.DriveTo(box->transform->Position(), [&] { return box->isOnForklift; }, 20, 0.25f)) << "box " << k;
        driver.Stop(1.2);
        driver.Fork(1, 0.15);
        driver.Reverse(2.5);  // clear of the boxes before turning round
        // Well inside the area before setting the box down: the first at the far side, the second
        // in front of it with room for the tines.
        const Vector3 spot = Centre(red) + Vector3(0, 0, k == 0 ? -1.0f : 0.85f);
        ASSERT_TRUE(driver.DriveTo(spot, [&] {
            const Vector3 at = box->transform->Position();
            return red->boxNumber == k + 1 && Vector3::Distance(spot, Vector3(at.x, 0, at.z)) < 0.5f;
        }, 40, 0.3f)) << "box " << k;
        driver.Coast(4.0);  // no sudden stop: the box would slide off the tines
        if (k == 1) break;  // the second box completes the step a second later, fork in or out
        // Set down and backed out: the box stays counted and the fork leaves the area.
        driver.Fork(-1, 1.0);
        driver.Reverse(2.5);
        EXPECT_EQ(red->boxNumber, 1) << "the box stays in the area";
        EXPECT_LE(red->shovelColliderHit, 0) << "the fork is out";
        EXPECT_TRUE(node->isActive) << "one box is not enough";
    }
    EXPECT_EQ(red->boxNumber, 2);
    Run(1.2);
    EXPECT_FALSE(node->isActive);
    EXPECT_TRUE(Rule()->isCompleted) << "the level is won";
    // FORKLIFT_DRIVE_RECORD=file writes this drive as the input script the next test plays.
    if (const char* file = std::getenv("FORKLIFT_DRIVE_RECORD")) std::ofstream(file) << ForkliftDriver::Recording().text;
}

class ForkliftLevelScriptTest : public ForkliftModeTest {
protected:
    // Plays the recorded drive from now on (the level's opening, as when it was recorded) until
    // the run ends or `seconds` have passed.
    void PlayDrive(engine::InputScript& player, double seconds) {
        std::ifstream in(testing_support::SourceDir() + "/tests/levels/forklift/forklift_level1.input");
        std::stringstream text;
        text << in.rdbuf();
        auto actions = engine::InputScript::Parse(text.str(), "forklift_level1.input");
        ASSERT_GT(actions.size(), 20u);
        const double opened = engine::Time::realtimeSinceStartup;
        for (auto& action : actions) action.seconds += opened;
        player.Play(std::move(actions));
        RunUntilTheEnd(seconds);
    }
    void RunUntilTheEnd(double seconds) {
        for (double t = 0; t < seconds && !Rule()->isCompleted && !Rule()->isFail; t += kStep) Step(1, kStep);
    }
    static int Money() { return Main::Sington()->GetUserData()->GetMoney(); }
    static ForkliftModeInGameUI* Display() { return engine::FindObjectOfType<ForkliftModeInGameUI>(); }
};

TEST_F(ForkliftLevelScriptTest, FromItsStartTheDriveDeliversBothRedBoxesShowsTheWinAndPays) {
    const int money = Money();
    engine::InputScript player;
    PlayDrive(player, 200);
    ASSERT_TRUE(Rule()->isCompleted) << "the level is won";
    ForkliftBoxArea* red = Area(0);
    EXPECT_EQ(red->boxNumber, 2);
    for (ForkliftBox* box : {BoxOfColour(0), BoxOfColour(0, 1)}) {
        const Vector3 at = box->transform->Position(), centre = Centre(red);
        EXPECT_LT(std::max(std::fabs(at.x - centre.x), std::fabs(at.z - centre.z)), 1.6f) << box->gameObject->Name();
    }
    // The win panel opens two real seconds later with the reward, which is paid once.
    StepSeconds(4, kStep);
    ForkliftModeInGameUI* display = Display();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(display->win);
    EXPECT_TRUE(display->win->ActiveInHierarchy());
    EXPECT_FALSE(display->fail->ActiveInHierarchy());
    const int paid = Money() - money;
    EXPECT_GT(paid, 120) << "a star at least, and the time left";
    EXPECT_EQ(display->totalBonus->GetText(), std::to_string(paid));
    EXPECT_EQ(display->starInfo->GetText().substr(0, 2), "X ");
    StepSeconds(3, kStep);
    EXPECT_EQ(Money() - money, paid) << "paid once";
}

TEST_F(ForkliftLevelScriptTest, WithoutInputTheClockRunsOutAndNothingIsPaid) {
    const int money = Money();
    RunUntilTheEnd(300);
    EXPECT_TRUE(Rule()->isFail);
    EXPECT_FALSE(Rule()->isCompleted);
    StepSeconds(4, kStep);
    ForkliftModeInGameUI* display = Display();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->fail->ActiveInHierarchy());
    EXPECT_FALSE(display->win && display->win->ActiveInHierarchy());
    EXPECT_EQ(Money(), money);
}

TEST_F(ForkliftModeTest, ForkliftHud_LeavesTheForkAndTheBoxBeingPickedInViewAndLabelsEveryButton) {
    GameObject* forklift = UserVehicles::Existing()->nowUserCar.Get();
    ASSERT_NE(forklift, nullptr);
    ForkliftDriver driver(forklift, [this](int frames) { Step(frames, kStep); });
    ForkliftBox* box = BoxOfColour(0);
    ASSERT_TRUE(driver.DriveTo(box->transform->Position(), [&] { return box->isOnForklift; }, 20, 0.25f));
    driver.Stop(1.2);
    // The working area: the fork and the box on it, with a hand's breadth round them.
    engine::Transform* carriage = forklift->transform->Find("Mast/Carriage");
    ASSERT_NE(carriage, nullptr);
    const engine::Rect fork = testing_support::OnScreen(carriage->gameObject), held = testing_support::OnScreen(box->gameObject);
    const engine::Rect work = engine::Rect::MinMax(std::min(fork.XMin(), held.XMin()) - 40, std::min(fork.YMin(), held.YMin()) - 40,
                                                   std::max(fork.XMax(), held.XMax()) + 40, std::max(fork.YMax(), held.YMax()) + 40);
    ASSERT_GT(work.width * work.height, 0.02f * 1280 * 720) << "the fork and the box are in view";
    std::string culprits;
    EXPECT_LT(testing_support::Covered(work, culprits), 0.02f) << "over the fork and the box: " << culprits;
    for (const std::string& button : testing_support::UnlabelledButtons()) ADD_FAILURE() << button << " has no label";
}

}  // namespace
