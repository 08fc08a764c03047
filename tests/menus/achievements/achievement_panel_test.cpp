// The achievements screen as shipped (widget AchievementPanel): one row per achievement, a stage
// reached shows its claim button, taking it pays, wins a cup and moves on (at once to a next
// stage already reached), the last stage leaves the row finished, and broken stage data is
// reported instead of dividing by zero.
#include "menus/achievements/achievement_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/data/main.h"
#include "framework/ui/widget_manager.h"
#include "menus/achievement_manager.h"
#include "menus/achievements/achievement_item.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/store_commits.h"

namespace {

using Orbix::Widget::WidgetManager;
using Orbix::Widget::WidgetName;

// Where a test needs a stage already reached, it prepares the records before Open, since the rows
// are filled from them when the screen opens. Later changes to the records are followed by a call
// to FreshAchievementPanelData.
class AchievementPanelTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        main = Main::Sington();
        auto* canvas = Create("Canvas");
        canvas->SetTag("Parent");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        widgets = Create("WidgetManager")->AddComponent<WidgetManager>();
    }
    // The cast gives null when the pushed widget is of another type, and the half second gives the
    // screen time to open before its rows are read.
    AchievementPanel* Open() {
        auto* screen = dynamic_cast<AchievementPanel*>(widgets->Push(WidgetName::AchievementPanel));
        StepSeconds(0.5);
        return screen;
    }
    // Rows count from 0 and achievements from 1: row 4 is Achievement5.
    AchievementItem* Row(AchievementPanel* panel, int i) { return panel->achievements[static_cast<size_t>(i)].Get(); }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject->ActiveSelf(); }
    std::shared_ptr<AchievementRecord> Record(const std::string& key) { return main->GetAchievementData(key); }
    std::shared_ptr<AchievementStageRecord> Stage(const std::string& key) { return main->GetAchievementStageData(key); }
    // The posts looked for here have no observer, so each leaves a log line, which is counted in
    // place of a receiver. A test that adds an observer for a name can no longer count it this
    // way.
    int Posted(const std::string& name) { return Logged().Count("Notify list not found in PostNotification: " + name); }

    Main* main = nullptr;
    WidgetManager* widgets = nullptr;
};

TEST_F(AchievementPanelTest, AchievementPanel_OneRowPerAchievement) {
    AchievementPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Logged().Contains("AchievementPanel.prefab.json")) << "the screen reads without a warning";
    ASSERT_EQ(panel->achievements.size(), 12u);
    ASSERT_EQ(panel->achievementsList.size(), 12u);
    EXPECT_EQ(panel->cupNumber->GetText(), "0/52");

    AchievementItem* truck = Row(panel, 4);
    EXPECT_EQ(truck->achievementData->Key, "Achievement5");
    EXPECT_EQ(truck->name->GetText(), "Long Hauler I");
    EXPECT_EQ(truck->describe->GetText(), "Drive 5 km with the truck");
    EXPECT_EQ(truck->rewardText->GetText(), "300");
    // This row shows its distance with two decimals, unlike the cash row in the last-stage test,
    // which shows whole numbers.
    EXPECT_EQ(truck->numberText->GetText(), "0.00/5.00");
    EXPECT_FLOAT_EQ(truck->sliderImage->FillAmount(), 0);
    EXPECT_FALSE(Shown(truck->getButton));
    EXPECT_TRUE(Shown(truck->waitButton));
    ASSERT_NE(truck->iconIamge->sprite, nullptr);
    // Rows go down the list one below the other.
    auto y = [&](int i) {
        return static_cast<engine::RectTransform*>(panel->achievementsList[static_cast<size_t>(i)]->transform)->anchoredPosition.y;
    };
    // An upper row has the greater y, and neighbouring rows are 110 apart.
    EXPECT_GT(y(0), y(1));
    EXPECT_FLOAT_EQ(y(0) - y(1), 110);

    panel->OnClose();
    EXPECT_EQ(Posted("OnPanelBack"), 1);
}

TEST_F(AchievementPanelTest, AchievementPanel_TakingStagesPaysAndMovesOn) {
    Record("Achievement5")->SetNowValue(30);  // past the first two targets, 5 and 25
    AchievementPanel* panel = Open();
    AchievementItem* truck = Row(panel, 4);
    EXPECT_TRUE(Shown(truck->getButton));
    EXPECT_FALSE(Shown(truck->waitButton));
    EXPECT_TRUE(AchievementManager::GetSington()->HaveNotGet());

    // One press pays 300, marks stage 1 as taken and makes stage 2 current; 30 is also past 25, so
    // the claim button stays up for the next press.
    truck->getButton->Press();
    EXPECT_EQ(main->GetUserData()->GetMoney(), 2000 + 300);
    EXPECT_TRUE(Stage("achievement5_stage1")->GetHaveGet());
    EXPECT_EQ(Record("Achievement5")->GetNowStage(), "achievement5_stage2");
    EXPECT_EQ(Posted("FreshCheckState"), 1);
    EXPECT_EQ(Posted("DoCashScale"), 1);
    truck = Row(panel, 4);
    EXPECT_EQ(truck->name->GetText(), "Long Hauler II");
    EXPECT_TRUE(Shown(truck->getButton)) << "the next stage is already reached";
    EXPECT_TRUE(truck->cupImages[0]->gameObject->ActiveSelf());
    EXPECT_FALSE(truck->cupImages[1]->gameObject->ActiveSelf());
    EXPECT_EQ(panel->cupNumber->GetText(), "1/52");

    // The commits are taken as a difference, so that whatever was written before the second press
    // does not count.
    int commits = testing_support::StoreCommits(DataDir());
    truck->getButton->Press();
    EXPECT_EQ(testing_support::StoreCommits(DataDir()) - commits, 1) << "the reward, its taken mark and the next stage";
    EXPECT_EQ(main->GetUserData()->GetMoney(), 2000 + 300 + 800);
    // The third target is 100, so at 30 the row goes back to waiting.
    EXPECT_EQ(truck->numberText->GetText(), "30.00/100.00");
    EXPECT_FALSE(Shown(truck->getButton));
    EXPECT_TRUE(Shown(truck->waitButton));
    EXPECT_FALSE(AchievementManager::GetSington()->HaveNotGet());

    // A repeated press of a taken stage pays nothing.
    truck->OnGetReward();
    EXPECT_EQ(main->GetUserData()->GetMoney(), 2000 + 300 + 800);
}

