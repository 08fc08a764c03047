/*
 * Checks MainRecords, which hands out the player, mode, level, shop and achievement records and
 * books money through SpendCash. The fixture puts recorders in place of the two static
 * SpendCashHooks, so a test sees the changed balance and the calls going out. SetNowMode steers
 * much of the rest: the cached mode record and the level keys both follow the current mode. The
 * tests run on the small game data, where the player starts with 100 money and only Mode1 and
 * Mode6 exist.
 */
#include "framework/data/main_records.h"
#include "engine/core/prefs.h"
#include "framework/data/game_data_access.h"
#include "framework/data/spend_cash_hooks.h"
#include "tests/framework/data/game_data_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what SpendCash hands to the bus and to the achievements; the hooks their owners
// installed come back afterwards.
class MainRecordsTest : public GameDataTest {
protected:
    // The base goes first so the data is started before anything uses it. The new hooks capture
    // this fixture and must not outlive it, so the old ones are saved for TearDown.
    void SetUp() override {
        GameDataTest::SetUp();
        savedPost_ = SpendCashHooks::postCashScale;
        savedCount_ = SpendCashHooks::countSpentCash;
        SpendCashHooks::postCashScale = [this](engine::Component*) { ++cashScalePosts; };
        SpendCashHooks::countSpentCash = [this](int amount) { counted.push_back(amount); };
    }
    void TearDown() override {
        SpendCashHooks::postCashScale = savedPost_;
        SpendCashHooks::countSpentCash = savedCount_;
        GameDataTest::TearDown();
    }

    // Constructed before SetUp starts the data, so its records have to be fetched later, on use.
    MainRecords main;
    int cashScalePosts = 0;
    // Amounts in the order they were reported.
    std::vector<int> counted;

private:
    decltype(SpendCashHooks::postCashScale) savedPost_;
    decltype(SpendCashHooks::countSpentCash) savedCount_;
};

TEST_F(MainRecordsTest, MainRecords_SpendCashBooksSpendingAndWinning) {
    struct Case {
        int amount;
        int moneyAfter;
        int posts;
        std::vector<int> counted;
    };
    // The amount is subtracted: 100 - (-50) = 150. Zero or less posts to the bus and counts
    // nothing; above zero is counted as spending and posts nothing.
    const Case kCases[] = {
        {-50, 150, 1, {}},  // a payment to the player
        {0, 100, 1, {}},
        {30, 70, 0, {30}},
        {130, -30, 0, {130}},  // nothing checks the balance
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.amount);
        main.GetUserData()->SetMoney(100);
        // Cleared after SetMoney, so just the calls made by SpendCash are counted.
        cashScalePosts = 0;
        counted.clear();

        main.SpendCash(c.amount);
        EXPECT_EQ(main.GetUserData()->GetMoney(), c.moneyAfter);
        // The new balance is in the preferences at once, without a separate save.
        EXPECT_EQ(engine::Prefs::GetInt("UserData_money"), c.moneyAfter);
        EXPECT_EQ(cashScalePosts, c.posts);
        EXPECT_EQ(counted, c.counted);
    }
}

TEST_F(MainRecordsTest, MainRecords_SpendCashSaturatesInsteadOfWrapping) {
    // Taking off 1000 would give -2147484000, which is 352 below the smallest int; the balance
    // stops at that limit instead.
    main.GetUserData()->SetMoney(-2147483000);
    main.SpendCash(1000);
    EXPECT_EQ(main.GetUserData()->GetMoney(), -2147483647 - 1);
}

TEST_F(MainRecordsTest, MainRecords_CachesPlayerAndCurrentMode) {
    auto user = main.GetUserData();
    EXPECT_EQ(main.GetUserData(), user);
    auto mode = main.GetNowModeData();
    EXPECT_EQ(mode->Key, "Mode1");
    EXPECT_EQ(main.GetNowModeData(false), mode);
    // The old record is still held here, so a different pointer proves a new object and not a
    // reused address.
    EXPECT_NE(main.GetNowModeData(true), mode);

    main.SetNowMode(6);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_nowMode"), 6);
    EXPECT_EQ(main.GetNowMode(), 6);
    // Changing the mode must drop the cached record, even though no refresh is asked for.
    EXPECT_EQ(main.GetNowModeData(false)->Key, "Mode6");
}

TEST_F(MainRecordsTest, MainRecords_NullStateCacheIsFetchedAgain) {
    main.SetNowMode(4);  // no "Mode4" in this data
    auto missing = main.GetNowModeData();
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(GameDataAccess::IsNullOrEmpty(missing));
    // A null-state record is not kept as a cached result, so data can turn up later without a
    // forced refresh.
    EXPECT_NE(main.GetNowModeData(), missing);  // counts as empty: fetched again
    main.SetNowMode(1);
    EXPECT_EQ(main.GetNowModeData()->Key, "Mode1");
}

TEST_F(MainRecordsTest, MainRecords_LookUpsHandOutNullStateNeverNone) {
    EXPECT_TRUE(GameDataAccess::IsNullOrEmpty(main.GetModeData(7)));
    // Unlike the one-argument TryGetCustom, these return a null-state record for a missing key, so
    // callers can read it without a null check.
    EXPECT_NE(main.GetModeData(7), nullptr);
    EXPECT_NE(main.GetModeData(0), nullptr);
    EXPECT_NE(main.GetNowModeLevelData("CareerMode_Level41"), nullptr);
    EXPECT_NE(main.GetShopData("cash9"), nullptr);
    EXPECT_NE(main.GetAchievementData("Achievement13"), nullptr);
    EXPECT_NE(main.GetAchievementStageData("achievement14_stage1"), nullptr);
    EXPECT_EQ(main.GetModeData(6)->Key, "Mode6");
    EXPECT_FLOAT_EQ(main.GetShopData("cash1")->GetCompare(), 150.7f);
    EXPECT_EQ(main.GetKeysBySchema("ModeData"), (std::vector<std::string>{"Mode1", "Mode6"}));
}

TEST_F(MainRecordsTest, MainRecords_NowLevelDataUsesTheCurrentModesLevelKeys) {
    auto level = main.GetNowLevelData(2);
    EXPECT_EQ(level->Key, "CareerMode_Level2");
    EXPECT_EQ(level->GetLevelNumber(), 2);

    // The level key starts with the current mode's name, so the same call with another mode
    // reaches another level.
    main.SetNowMode(6);
    EXPECT_EQ(main.GetNowLevelData(1)->Key, "ConstructionCrane_Level1");

    log.Clear();
    auto missing = main.GetNowLevelData(3);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(GameDataAccess::IsNullOrEmpty(missing));
    EXPECT_TRUE(log.Contains("Null Item Of Target Key: (LevelDataRecord).(ConstructionCrane_Level3)"));
}

TEST_F(MainRecordsTest, MainRecords_SpendCashWithoutHooksStillBooks) {
    SpendCashHooks::postCashScale = nullptr;
    SpendCashHooks::countSpentCash = nullptr;
    main.SpendCash(40);
    main.SpendCash(-5);
    // 100 - 40 + 5 = 65: the booking does not depend on the hooks, and an empty hook is passed
    // over.
    EXPECT_EQ(main.GetUserData()->GetMoney(), 65);
}

}  // namespace
