// The level scene in each of its five weather presets, in the game's window: the sky and the lit
// yard change with them, from the bright clear day to the dark rainstorm with its falling streaks, and
// the far skyline and the sky over the horizon fade into each preset's fog.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

class WeatherWindowTest : public testing_support::GameRunFixture {
protected:
    struct Mean {
        float r = 0, g = 0, b = 0;
        float Brightness() const { return (r + g + b) / 3; }
    };
    static Mean MeanOf(const Texture2D& shot, int x0, int y0, int x1, int y1) {
        Mean m;
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                Color32 c = shot.GetPixel(x, y);
                m.r += c.r, m.g += c.g, m.b += c.b, ++n;
            }
        m.r /= n, m.g /= n, m.b /= n;
        return m;
    }
};

TEST_F(WeatherWindowTest, EveryPresetChangesTheSkyTheLightAndTheFog) {
    std::array<Mean, 5> sky, lowSky, yard, skyline, bollard;
    for (int preset = 1; preset <= 5; ++preset) {
        std::string shot = Dir() + "/weather" + std::to_string(preset) + ".png";
        ASSERT_EQ(Run("--scene ingame --seconds 1.5 --set weather.forcePreset=" + std::to_string(preset) +
                      " --screenshot " + shot),
                  0)
            << Log();
        auto picture = LoadShot(shot);
        ASSERT_NE(picture, nullptr) << Log();
        // Open sky between the top buttons and the skyline; the yard beside the road.
        sky[preset - 1] = MeanOf(*picture, 960, 80, 1060, 120);
        // The sky just above a building of the skyline, a few degrees over the horizon.
        lowSky[preset - 1] = MeanOf(*picture, 905, 132, 950, 150);
        yard[preset - 1] = MeanOf(*picture, 880, 480, 1000, 540);
        // A tall building of the far skyline, and the nearest bollard right of the road.
        skyline[preset - 1] = MeanOf(*picture, 1080, 150, 1110, 240);
        bollard[preset - 1] = MeanOf(*picture, 826, 452, 836, 482);
    }
    // 1 clear day: the brightest sky and yard.
    for (int p = 1; p < 5; ++p) {
        EXPECT_GT(sky[0].Brightness(), sky[p].Brightness() + 5) << "preset " << p + 1;
        EXPECT_GT(yard[0].Brightness(), yard[p].Brightness() + 3) << "preset " << p + 1;
    }
    // 2 golden afternoon: a warm sky.
    EXPECT_GT(sky[1].r - sky[1].b, sky[0].r - sky[0].b + 20);
    // 3 overcast: greyer than the clear sky.
    EXPECT_LT(sky[2].b - sky[2].r, sky[0].b - sky[0].r);
    // 4 dusk: a purple sky, red and blue over green.
    EXPECT_GT(sky[3].r, sky[3].g);
    // 5 rainstorm: the darkest of all, with the rain falling in front of the camera.
    for (int p = 0; p < 4; ++p) EXPECT_LT(yard[4].Brightness(), yard[p].Brightness()) << "preset " << p + 1;
    // The streaks stand out pale against the storm-dark yard.
    auto storm = LoadShot(Dir() + "/weather5.png");
    float dark = yard[4].Brightness();
    auto streak = [dark](Color32 c) { return (c.r + c.g + c.b) / 3.0f > dark + 10 && c.b >= c.r; };
    EXPECT_GT(Count(*storm, 760, 300, 1100, 560, streak), 10);
    // Fog: the far skyline fades towards each preset's fog colour while the near bollard keeps
    // its own; the storm's dense grey fog hides the skyline almost entirely.
    const std::array<Mean, 5> fogColour{
        {{212, 224, 236}, {232, 201, 160}, {155, 162, 170}, {168, 124, 110}, {110, 119, 129}}};
    auto away = [](const Mean& a, const Mean& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (int p = 0; p < 5; ++p)
        EXPECT_LT(away(skyline[p], fogColour[p]), away(bollard[p], fogColour[p])) << "preset " << p + 1;
    EXPECT_LT(away(skyline[4], fogColour[4]), 30) << "the storm's fog hides the skyline";
    EXPECT_LT(away(skyline[4], fogColour[4]), away(skyline[0], fogColour[4]) - 40) << "clear day skyline stands out";
    // The sky itself thickens into the fog toward the horizon, so no seam parts it from the fogged
    // skyline: in the storm the low sky and the skyline are both the fog's grey.
    for (int p = 0; p < 5; ++p)
        EXPECT_LT(away(lowSky[p], fogColour[p]), away(sky[p], fogColour[p])) << "preset " << p + 1;
    EXPECT_LT(away(lowSky[4], fogColour[4]), 30) << "the storm's sky is fog near the horizon";
    EXPECT_LT(away(lowSky[4], skyline[4]), 30) << "no seam between the storm's sky and the skyline";
}

}  // namespace
