// The small demo components, through what their scenes would show.
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/message_box.h"
#include "menus/daily/daily_clock.h"
#include "tests/support/root_canvas.h"
#include "tests/support/scene_fixture.h"
#include "tools/demos/daily_bonus_example.h"
#include "tools/demos/demo_script1.h"
#include "tools/demos/generate_coin.h"
#include "tools/demos/message_box_demo.h"
#include "tools/demos/show_test_info.h"
#include "tools/demos/snow.h"

namespace {

using SmallDemosTest = testing_support::SceneFixture;

// Builds each demo component by hand on fresh objects, steps the world and checks the text, stored
// values or active objects it leaves behind. References and settings are assigned after
// AddComponent but before the first step, because the components start working in that step.
// Stored preferences and the date of DailyClock are reached through static calls, so the test that
// sets the date also puts it back.
TEST_F(SmallDemosTest, FpsCounter_MovesByWholePeriodsSoAStallReadsLowAfterwards) {
    auto* text = Create("Info")->AddComponent<engine::Text>();
    auto* counter = Create("Fps")->AddComponent<ShowTestInfo>();
    counter->info = text;
    StepSeconds(2.0);
    EXPECT_EQ(text->GetText(), "60 FPS");
    // A 3 s stall: the next periods end long before now, so each following frame closes one.
    Step(1, 3.0);
    Step(1);
    // Only one frame falls into a period after the stall, and one frame in half a second reads as
    // 2.
    EXPECT_EQ(text->GetText(), "2 FPS");
}

TEST_F(SmallDemosTest, GenerateCoin_CountsFromFive) {
    auto* score = Create("Score")->AddComponent<engine::Text>();
    auto* coins = Create("Coins")->AddComponent<GenerateCoin>();
    coins->Score = score;
    Step();
    // Press and release in separate frames make one click, which takes the count from 5 to 6. The
    // braces are part of the shown text.
    engine::Input::SetMouse({200, 200}, 0, true);
    Step();
    engine::Input::SetMouse({200, 200}, 0, false);
    Step();
    EXPECT_EQ(score->GetText(), "{6}");
}

TEST_F(SmallDemosTest, OneDayLater_StoresTodayThenYesterdayAcrossTheYearsEnd) {
    // The second value is the day of the year. The first call stores day 1; the second goes back a
    // day into 2025, which has no leap day, and so stores 365.
    DailyClock::SetToday(CalendarDate{2026, 1});
    auto* example = Create("Daily")->AddComponent<DailyBonusExample>();
    // Starts at 1 so that the reset to 0 is visible. The default of -1 in the later check tells a
    // stored 0 from a missing key.
    engine::Prefs::SetInt("HasGotReward", 1);
    example->OneDayLater();
    EXPECT_EQ(engine::Prefs::GetInt("NowDay"), 1);
    example->OneDayLater();
    EXPECT_EQ(engine::Prefs::GetInt("NowDay"), 365);
    EXPECT_EQ(engine::Prefs::GetInt("HasGotReward", -1), 0);
    EXPECT_EQ(Logged().Count("OneDayLater"), 2);
    // Ends the fixed date for later tests. The checks above are non-fatal, so this line is reached
    // even when one fails.
    DailyClock::SetToday(std::nullopt);
}

TEST_F(SmallDemosTest, MessageBoxDemo_AnswersShowWhatWasChosen) {
    testing_support::MakeRootCanvas("Canvas", "Parent");
    auto* demo = Create("Demo")->AddComponent<MessageBoxDemo>();
    demo->ShowYesNo();
    Step();
    MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->messageText->GetText(), "Do you want to have a test!");
    box->yesButton->Press();
    Step();
    // Asks for the instance again instead of using `box`, since the answer may be shown by another
    // object than the one just pressed.
    EXPECT_EQ(MessageBox::Instance()->messageText->GetText(), "You click Yes");
}

TEST_F(SmallDemosTest, DemoScript1_FindsComponentsByClassName) {
    auto* root = Create("Root");
    auto* child = Create("Child");
    child->transform->SetParent(root->transform);
    child->AddComponent<engine::MeshRenderer>();
    auto* hidden = Create("Hidden");
    hidden->transform->SetParent(root->transform);
    hidden->AddComponent<engine::MeshRenderer>();
    hidden->SetActive(false);
    auto* finder = root->AddComponent<DemoScript1>();
    // The class name is given without its namespace.
    finder->targetTypeName = "MeshRenderer";
    Step();
    EXPECT_EQ(finder->current.Get(), child->GetComponent<engine::MeshRenderer>());
    // The inactive child's renderer is left out, because includeInactive is still off.
    EXPECT_EQ(finder->list.size(), 1u);
    finder->includeInactive = true;
    // Changing the flag does not search again by itself here, so the test calls the search, which
    // now finds both children.
    finder->GetComponentList();
    EXPECT_EQ(finder->list.size(), 2u);
}

TEST_F(SmallDemosTest, Snow_ShowsOneEffectAtATime) {
    auto* snow = Create("Snow")->AddComponent<Snow>();
    snow->Blizzard = Create("Blizzard");
    snow->FastSnow = Create("FastSnow");
    snow->FluffySnow = Create("FluffySnow");
    // The first step switches off all three effects, so nothing shows until one is chosen.
    Step();
    EXPECT_FALSE(snow->Blizzard->ActiveSelf() || snow->FastSnow->ActiveSelf() || snow->FluffySnow->ActiveSelf());
    snow->Choose(snow->FastSnow.Get());
    EXPECT_TRUE(snow->FastSnow->ActiveSelf());
    EXPECT_FALSE(snow->Blizzard->ActiveSelf() || snow->FluffySnow->ActiveSelf());
}

}  // namespace
