// The wallet displays: counters of the three currencies that show the first value at once and
// count to later ones with the reward sound, also while play is frozen; the currency icons'
// pulse on their bus message; and the reward flight's own settings.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "framework/core/time_manager.h"
#include "framework/ui/final_position.h"
#include "framework/data/main.h"
#include "menus/wallet/button_scale.h"
#include "menus/wallet/coins.h"
#include "menus/wallet/flying_money.h"
#include "tests/support/scene_fixture.h"

namespace {

// At a tenth of a second per frame, Frames(6) covers 0.6 s and so passes one 0.5 s poll of a
// counter.
constexpr double kFrame = 0.1;

class WalletTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Create("Audio")->AddComponent<engine::AudioManager>();
        // This pointer owns nothing and relies on Main keeping the record alive throughout the
        // test.
        user = Main::Sington()->GetUserData().get();
        // The three amounts differ, so a counter that reads the wrong currency shows a wrong
        // number.
        user->SetMoney(500);
        user->SetTokenKey(7);
        user->SetDiamond(30);
    }
    // Returns the counter and hands out its label through the second argument. The currency is set
    // while the object is inactive, because the counter begins its work when it is enabled.
    Coins* MakeCounter(Coins::moneyType type, engine::Text** label) {
        auto* object = Create("Counter");
        object->SetActive(false);
        *label = object->AddComponent<engine::Text>();
        auto* counter = object->AddComponent<Coins>();
        counter->text = *label;
        counter->_moneyType = type;
        object->SetActive(true);
        return counter;
    }
    // Steps frames and counts how often the reward sound starts.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step(1, kFrame);
            bool playing = !engine::AudioManager::PlayingSourcesOf("GetReward").empty();
            // Counts only the change from silent to playing, so one sound that lasts several
            // frames is counted once.
            if (playing && !wasPlaying) ++rewardPlays;
            wasPlaying = playing;
        }
    }

    UserDataRecord* user = nullptr;
    int rewardPlays = 0;
    bool wasPlaying = false;
};

TEST_F(WalletTest, Counters_ShowEachCurrencyAtOnceOnTheFirstRefresh) {
    struct Case {
        Coins::moneyType type;
        const char* shown;
    };
    const Case cases[] = {
        {Coins::moneyType::money, "500"}, {Coins::moneyType::key, "7"}, {Coins::moneyType::diamond, "30"}};
    for (const Case& c : cases) {
        engine::Text* label = nullptr;
        MakeCounter(c.type, &label);
        // A placeholder the counter would not write itself, which makes the moment of the first
        // refresh visible: still there after 0.4 s, replaced by 0.6 s.
        label->SetText("?");
        Frames(4);
        EXPECT_EQ(label->GetText(), "?") << "the first refresh comes 0.5 s after enabling";
        Frames(2);
        EXPECT_EQ(label->GetText(), c.shown);
    }
    // Showing the first value is not a change of the balance, so no sound may start.
    EXPECT_EQ(rewardPlays, 0);
}

TEST_F(WalletTest, KeyCounter_CountsDownOverASecondWithTheSound_AndKeepsItsOwnLastValue) {
    engine::Text* label = nullptr;
    Coins* counter = MakeCounter(Coins::moneyType::key, &label);
    Frames(6);
    ASSERT_EQ(label->GetText(), "7");
    user->SetTokenKey(2);
    Frames(6);  // the next poll starts the count
    int midway = std::stoi(label->GetText());
    // A number strictly between 7 and 2 proves that the label counts through the values and does
    // not jump.
    EXPECT_LT(midway, 7);
    EXPECT_GT(midway, 2);
    // Another full second lets the count, which takes about a second, come to its end.
    Frames(10);
    EXPECT_EQ(label->GetText(), "2");
    EXPECT_EQ(rewardPlays, 1);
    EXPECT_EQ(counter->tokenKey, 2);
    EXPECT_NE(counter->money, 2) << "the cash placeholder is not the keys' value";
    EXPECT_TRUE(Logged().Contains("--------------FreshFlag = true;"));
}

TEST_F(WalletTest, Counter_DisabledDuringACount_ShowsItsCurrencyNotTheCash) {
    engine::Text* label = nullptr;
    Coins* counter = MakeCounter(Coins::moneyType::diamond, &label);
    Frames(6);
    user->SetDiamond(90);
    // Long enough for a poll to start the count but too short for it to finish. Disabling must
    // then write the final 90 and not leave a number from midway.
    Frames(7);
    counter->gameObject->SetActive(false);
    EXPECT_EQ(label->GetText(), "90");
}

