// The free mode's star rule against the player's threshold, the title pop-up's look, and the
// reward screen paying its coins once into the saved wallet on real time.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/time_manager.h"
#include "framework/data/level_data_record.h"
#include "framework/data/main.h"
#include "framework/data/user_data_record.h"
#include "framework/ui/widget_manager.h"
#include "progress/free_mode_lock_info.h"
#include "progress/free_mode_pop_panel.h"
#include "progress/freemode_panel_w.h"
#include "tests/support/game_data_scene_fixture.h"

namespace {

// These tests check when the free mode opens, what its texts and pop-up show, and how the reward
// screen pays. FreeModeTest reads the level keys from Main and zeroes the first thirty levels,
// then each test writes stars, threshold or money through the helpers before it asks the code
// under test. FreemodeRewardTest adds a tagged canvas and a WidgetManager, so that the reward
// screen can be pushed on a stack and closed from it. Records reached through Main hold the
// values, and several tests also read Prefs to see what was really saved.
class FreeModeTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        keys = Main::Sington()->GetKeysBySchema(LevelDataRecord::kSchema);
        // The helpers address levels by position, so index i has to be level i + 1. A fatal
        // failure here makes gtest skip the test body instead of running it on wrong keys.
        ASSERT_GE(keys.size(), 30u);
        for (int i = 0; i < 30; ++i) ASSERT_EQ(keys[i], "CareerMode_Level" + std::to_string(i + 1));
        for (int i = 0; i < 30; ++i) SetStars(i, 0);
    }
    void SetStars(size_t index, int stars) { Main::Sington()->GetNowModeLevelData(keys[index])->SetNowStars(stars); }
    // `total` stars spread over the career levels, three at most each.
    void SetCareerStars(int total) {
        for (int i = 0; i < 30; ++i) {
            // A total of 44 gives 3 stars to the first fourteen levels, 2 to the fifteenth and 0
            // to the rest. All thirty levels are rewritten, so nothing remains from an earlier
            // call; whatever exceeds 90 is dropped.
            SetStars(i, std::min(3, total));
            total -= std::min(3, total);
        }
    }
    void SetThreshold(int stars) { Main::Sington()->GetUserData()->SetFreeModeUnockStarNumber(stars); }
    int Money() { return Main::Sington()->GetUserData()->GetMoney(); }

    std::vector<std::string> keys;
};

TEST_F(FreeModeTest, StarRule_OpensOnceTheThresholdIsReachedAndStaysOpen) {
    SetThreshold(45);
    SetCareerStars(44);
    EXPECT_TRUE(FreeModeLockInfo::FreeModelock());
    // The default of 1 is also what a missing key returns, so this line alone cannot tell "locked"
    // from "never written"; the HasKey check settles it.
    EXPECT_EQ(engine::Prefs::GetInt("FreeModeLock", 1), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("FreeModeLock")) << "nothing written while locked";

    SetCareerStars(45);
    EXPECT_FALSE(FreeModeLockInfo::FreeModelock());
    EXPECT_EQ(engine::Prefs::GetInt("FreeModeLock", 1), 0);

    // With 0 stars against 90 a new count would answer locked, so the open answer can only come
    // from the saved 0.
    SetThreshold(90);
    SetCareerStars(0);
    EXPECT_FALSE(FreeModeLockInfo::FreeModelock()) << "no recount once open";
}

TEST_F(FreeModeTest, StarRule_WithTheLockClearedAnswersOpenWhateverTheStars) {
    // No level has a star, so the count would say locked; the cleared key has to win over it.
    SetThreshold(45);
    engine::Prefs::SetInt("FreeModeLock", 0);
    EXPECT_FALSE(FreeModeLockInfo::FreeModelock());
}

TEST_F(FreeModeTest, CareerStarSum_CountsTheFirstThirtyLevelsOnly) {
    // Indexes 0 and 29 are the two ends of the counted range: 3 + 2 = 5. Counting one level too
    // many would give 8.
    SetStars(0, 3);
    SetStars(29, 2);
    if (keys.size() > 30) SetStars(30, 3);  // past the career levels
    EXPECT_EQ(FreeModeLockInfo::GetCareerModeStarNumber(), 5);
}

TEST_F(FreeModeTest, CareerStarSum_HugeSavedStarCountsSaturateAndOpenTheMode) {
    // Two levels whose saved stars sit at the top of the int range: the sum stays there instead
    // of wrapping below the threshold, so the rule opens the mode.
    SetThreshold(45);
    // Adding these two as plain ints overflows, which is undefined in C++ and typically comes out
    // as -2, far below the threshold of 45.
    SetStars(0, INT_MAX);
    SetStars(1, INT_MAX);
    EXPECT_EQ(FreeModeLockInfo::GetCareerModeStarNumber(), INT_MAX);
    EXPECT_FALSE(FreeModeLockInfo::FreeModelock());
}

TEST_F(FreeModeTest, LockInfo_ShowsTheThresholdAndTheCurrentSumInEveryText) {
    SetThreshold(45);
    SetCareerStars(12);
    auto* info = Create("FreeModeStars")->AddComponent<FreeModeLockInfo>();
    std::vector<engine::Text*> texts;
    for (int i = 0; i < 4; ++i) texts.push_back(Create("Text" + std::to_string(i))->AddComponent<engine::Text>());
    info->destStarNumber = {texts[0], texts[1]};
    // The null entry stands for an unassigned text and has to be skipped without stopping the
    // update of the others.
    info->nowStarNumber = {texts[2], texts[3], nullptr};
    Step();
    EXPECT_EQ(texts[0]->GetText(), "45");
    EXPECT_EQ(texts[1]->GetText(), "45");
    EXPECT_EQ(texts[2]->GetText(), "12");
    EXPECT_EQ(texts[3]->GetText(), "12");
}

