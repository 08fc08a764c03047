// Animated number displays: the first value at once, later ones counted within a second with the
// reward sound, targets arriving during a count, the money poll, and play while frozen.
#include "framework/ui/number_show_with_anim.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/ui/text.h"
#include "framework/core/time_manager.h"
#include "framework/data/main.h"
#include "framework/ui/money_show.h"
#include "tests/support/scene_fixture.h"

namespace {

// Runs the counters in frames of 0.1 s, so ten frames make a second of counting. MakeDisplay puts
// a display and its Text on one object and keeps the Text in label; a test then sends targets with
// FreashCoins, or money through moneyShow, advances with Frames and reads the number back from
// label. FreshFlag is false while a count runs and true once the display takes a new target.
// Frames also counts the reward sound's starts into rewardPlays, asking the AudioManager made in
// SetUp.
constexpr double kFrame = 0.1;

class NumberShowWithAnimTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Create("Audio")->AddComponent<engine::AudioManager>();
    }
    template <typename T = NumberShowWithAnim>
    T* MakeDisplay() {
        auto* object = Create("Counter");
        // Kept inactive until text is assigned, because moneyShow polls as soon as it is enabled
        // and would otherwise have no label to write to.
        object->SetActive(false);
        label = object->AddComponent<engine::Text>();
        auto* display = object->AddComponent<T>();
        display->text = label;
        object->SetActive(true);
        return display;
    }
    // std::stoi throws on a label that does not begin with a number, so a test that spoils the
    // label steps a frame before calling this.
    int Shown() const { return std::stoi(label->GetText()); }
    // Counts plays by the sound's sources starting; sources stay playing for the clip's length.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step(1, kFrame);
            bool playing = !engine::AudioManager::PlayingSourcesOf("GetReward").empty();
            // Only the change from silent to playing counts, so a clip lasting several frames is
            // one play. wasPlaying survives between calls, which keeps a clip that spans two
            // Frames calls from counting twice.
            if (playing && !wasPlaying) ++rewardPlays;
            wasPlaying = playing;
        }
    }

    engine::Text* label = nullptr;
    int rewardPlays = 0;
    bool wasPlaying = false;
};

TEST_F(NumberShowWithAnimTest, FreashCoins_FirstShowsAtOnceThenCountsUpWithOneSound) {
    NumberShowWithAnim* display = MakeDisplay();
    display->FreashCoins(500);
    EXPECT_EQ(label->GetText(), "500");
    Frames(3);
    EXPECT_EQ(rewardPlays, 0);

    display->FreashCoins(1500);
    EXPECT_FALSE(display->FreshFlag);
    Frames(5);
    int midway = Shown();
    EXPECT_GT(midway, 500);
    EXPECT_LT(midway, 1500);
    // 5 + 7 frames make 1.2 s, past the one-second count with a little to spare.
    Frames(7);
    EXPECT_EQ(label->GetText(), "1500");
    EXPECT_TRUE(display->FreshFlag);
    EXPECT_EQ(rewardPlays, 1);
}

TEST_F(NumberShowWithAnimTest, FreashCoins_TargetDuringACountIsDroppedAndTheNextCountsFromTheShownNumber) {
    NumberShowWithAnim* display = MakeDisplay();
    display->FreashCoins(500);
    display->FreashCoins(1500);
    Frames(4);
    // 0.4 s into the count the display is still busy, so this target is lost rather than queued.
    display->FreashCoins(2000);
    Frames(10);
    EXPECT_EQ(label->GetText(), "1500");
    EXPECT_EQ(display->money, 1500);
    display->FreashCoins(2000);
    Frames(1);
    EXPECT_GE(Shown(), 1500);
    EXPECT_LT(Shown(), 2000);
    Frames(12);
    EXPECT_EQ(label->GetText(), "2000");
}

TEST_F(NumberShowWithAnimTest, FreashCoins_CountsDownAndNeverPassesTheTarget) {
    NumberShowWithAnim* display = MakeDisplay();
    display->FreashCoins(1000);
    display->FreashCoins(0);
    int previous = 1000;
    for (int i = 0; i < 14; ++i) {
        Frames(1);
        EXPECT_LE(Shown(), previous);
        EXPECT_GE(Shown(), 0);
        previous = Shown();
    }
    EXPECT_EQ(label->GetText(), "0");
}

TEST_F(NumberShowWithAnimTest, FreashCoins_CountsInRealTimeWhileFrozen) {
    NumberShowWithAnim* display = MakeDisplay();
    display->FreashCoins(0);
    TimeManager::SetScale(0);
    display->FreashCoins(100);
    Frames(12);
    EXPECT_EQ(label->GetText(), "100");
    EXPECT_TRUE(display->FreshFlag);
}

TEST_F(NumberShowWithAnimTest, Disabled_DuringACount_EndsItOnTheTargetAndAcceptsTheNext) {
    NumberShowWithAnim* display = MakeDisplay();
    display->FreashCoins(10);
    display->FreashCoins(900);
    Frames(3);
    display->SetEnabled(false);
    EXPECT_EQ(label->GetText(), "900");
    EXPECT_TRUE(display->FreshFlag);
    display->SetEnabled(true);
    display->FreashCoins(50);
    Frames(12);
    EXPECT_EQ(label->GetText(), "50");
}

TEST_F(NumberShowWithAnimTest, FreashCoins_UnreadableLabelCountsFromTheLastNumber) {
    NumberShowWithAnim* display = MakeDisplay();
    display->FreashCoins(300);
    label->SetText("x");
    display->FreashCoins(400);
    Frames(1);
    // A linear count from 0 would show about 40 here, so at least 300 means the last number was
    // the start.
    EXPECT_GE(Shown(), 300);
    Frames(12);
    EXPECT_EQ(label->GetText(), "400");
}

TEST_F(NumberShowWithAnimTest, MoneyShow_PollsThePlayersMoneyTwiceASecondAlsoWhileFrozen) {
    auto user = Main::Sington()->GetUserData();
    user->SetMoney(500);
    moneyShow* display = MakeDisplay<moneyShow>();
    EXPECT_EQ(label->GetText(), "500");  // the first poll comes with the enabling
    user->SetMoney(1500);
    TimeManager::SetScale(0);
    // 0.6 s is longer than the half-second between polls but too short for a poll and a whole
    // count.
    Frames(6);  // the next poll has started the count
    EXPECT_FALSE(display->FreshFlag);
    Frames(12);
    EXPECT_EQ(label->GetText(), "1500");
    user->SetMoney(1600);
    // 2 s cover a wait of up to 0.5 s for the poll and the 1 s count.
    Frames(20);
    EXPECT_EQ(label->GetText(), "1600");
    display->gameObject->SetActive(false);
    user->SetMoney(1700);
    Frames(20);
    EXPECT_EQ(label->GetText(), "1600");  // no polling while disabled
}

}  // namespace
