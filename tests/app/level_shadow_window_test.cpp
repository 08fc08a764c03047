// The sun's shadows in the first career level's window: the same frame with shadows on and off
// (the "render.shadows" setting) differs by a dark patch on the road beside and under the truck,
// and nowhere else than where the level's props stand.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

using LevelShadowWindowTest = testing_support::GameRunFixture;

TEST_F(LevelShadowWindowTest, TheTruckCastsAShadowOnTheRoad) {
    ASSERT_EQ(Run("--scene ingame --seconds 3 --screenshot " + Dir() + "/on.png"), 0) << Log();
    ASSERT_EQ(Run("--scene ingame --seconds 3 --set render.shadows=false --screenshot " + Dir() + "/off.png"), 0)
        << Log();
    auto on = LoadShot(Dir() + "/on.png"), off = LoadShot(Dir() + "/off.png");
    ASSERT_NE(on, nullptr) << Log();
    ASSERT_NE(off, nullptr) << Log();
    // Pixels clearly darker with shadows than without, in a box of the screen.
    auto darker = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Color32 a = on->GetPixel(x, y), b = off->GetPixel(x, y);
                if (a.r + a.g + a.b + 90 < b.r + b.g + b.b) ++count;
            }
        return count;
    };
    // The truck stands in the lower middle of the follow camera's view.
    int nearTheTruck = darker(440, 380, 840, 720);
    EXPECT_GT(nearTheTruck, 600) << "no shadow by the truck";
    // The sky and the interface's top rows never darken.
    EXPECT_EQ(darker(0, 0, 1280, 200), 0);
}

}  // namespace
