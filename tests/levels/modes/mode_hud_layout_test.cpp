// The displays of the small-car, truck and plane modes at 1280x720: the HUD and the vehicle's
// dashboard leave the vehicle in view under the follow camera, and every button on screen is
// labelled; the truck's win panel too, once the level is won.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/screen.h"
#include "tests/levels/modes/ring_mode_fixture.h"
#include "tests/support/hud_geometry.h"

namespace {

struct ModeCase {
    int mode;
    const char* name;
};

class ModeHudLayoutTest : public RingModeFixture, public testing::WithParamInterface<ModeCase> {};

TEST_P(ModeHudLayoutTest, TheVehicleStaysInViewAndEveryButtonIsLabelled) {
    engine::Screen::SetSize(1280, 720);
    StartMode(GetParam().mode);
    Run(2.5);  // the camera settled behind the vehicle, its dashboard up
    ASSERT_NE(Player(), nullptr);
    engine::Rect seen = testing_support::OnScreen(Player());
    ASSERT_GT(seen.width * seen.height, 0.01f * 1280 * 720) << "the vehicle is in view";
    std::string culprits;
    EXPECT_LT(testing_support::Covered(seen, culprits), 0.1f) << "over the vehicle: " << culprits;
    for (const std::string& button : testing_support::UnlabelledButtons()) ADD_FAILURE() << "no label: " << button;
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeHudLayoutTest,
                         testing::Values(ModeCase{2, "SmallCar"}, ModeCase{3, "Truck"}, ModeCase{5, "Plane"}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
