// The crane's drive pedal and the fuel: holding the drive drains 0.33 units a second, an empty
// tank locks the pedal and opens the refuel dialog once, even though no input drives the drain then.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "framework/data/main.h"
#include "framework/data/user_data_record.h"
#include "levels/ui/oil_use_check.h"
#include "progress/fuel/oi_showl_panel.h"
#include "progress/fuel/oil_add_canvas.h"
#include "progress/fuel/oil_adder.h"
#include "tests/support/game_data_scene_fixture.h"
#include "vehicles/axis_button.h"

namespace {

class OilUseCheckTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        engine::Scene* scene = world_->AddLoadedScene(std::make_unique<engine::Scene>("ingame", 2));
        world_->SetActiveScene(scene);
        Main::Sington()->SetNowMode(6);
        User()->SetMaxOil(100);
        User()->SetGameOil(10);
        engine::GameObject* pedal = Create("Pedal");
        pad = pedal->AddComponent<AxisButton>();
        check = pedal->AddComponent<OilUseCheck>();
        Create("Gauge")->AddComponent<OiShowlPanel>();
        Step(2);
    }
    void TearDown() override {
        engine::Input::ClearAxisOverride("Vertical");
        GameDataSceneFixture::TearDown();
    }
    static std::shared_ptr<UserDataRecord> User() { return Main::Sington()->GetUserData(); }
    static size_t Dialogs() { return engine::FindObjectsOfType<OilAddCanvas>().size(); }

    AxisButton* pad = nullptr;
    OilUseCheck* check = nullptr;
};

TEST_F(OilUseCheckTest, OilUseCheck_HeldDriveDrainsAndOnlyTheCraneModeUsesFuel) {
    EXPECT_TRUE(check->useOil);
    engine::Input::SetAxisOverride("Vertical", 1);
    StepSeconds(1.0, 0.02);
    // 0.033 a step every 0.1 s of game time; each wait ends on a whole frame, so 8 to 10 steps.
    EXPECT_GE(User()->GetGameOil(), 10 - 0.331f);
    EXPECT_LE(User()->GetGameOil(), 10 - 0.263f);
    engine::Input::SetAxisOverride("Vertical", 0);
    const float held = User()->GetGameOil();
    StepSeconds(1.0, 0.02);
    EXPECT_FLOAT_EQ(User()->GetGameOil(), held) << "nothing drains while the drive is released";

    Main::Sington()->SetNowMode(1);
    OilUseCheck* career = Create("CareerPedal")->AddComponent<OilUseCheck>();
    Step();
    EXPECT_FALSE(career->useOil);
}

TEST_F(OilUseCheckTest, OilUseCheck_EmptyTankLocksThePedalAndOpensOneDialog) {
    User()->SetGameOil(0.02f);
    engine::Input::SetAxisOverride("Vertical", 1);
    StepSeconds(0.12, 0.02);
    EXPECT_LT(User()->GetGameOil(), 0) << "one step leaves the tank just below zero";
    Step();
    EXPECT_FLOAT_EQ(pad->axisMultiplier, 0) << "the pedal gives no drive on an empty tank";
    // The pedal is locked, so the held axis reads 0: the announcement still comes, once.
    StepSeconds(0.5, 0.02);
    EXPECT_FLOAT_EQ(User()->GetGameOil(), 0);
    EXPECT_EQ(Dialogs(), 1u);
    StepSeconds(2.0, 0.02);
    EXPECT_EQ(Dialogs(), 1u) << "holding on posts nothing more";

    // The reward refills the tank and frees the pedal.
    engine::FindObjectsOfType<OilAddCanvas>()[0]->SuccessWatchADs();
    Step(2);
    EXPECT_FLOAT_EQ(User()->GetGameOil(), 50);
    EXPECT_FLOAT_EQ(pad->axisMultiplier, 1);
}

}  // namespace
