// The menu road of the built game end to end, on an empty data folder and the stepped clock: the
// title's first "Pro" opens level 1 at once, its pause menu leads to the garage, where the starting
// money buys the next vehicle and a paint; play, level 1 in the level and map panel, the level with
// that vehicle, a straight drive into the bay wins, and the win panel's garage button returns to
// the garage. Headless, the saved records and the log tell the story; in the window, the garage at
// the end shows the new money as a garage freshly started on the saved records does. With the
// game's own ad settings the road through every mode's panel meets only interstitials.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/prefs.h"
#include "engine/data/data_prefs.h"
#include "tests/support/game_run_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStartMoney = 2000;
constexpr int kTruck2Price = 1500;
constexpr int kPaint2Price = 300;

// Times are seconds since start-up. The carousel and the paint list centre their chosen cell at
// x 640; the cell to its right is the next entry.
constexpr const char* kRoad = R"(
5.0   tap Canvas/ProButton                              # the first press opens level 1 at once
9.0   tap Mode1_Career/HUD/PauseButton
9.6   tap Mode1_Career/HUD/PausePanel/Body/GarageButton
14.5  tap Canvas/DailyPanle(Clone)/Window/Close         # opens 2 s into the day's first garage visit
15.3  tap-at 753 570                                    # the next vehicle in the carousel: locked
16.1  tap Canvas/CarLock/LockPanel/Ways/CoinWay         # bought with money
16.9  tap Canvas/Tabs/PaintTab
17.3  tap-at 753 570                                    # the next paint: locked, it is previewed
17.9  tap-at 640 570                                    # chosen again in the centre: its unlock pop-up
18.5  tap Canvas/ItemUnlockPopup/Window/BuyButton
19.2  tap Canvas/PlayHolder/PlayButton
20.2  tap Canvas/LevelPanel/Window/Levels/Level1
23.0  axis Vertical 1                                   # straight on into the bay
33.0  axis Vertical 0
37.0  tap Mode1_Career/HUD/WinPanel/Body/Buttons/GarageButton
)";
constexpr double kRoadSeconds = 43;

class MenuRoadTest : public testing_support::GameRunFixture {
protected:
    // Runs the game, windowed, on this data folder; expects it to exit cleanly.
    void RunWindowed(const std::string& arguments, const std::string& dataDir = "") {
        EXPECT_EQ(Run(arguments, "", dataDir), 0) << arguments;
    }
};

