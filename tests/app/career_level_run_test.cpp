// The first career level end to end in the built game, headless on the stepped clock: from the
// title scene on an empty data folder, "Pro" opens the level; driving straight on parks the truck
// in the bay and wins (stars, money paid once, the next level unlocked and opened by the win
// panel's button, all saved); without input the clock runs out, and reversing out of the yard
// fails the run, neither paying anything.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_run_fixture.h"

namespace {

constexpr int kStartMoney = 2000;
// The title scene is up after the logos; its "Pro" button opens the level at the first press.
const char* const kOpenLevel = "5.0 tap Canvas/ProButton\n";

class CareerLevelRunTest : public testing_support::GameRunFixture {
protected:
    // The level ran and reached its end display: the level rule asks for an interstitial when it
    // is made (before the scene shows) and again when the win or fail display opens.
    static void ExpectLevelEndDisplay(const std::string& log) {
        ASSERT_NE(log.find("scene activated: ingame"), std::string::npos) << log;
        EXPECT_EQ(Count(SceneStretch(log, "ingame"), "Interstitial requested"), 1u) << log;
    }
};

TEST_F(CareerLevelRunTest, Level1_DrivingStraightOnParksWinsThreeStarsPaysOnceThenNextOpensLevel2) {
    // Throttle from just after the level opens; the buffer behind the bay stops the truck in it.
    // The win panel's "NEXT" then opens level 2.
    std::string log = RunHeadless(40, "",
                                  std::string(kOpenLevel) +
                                      "6.0 axis Vertical 1\n20 axis Vertical 0\n"
                                      "22 tap Mode1_Career/HUD/WinPanel/Body/Buttons/NextButton\n");
    ExpectLevelEndDisplay(log);
    EXPECT_EQ(PrefInt("CareerMode_Level1_isCompleted"), 1) << log;
    EXPECT_EQ(PrefInt("CareerMode_Level1_nowStars"), 3);
    EXPECT_EQ(Count(log, "the level CareerMode_Level1 ended: won with 3 stars"), 1u) << "the log says how it ended";
    EXPECT_EQ(PrefInt("CareerMode_Level2_isunlcok"), 1);
    EXPECT_FALSE(HasPref("CareerMode_Level3_isunlcok"));
    // 3 new stars at 100 each and 1 per second left: a straight run leaves more than the third
    // star's 30 of the 60 s; paid once, although the run went on for half a minute after the win.
    int paid = PrefInt("UserData_money") - kStartMoney;
    EXPECT_GT(paid, 300 + 30) << log;
    EXPECT_LT(paid, 300 + 60) << log;
    EXPECT_EQ(Count(log, "scene activated: ingame"), 2u);
    EXPECT_EQ(PrefInt("Mode1_nowlevel"), 2);
    EXPECT_EQ(PrefString("Mode1_nowLevelData"), "CareerMode_Level2");
}

TEST_F(CareerLevelRunTest, Level1_GasPedalHeldFromTheLevelsFirstSecondDrivesAndWins) {
    // The level scene is up just before 7 s; the pedal is pressed while the black panel still
    // fades out and held (a drag that does not move) until the truck stands at the buffer.
    std::string log = RunHeadless(
        30, "", std::string(kOpenLevel) + "7.0 drag TruckDashboard(Clone)/Pedal 0 0 12\n");
    ExpectLevelEndDisplay(log);
    EXPECT_EQ(Count(log, "no object at TruckDashboard(Clone)/Pedal"), 0u) << log;
    EXPECT_EQ(PrefInt("CareerMode_Level1_isCompleted"), 1) << log;
}

TEST_F(CareerLevelRunTest, Level1_WithoutInputTimesOutPayingNothing) {
    std::string log = RunHeadless(75, "", kOpenLevel);
    ExpectLevelEndDisplay(log);
    EXPECT_EQ(Count(log, "the level CareerMode_Level1 ended: failed: time out"), 1u) << log;
    EXPECT_FALSE(HasPref("CareerMode_Level1_isCompleted")) << log;
    EXPECT_FALSE(HasPref("CareerMode_Level1_nowStars"));
    EXPECT_FALSE(HasPref("CareerMode_Level2_isunlcok"));
    EXPECT_EQ(PrefInt("UserData_money", kStartMoney), kStartMoney);
}

TEST_F(CareerLevelRunTest, Level1_ReversingOutOfThePlayAreaFailsPayingNothing) {
    std::string log =
        RunHeadless(40, "", std::string(kOpenLevel) + "6.0 axis Vertical -1\n30 axis Vertical 0\n");
    ExpectLevelEndDisplay(log);
    EXPECT_EQ(Count(log, "the level CareerMode_Level1 ended: failed: crashed"), 1u) << log;
    EXPECT_FALSE(HasPref("CareerMode_Level1_isCompleted")) << log;
    EXPECT_FALSE(HasPref("CareerMode_Level2_isunlcok"));
    EXPECT_EQ(PrefInt("UserData_money", kStartMoney), kStartMoney);
}

}  // namespace