TEST_F(WalletTest, FrozenGame_StillPollsAndCountsOnRealTime) {
    engine::Text* label = nullptr;
    MakeCounter(Coins::moneyType::money, &label);
    Frames(6);
    TimeManager::SetScale(0);
    user->SetMoney(1500);
    // 20 frames are 2 s of real time, enough for the 0.5 s poll and the 1 s count even though game
    // time stands still.
    Frames(20);
    EXPECT_EQ(label->GetText(), "1500");
}

TEST_F(WalletTest, CashIcon_PulsesWhenCashIsGained) {
    auto* icon = Create("CashIcon")->AddComponent<ButtonScale>();
    auto* keyIcon = Create("KeyIcon")->AddComponent<ButtonScale>();
    keyIcon->_type = ButtonScale::tokenType::key;
    Step();
    // Spending a negative amount adds it: 500 becomes 600, and the cash icon gets its message from
    // this call.
    Main::Sington()->SpendCash(-100);
    float top = 1;
    for (int i = 0; i < 30; ++i) {
        Step(1, 0.02);
        // Keeps the largest scale seen, because the peak falls somewhere within the 30 * 0.02 =
        // 0.6 s and is gone by the end.
        top = std::max(top, icon->transform->LocalScale().x);
        EXPECT_FLOAT_EQ(keyIcon->transform->LocalScale().x, 1) << "keys do not pulse for cash";
    }
    EXPECT_NEAR(top, 1.1f, 0.01f);
    EXPECT_NEAR(icon->transform->LocalScale().x, 1.0f, 0.001f) << "back within 0.6 s";
    EXPECT_EQ(user->GetMoney(), 600);
}

TEST_F(WalletTest, RewardFlight_WithoutAnAnchorRisesAndFadesInPlace) {
    auto* text = Create("Reward");
    text->AddComponent<engine::Text>()->SetText("+100");
    auto* flight = text->AddComponent<FlyingMoney>();
    EXPECT_FLOAT_EQ(flight->moveUpDistance, 20);
    EXPECT_FLOAT_EQ(flight->moveUpTimePecent, 0.4f);
    flight->targetText = text->transform;
    flight->PlayAnim();
    auto copies = [] {
        int n = 0;
        // The comparison adds 1 for a matching text. PlayAnim animates a copy, so the original and
        // the copy make 2.
        for (auto* t : engine::FindObjectsOfType<engine::Text>()) n += t->GetText() == "+100";
        return n;
    };
    EXPECT_EQ(copies(), 2);
    StepSeconds(0.9, 0.05);
    bool risen = false;
    // Skips the original, which stays where it is; the copy must have climbed nearly the whole
    // moveUpDistance of 20.
    for (auto* t : engine::FindObjectsOfType<engine::Text>())
        if (t->gameObject != text) risen = t->transform->Position().y > 19.0f;
    EXPECT_TRUE(risen);
    StepSeconds(0.5, 0.05);
    EXPECT_EQ(copies(), 1) << "without an anchor the copy fades out where it rose";
}

TEST_F(WalletTest, RewardFlight_SecondAndThirdPhasesOnTheirOwn) {
    // The second phase flies into the anchor of its kind, then fades; the third only fades.
    auto* anchor = Create("MoneyAnchor");
    anchor->transform->SetPosition({300, 200, 0});
    anchor->AddComponent<FinalPosition>();
    auto* owner = Create("Effect")->AddComponent<FlyingMoney>();
    auto* flying = Create("Flying");
    auto* fading = Create("Fading");
    // These references compare equal to null once their object is destroyed, which a plain pointer
    // cannot show.
    engine::Ref<engine::GameObject> flyingRef(flying), fadingRef(fading);
    // The two phases run side by side on separate objects, so the waits below add up for both:
    // 0.1, 0.4, 0.95 and 1.65 s.
    owner->Anim2(flying->transform);
    owner->Anim3(fading->transform);
    StepSeconds(0.1, 0.05);
    EXPECT_EQ(flying->transform->Parent(), anchor->transform) << "parented to the anchor";
    StepSeconds(0.3, 0.05);
    EXPECT_EQ(fadingRef, nullptr) << "faded over 0.2 s and destroyed";
    StepSeconds(0.55, 0.05);
    ASSERT_NE(flyingRef, nullptr) << "the flight takes 1 s";
    EXPECT_NEAR(flying->transform->Position().x, 300, 1.0f) << "nearly at the anchor";
    // At 1.65 s the 1 s flight and the fade after it are both over, with some time to spare.
    StepSeconds(0.7, 0.05);
    EXPECT_EQ(flyingRef, nullptr) << "then faded and destroyed";
}

}  // namespace