TEST_F(FreeModeTest, PopPanel_AlwaysShowsTheLockedLookAndSetsUpTheModeKeys) {
    engine::Prefs::SetInt("FreeModeIsUnLock", 1);
    engine::Prefs::SetInt("FristTime_Set", 1);
    engine::GameObject* locked = Create("Locked");
    engine::GameObject* open = Create("Open");
    // Both images start in the opposite of the expected state, so the panel has to switch each of
    // them.
    locked->SetActive(false);
    engine::GameObject* object = Create("FreeModePop");
    // The object stays inactive until both images are assigned, so the panel does not come alive
    // with empty fields.
    object->SetActive(false);
    auto* panel = object->AddComponent<FreeModePopPanel>();
    panel->LockFreemodeImage = locked;
    panel->nomalFreemodeImage = open;
    object->SetActive(true);
    Step();
    EXPECT_TRUE(locked->ActiveSelf());
    EXPECT_FALSE(open->ActiveSelf());
    EXPECT_EQ(engine::GameObject::Find("ModeInfoSington") != nullptr, true);
}

class FreemodeRewardTest : public FreeModeTest {
protected:
    void SetUp() override {
        FreeModeTest::SetUp();
        engine::GameObject* canvas = Create("Canvas");
        canvas->SetTag("Parent");
        engine::RectTransform::Ensure(canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        manager = Create("WidgetManager")->AddComponent<Orbix::Widget::WidgetManager>();
        Step();
    }
    // Returns null when the push yields no screen of this type, so callers assert first. The coins
    // are set before PlayAnim because the "+1000" text is expected as soon as it returns.
    FreemodePanelW* PushReward(int coins) {
        auto* screen = dynamic_cast<FreemodePanelW*>(manager->Push(Orbix::Widget::WidgetName::FreemodeRewardPanel));
        if (!screen) return nullptr;
        screen->coinNumber = coins;
        screen->PlayAnim();
        return screen;
    }

    Orbix::Widget::WidgetManager* manager = nullptr;
};

TEST_F(FreemodeRewardTest, RewardScreen_PaysTheCoinsOnceAfterFourRealSecondsAndCloses) {
    int before = Money();
    TimeManager::SetScale(0);  // the level's win froze play; the screen still runs
    FreemodePanelW* screen = PushReward(1000);
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->anims.empty());
    EXPECT_EQ(screen->rewardText->GetText(), "+1000");
    screen->PlayAnim();  // a repeated request must not pay twice
    // The Ref compares equal to nullptr once the screen is destroyed; the raw pointer must not be
    // used after that.
    engine::Ref<FreemodePanelW> alive(screen);

    // The steps of 3.9 s and 0.2 s bracket the pay-out at four seconds: nothing at 3.9, everything
    // at 4.1.
    StepSeconds(3.9);
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(manager->nowStackSize(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Money(), before + 1000);
    EXPECT_FALSE(screen->anims.front()->gameObject->ActiveSelf());
    EXPECT_FALSE(screen->particl.front()->ActiveSelf());
    EXPECT_EQ(manager->nowStackSize(), 1) << "open for the coin effect's time";

    StepSeconds(screen->anims.front()->animTime + 0.5);
    EXPECT_EQ(manager->nowStackSize(), 0);
    // Leaving the stack and being destroyed are separate moments, so the object gets another
    // second before the Ref is checked.
    StepSeconds(1);
    EXPECT_EQ(alive, nullptr);
    EXPECT_EQ(Money(), before + 1000);

    EXPECT_EQ(engine::Prefs::GetInt("UserData_money"), before + 1000) << "saved at once";
}

TEST_F(FreemodeRewardTest, RewardScreen_ClosedBeforeThePayOutStillPaysOnce) {
    int before = Money();
    FreemodePanelW* screen = PushReward(400);
    ASSERT_NE(screen, nullptr);
    StepSeconds(1);
    // The screen is popped at 1 s, before the pay-out is due. Seven seconds in all leave room for
    // a lost payment or a second one to show.
    manager->Pop(false);  // the player leaves the level
    StepSeconds(6);
    EXPECT_EQ(Money(), before + 400);
}

TEST_F(FreemodeRewardTest, GetReward_IsAPlainAdditionToTheWallet) {
    int before = Money();
    auto* screen = Create("Reward")->AddComponent<FreemodePanelW>();
    screen->coinNumber = 250;
    screen->GetReward();
    EXPECT_EQ(Money(), before + 250);
}

TEST_F(FreemodeRewardTest, GetReward_SaturatesAtTheTopOfTheWalletInsteadOfWrapping) {
    struct Case {
        int money;
        int coins;
        int after;
    };
    const Case cases[] = {
        {INT_MAX - 100, 1000, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MIN + 10, -1000, INT_MIN},  // a negative reward from hand-edited content
    };
    auto* screen = Create("Reward")->AddComponent<FreemodePanelW>();
    for (const Case& c : cases) {
        // The wallet is overwritten for each row, so the one screen can serve them all. In the
        // first row the sum would pass the limit by 900 and has to stop at INT_MAX.
        Main::Sington()->GetUserData()->SetMoney(c.money);
        screen->coinNumber = c.coins;
        screen->GetReward();
        EXPECT_EQ(Money(), c.after) << c.money << " + " << c.coins;
        EXPECT_EQ(engine::Prefs::GetInt("UserData_money"), c.after);
    }
}

}  // namespace
