// The developer scenes load by name, outside the build list, and their buttons reach what they name.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_run_fixture.h"

namespace {

using DeveloperScenesTest = testing_support::GameRunFixture;

TEST_F(DeveloperScenesTest, WidgetSamples_StackTheSampleScreensThroughTheirButtons) {
    // Each later path runs through a "(Clone)" screen that the tap before it should have opened,
    // so the order of the taps matters. The last tap at 3.0 leaves one second of the four for its
    // effects to reach the log.
    const std::string log = RunHeadless(4,
        "--scene WidgetSamples",
        "1.0 tap Canvas/OpenMenu\n"
        "2.0 tap Canvas/MainMenu(Clone)/SettingsButton\n"
        "3.0 tap Canvas/Setting(Clone)/Window/AudioButton\n");
    // This line has to be found because the two absence checks below would also pass on an empty
    // log.
    EXPECT_NE(log.find("scene activated: WidgetSamples"), std::string::npos) << log;
    EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

TEST_F(DeveloperScenesTest, ScreenshotDemo_KeepsAShotAndOpensTheGallery) {
    const std::string log = RunHeadless(5,
        "--scene ScreenshotDemo",
        "1.0 tap Canvas/ShotButton\n"
        "1.6 tap MobileScreenshotManager/MobileScreenshotAutoShow/KeepButton\n"
        "3.5 tap Canvas/GalleryButton\n");
    // Exactly one of each, so a lost shot fails and so does a second save from the same taps.
    EXPECT_EQ(Count(log, "Save Screenshot "), 1u) << log;
    EXPECT_EQ(Count(log, "EndShowAnimation"), 1u) << log;
    EXPECT_EQ(PrefInt("MobileScreenshotBrowerButton_ElementCount"), 0) << "opening the gallery clears the badge";
    EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
}

TEST_F(DeveloperScenesTest, DeveloperTools_OpensWithItsToolsBoundAndNothingToReport) {
    // The empty script sends no taps, so whatever is logged comes from loading the scene and
    // letting it run.
    const std::string log = RunHeadless(2, "--scene DeveloperTools", "");
    EXPECT_NE(log.find("scene activated: DeveloperTools"), std::string::npos) << log;
    EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
