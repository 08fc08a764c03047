// The built game, headless, in the garage: with the starting money the player buys the next
// vehicle through its unlock panel, buys and applies a paint, presses play and picks the first
// level in the level and map panel; the purchase, the paint and the chosen vehicle are in the
// preference store afterwards.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefs.h"
#include "engine/data/data_prefs.h"
#include "tests/support/game_run_fixture.h"

namespace {

class GarageFlowTest : public testing_support::GameRunFixture {
protected:
    // Runs the garage headless for `seconds` with this input script; returns its log.
    std::string RunGarage(double seconds, const std::string& script) {
        return RunHeadless(seconds, "--scene Garage", script);
    }
};

TEST_F(GarageFlowTest, BuyAndPaintAVehicleThenPlayStoresIt) {
    // The carousel and the paint list centre their chosen cell at x 640; the cell to its right is
    // the next entry.
    const std::string log =
        RunGarage(12, R"(1.0  tap-at 753 570                       # the next vehicle in the carousel
1.8  tap Canvas/CarLock/LockPanel/Ways/CoinWay
2.6  tap Canvas/DailyPanle(Clone)/Window/Close  # the daily bonus opens by itself on the first visit of the day
3.2  tap Canvas/Tabs/PaintTab
3.6  tap-at 753 570                       # the next paint: locked, it is previewed
4.2  tap-at 640 570                       # choosing it again in the centre opens the unlock pop-up
4.8  tap Canvas/ItemUnlockPopup/Window/BuyButton
5.5  tap Canvas/PlayHolder/PlayButton
6.5  tap Canvas/LevelPanel/Window/Levels/Level1   # the level and map panel is open
)");
    EXPECT_EQ(log.find("skipped"), std::string::npos) << log;
    EXPECT_NE(log.find("scene activated: ingame"), std::string::npos) << "the first level did not open\n"
                                                                      << log;
    ASSERT_TRUE(engine::Prefs::Open(DataDir()));
    int money = -1;
    bool owned = false;
    bool paintOwned = false;
    std::string paint, chosen, modeCar;
    EXPECT_TRUE(engine::DataPrefs::ReadInt("UserData_money", money));
    EXPECT_EQ(money, 2000 - 1500 - 300) << log;
    EXPECT_TRUE(engine::DataPrefs::ReadBool("Truck2_isunlcok", owned));
    EXPECT_TRUE(owned);
    EXPECT_TRUE(engine::DataPrefs::ReadString("Truck2_nowpaint", paint));
    EXPECT_EQ(paint, "car2_Paint2");
    EXPECT_TRUE(engine::DataPrefs::ReadBool("car2_Paint2_isunlcok", paintOwned));
    EXPECT_TRUE(paintOwned);
    EXPECT_TRUE(engine::DataPrefs::ReadString("UserData_nowcar", chosen));
    EXPECT_EQ(chosen, "Truck2");
    EXPECT_TRUE(engine::DataPrefs::ReadString("Mode1_nowCar", modeCar));
    EXPECT_EQ(modeCar, "Truck2");
}

}  // namespace