TEST_F(MenuRoadTest, ProGarageLevelOneWinAndBack_SavesThePurchasesAndTheWinWithoutBankingAchievements) {
    const std::string data = DataDir();
    const std::string log = RunHeadless(kRoadSeconds, "", kRoad);
    EXPECT_EQ(log.find("skipped"), std::string::npos) << log;
    ASSERT_EQ(SceneOrder(log), "Spalsh_CG Cover ingame Garage ingame Garage") << log;
    // Nothing in a career run feeds the achievements: neither the run left by the pause menu nor
    // the won one has a counter to bank.
    EXPECT_EQ(Count(SceneStretch(log, "ingame", 1), " StoreValue_InGame()"), 0u) << log;
    EXPECT_EQ(Count(SceneStretch(log, "ingame", 2), " StoreValue_InGame()"), 0u) << log;
    // The second level drives the bought vehicle (its record's speed is 66; the first one's 60).
    EXPECT_NE(SceneStretch(log, "ingame", 2).find("cardata.speed:66.0"), std::string::npos) << log;

    ASSERT_TRUE(engine::Prefs::Open(data));
    EXPECT_EQ(engine::Prefs::GetInt("FirstEnter_Cover"), 1);
    bool owned = false, paintOwned = false, won = false, nextOpen = false;
    EXPECT_TRUE(engine::DataPrefs::ReadBool("Truck2_isunlcok", owned));
    EXPECT_TRUE(owned);
    std::string paint, oldPaint, chosen, modeCar;
    EXPECT_TRUE(engine::DataPrefs::ReadString("Truck2_nowpaint", paint));
    EXPECT_EQ(paint, "car2_Paint2");
    EXPECT_TRUE(engine::DataPrefs::ReadString("Truck2_oldpaint", oldPaint));
    EXPECT_EQ(oldPaint, "car2_Paint2");
    EXPECT_TRUE(engine::DataPrefs::ReadBool("car2_Paint2_isunlcok", paintOwned));
    EXPECT_TRUE(paintOwned);
    EXPECT_TRUE(engine::DataPrefs::ReadString("UserData_nowcar", chosen));
    EXPECT_EQ(chosen, "Truck2");
    EXPECT_TRUE(engine::DataPrefs::ReadString("Mode1_nowCar", modeCar));
    EXPECT_EQ(modeCar, "Truck2");
    // Level 1 is the data file's current level, so choosing it saves nothing new; the garage
    // button, unlike "NEXT", does not move the mode on.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_nowlevel", 1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Mode1_nowlevel", 1), 1);
    EXPECT_TRUE(engine::DataPrefs::ReadBool("CareerMode_Level1_isCompleted", won));
    EXPECT_TRUE(won);
    EXPECT_EQ(engine::Prefs::GetInt("CareerMode_Level1_nowStars"), 3);
    EXPECT_TRUE(engine::DataPrefs::ReadBool("CareerMode_Level2_isunlcok", nextOpen));
    EXPECT_TRUE(nextOpen);
    EXPECT_FALSE(engine::Prefs::HasKey("CareerMode_Level3_isunlcok"));
    // Three new stars at 100 each and 1 per second left, more than the third star's 30 of 60 s,
    // paid once on top of what the purchases left.
    int money = -1;
    EXPECT_TRUE(engine::DataPrefs::ReadInt("UserData_money", money));
    const int paid = money - (kStartMoney - kTruck2Price - kPaint2Price);
    EXPECT_GT(paid, 300 + 30) << log;
    EXPECT_LT(paid, 300 + 60) << log;
    // A career run feeds no run counter, and the garage spends without the spend-cash count: no
    // achievement value moved.
    for (int n = 1; n <= 11; ++n)
        EXPECT_FALSE(engine::Prefs::HasKey("Achievement" + std::to_string(n) + "_nowValue")) << n;
}

// The whole menu road with the game's own ad settings (interstitials and videos fill), tapped as a
// player: the back key on the title (an interstitial over the exit dialog, closed, then No), the
// mode select's six tiles open their panels (each left by the panel's BACK, which the
// tap finds only while the panel is up), the title, Pro into level 1, whose start, pause and win
// each bring an interstitial the player closes with its X, the garage, the level again, the win
// and back to the title by the back key. No rewarded video plays, as nobody asks for one.
constexpr const char* kDefaultAdsRoad = R"(
2.6  key-down Escape                                         # the title's exit dialog, after an ad
2.7  key-up Escape
3.2  tap SimulatedAdNetwork/Interstitial/Close
3.6  tap ExitGame/Panel/NoButton                             # stays in the game
4.0  tap Canvas/ModesButton
8.0  tap-at 300 290                                          # career
9.0  tap Canvas/Screens/CareerModePanel(Clone)/BackButton
10.0 tap-at 640 290                                          # small car
11.0 tap Canvas/Screens/EndlessModePanel(Clone)/BackButton
12.0 tap-at 980 290                                          # truck
13.0 tap Canvas/Screens/EndlessModePanel(Clone)/BackButton
14.0 tap-at 300 546                                          # forklift
15.0 tap Canvas/Screens/EndlessModePanel(Clone)/BackButton
16.0 tap-at 640 546                                          # plane
17.0 tap Canvas/Screens/EndlessModePanel(Clone)/BackButton
18.0 tap-at 980 546                                          # construction crane
19.0 tap Canvas/Screens/CraneModePanel(Clone)/BackButton
20.0 tap Canvas/TopPanel/BackButton
24.0 tap Canvas/ProButton                                    # the first press opens level 1
27.5 tap SimulatedAdNetwork/Interstitial/Close               # the level start's ad
28.0 tap Mode1_Career/HUD/PauseButton
28.6 tap SimulatedAdNetwork/Interstitial/Close               # the pause's ad
29.2 tap Mode1_Career/HUD/PausePanel/Body/GarageButton
34.5 tap Canvas/DailyPanle(Clone)/Window/Close
35.5 tap Canvas/PlayHolder/PlayButton
36.5 tap Canvas/LevelPanel/Window/Levels/Level1
40.0 tap SimulatedAdNetwork/Interstitial/Close
40.5 axis Vertical 1                                         # straight on into the bay
50.5 axis Vertical 0
53.0 tap SimulatedAdNetwork/Interstitial/Close               # the win's ad
54.0 tap Mode1_Career/HUD/WinPanel/Body/Buttons/GarageButton
58.0 key-down Escape                                         # the garage's back
58.1 key-up Escape
)";

