/*
 * Points the static run-counter hooks at the fixture's own fields, loads the level in a chosen
 * mode and steps it in fixed 0.02 s frames. A derived test drives by holding axes and reads the
 * outcome from the rule, the HUD objects, the counts and the log. SetUp installs the hooks but
 * loads no level, so StartMode has to come before Rule, Player or Find are of use. Hooks and axis
 * overrides outlive a test, so TearDown undoes both.
 */
#pragma once
// The shipped level scene "ingame" in the plane or small-car mode: picks the mode in the player's
// record, loads the scene and finds what the tests look at. The menus' achievement manager is not
// in this binary, so the run's counters land in the fixture.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/data/main.h"
#include "levels/car_park_game_rule.h"
#include "levels/rule/run_counters.h"
#include "tests/support/game_data_scene_fixture.h"
#include "vehicles/user_vehicles.h"

class RingModeFixture : public testing_support::GameDataSceneFixture {
protected:
    static constexpr double kStep = 0.02;

    void SetUp() override {
        GameDataSceneFixture::SetUp();
        saved_ = {RunCounters::addPlaneModeCheckPoint, RunCounters::addPlaneModeStar, RunCounters::addSmallCarModeCheckpoint,
                  RunCounters::planeModeCheckPointNumber, RunCounters::planeModeStarNumber};
        RunCounters::addPlaneModeCheckPoint = [this] { ++planeCheckpoints; };
        RunCounters::addPlaneModeStar = [this] { ++planeStars; };
        RunCounters::addSmallCarModeCheckpoint = [this] { ++carCheckpoints; };
        RunCounters::planeModeCheckPointNumber = [this] { return planeCheckpoints; };
        RunCounters::planeModeStarNumber = [this] { return planeStars; };
    }
    void TearDown() override {
        // An axis that a test holds but this list leaves out would stay held in the next test.
        for (const char* axis : {"Vertical_Speed", "Vertical_Pitch", "Horizontal_Roll", "Vertical", "Horizontal", "Jump"})
            engine::Input::ClearAxisOverride(axis);
        GameDataSceneFixture::TearDown();
        // The hooks go back only after the scene is down, so a count raised during teardown still
        // lands in this living fixture.
        RunCounters::addPlaneModeCheckPoint = saved_.addPlaneCheckpoint;
        RunCounters::addPlaneModeStar = saved_.addPlaneStar;
        RunCounters::addSmallCarModeCheckpoint = saved_.addCarCheckpoint;
        RunCounters::planeModeCheckPointNumber = saved_.planeCheckpointCount;
        RunCounters::planeModeStarNumber = saved_.planeStarCount;
    }
    void StartMode(int mode) {
        // The mode must be in the record before the load, because the router chooses by it. The
        // level content is built during the half second of frames that follows, not by the load
        // itself.
        Main::Sington()->GetUserData()->SetNowMode(mode);
        LoadScene("ingame");
        Run(0.5);
    }
    void Run(double seconds) { StepSeconds(seconds, kStep); }
    static void Hold(const std::string& axis, float value) { engine::Input::SetAxisOverride(axis, value); }
    CarParkGameRule* Rule() const { return CarParkGameRule::single.Get(); }
    engine::GameObject* Player() const {
        UserVehicles* registry = UserVehicles::Existing();
        return registry ? registry->nowUserCar.Get() : nullptr;
    }
    // The object at `path` from a top-level object, inactive ones included.
    static engine::GameObject* Find(const std::string& path) {
        // "Mode3_Truck/HUD" looks up Mode3_Truck by name, then HUD below it; a path without a
        // slash gives the top-level object itself.
        size_t slash = path.find('/');
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* found = root->transform->Find(path.substr(slash + 1));
        return found ? found->gameObject : nullptr;
    }
    std::string LogText() {
        std::string text;
        for (const auto& entry : Logged().Entries()) text += entry.message + "\n";
        return text;
    }

    int planeCheckpoints = 0;
    int planeStars = 0;
    int carCheckpoints = 0;

private:
    // The members stand in the order of the braced list in SetUp; swapping two of the same
    // signature would still compile but restore the wrong hooks.
    struct Saved {
        std::function<void()> addPlaneCheckpoint, addPlaneStar, addCarCheckpoint;
        std::function<int()> planeCheckpointCount, planeStarCount;
    } saved_;
};