TEST_F(AchievementPanelTest, AchievementPanel_LastStageLeavesTheRowFinished) {
    // 500000 is past all four targets, the last being 300000, so the claim button is there again
    // after each of the first three presses.
    Record("Achievement11")->SetNowValue(500000);
    AchievementPanel* panel = Open();
    AchievementItem* spender = Row(panel, 10);
    for (int stage = 0; stage < 4; ++stage) {
        ASSERT_TRUE(Shown(spender->getButton)) << stage;
        spender->getButton->Press();
    }
    EXPECT_EQ(Record("Achievement11")->GetNowStage(), "achievement11_stage4") << "stays on the last stage";
    EXPECT_TRUE(spender->finishImage->gameObject->ActiveSelf());
    EXPECT_FALSE(Shown(spender->getButton));
    EXPECT_FALSE(Shown(spender->waitButton));
    EXPECT_FALSE(spender->rewardObj->ActiveSelf());
    // The finished row shows the target on both sides, not the stored 500000, and the bar is full.
    EXPECT_EQ(spender->numberText->GetText(), "300000/300000");
    EXPECT_FLOAT_EQ(spender->sliderImage->FillAmount(), 1);
    EXPECT_EQ(Stage("achievement11_stage4")->GetStageNumber(), 4);
    EXPECT_FALSE(AchievementManager::GetSington()->HaveNotGet());
    // The four rewards add up to 16000, which makes 18000 with the starting 2000.
    EXPECT_EQ(main->GetUserData()->GetMoney(), 2000 + 500 + 1500 + 4000 + 10000);

    // Reopened later, the row is still finished.
    panel->FreshAchievementPanelData();
    EXPECT_TRUE(Row(panel, 10)->finishImage->gameObject->ActiveSelf());
}

TEST_F(AchievementPanelTest, AchievementPanel_CountsCompletedCraneLevels) {
    // The test stores no count itself: opening the screen recounts the completed levels into
    // Achievement2.
    for (int n : {2, 5, 11}) main->GetNowModeLevelData("ConstructionCrane_Level" + std::to_string(n))->SetIsCompleted(true);
    AchievementPanel* panel = Open();
    AchievementItem* crane = Row(panel, 1);
    // A value equal to the target is enough: 3 of 3 shows the claim button.
    EXPECT_EQ(crane->numberText->GetText(), "3.00/3.00");
    EXPECT_TRUE(Shown(crane->getButton));

    main->GetNowModeLevelData("ConstructionCrane_Level12")->SetIsCompleted(true);
    panel->FreshAchievementPanelData();
    // 4 and not 3 + 4: a refresh replaces the stored count with a new one.
    EXPECT_FLOAT_EQ(Record("Achievement2")->GetNowValue(), 4);
}

TEST_F(AchievementPanelTest, AchievementPanel_FreeStageAndBrokenTargets) {
    Stage("achievement3_stage1")->SetReward(0);
    Record("Achievement3")->SetNowValue(12);
    // A target of 0 would make the fill a division by zero; the stage is logged and the bar is
    // shown full instead.
    Stage("achievement4_stage1")->SetTotalValue(0);
    AchievementPanel* panel = Open();
    EXPECT_TRUE(Logged().Contains("stage achievement4_stage1 has no target"));
    EXPECT_FLOAT_EQ(Row(panel, 3)->sliderImage->FillAmount(), 1);

    AchievementItem* rings = Row(panel, 2);
    rings->getButton->Press();
    EXPECT_EQ(main->GetUserData()->GetMoney(), 2000);
    EXPECT_EQ(Posted("DoCashScale"), 1) << "a reward of 0 still tells the wallet";

    // A current stage the data does not hold leaves the row as it was.
    Record("Achievement7")->SetNowStage("achievement99_stage1");
    panel->FreshAchievementPanelData();
    EXPECT_TRUE(Logged().Contains("names no stage record \"achievement99_stage1\""));
    // The target goes back to 20 so that achievement 4, with no progress, is plainly not reached;
    // what remains to be judged is Achievement7 with its missing stage.
    Stage("achievement4_stage1")->SetTotalValue(20);
    EXPECT_FALSE(AchievementManager::GetSington()->HaveNotGet()) << "a missing stage is not waiting";
}

}  // namespace