TEST_F(MenuRoadTest, DefaultAds_EveryScreenIsReachedAndOnlyInterstitialsThePlayerClosesAreShown) {
    defaultAds = true;
    const std::string log = RunHeadless(62, "", kDefaultAdsRoad);
    EXPECT_EQ(log.find("skipped"), std::string::npos) << "a tap found nothing to tap:\n" << log;
    EXPECT_EQ(SceneOrder(log), "Spalsh_CG Cover ModeSelect Cover ingame Garage ingame Garage Cover") << log;
    EXPECT_EQ(Count(log, "InterstitialAdOpenedEvent"), 5u) << log;
    EXPECT_EQ(Count(log, "InterstitialAdClosedEvent"), 5u) << log;
    for (const char* unasked : {"RewardedVideoAdOpenedEvent", "RewardedVideoAdClickedEvent", "InterstitialAdClickedEvent",
                                "rewardResultMessTarget", "[error] Null"})
        EXPECT_EQ(log.find(unasked), std::string::npos) << unasked << "\n" << log;
    bool won = false;
    ASSERT_TRUE(engine::Prefs::Open(DataDir()));
    EXPECT_TRUE(engine::DataPrefs::ReadBool("CareerMode_Level1_isCompleted", won));
    EXPECT_TRUE(won);
    int money = -1;
    EXPECT_TRUE(engine::DataPrefs::ReadInt("UserData_money", money));
    EXPECT_GT(money, kStartMoney + 300) << "the win's three stars were paid";
}

TEST_F(MenuRoadTest, GarageAfterTheWin_ShowsTheNewMoney) {
    // The road in the window, then the garage freshly started on a copy of its saved records, and
    // on one holding the money from before the win: the cash display's digits match the first and
    // not the second.
    const std::string data = DataDir();
    RunWindowed("--seconds " + std::to_string(kRoadSeconds) + " --input '" + Script(kRoad) +
                "' --screenshot '" + Dir() + "/road.png'");
    ASSERT_TRUE(engine::Prefs::Open(data));
    const int money = engine::Prefs::GetInt("UserData_money", -1);
    engine::Prefs::Close();
    ASSERT_GT(money, kStartMoney - kTruck2Price - kPaint2Price) << "the level was not won";
    for (const char* copy : {"/same", "/before"}) {
        fs::copy(data, Dir() + copy, fs::copy_options::recursive);
    }
    ASSERT_TRUE(engine::Prefs::Open(Dir() + "/before"));
    engine::Prefs::SetInt("UserData_money", kStartMoney - kTruck2Price - kPaint2Price);
    engine::Prefs::Close();
    for (const char* copy : {"same", "before"})
        RunWindowed("--scene Garage --seconds 3 --screenshot '" + Dir() + "/" + copy + ".png'",
                    Dir() + "/" + copy);

    auto road = LoadShot(Dir() + "/road.png");
    auto same = LoadShot(Dir() + "/same.png");
    auto before = LoadShot(Dir() + "/before.png");
    ASSERT_TRUE(road && same && before);
    // The digits of the cash pill at the top left, between the coin and the "+" button.
    auto differing = [](const engine::Texture2D& a, const engine::Texture2D& b) {
        int count = 0;
        for (int y = 24; y < 72; ++y)
            for (int x = 90; x < 196; ++x) {
                engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++count;
            }
        return count;
    };
    EXPECT_EQ(differing(*road, *same), 0) << "the garage does not show the saved money " << money;
    EXPECT_GT(differing(*road, *before), 50) << "the cash display cannot tell the amounts apart";
}

}  // namespace
