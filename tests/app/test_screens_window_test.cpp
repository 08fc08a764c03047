// The advertising and promotion test screens in the game's window: their drop-down lists open
// over the screen when tapped, a pick changes the banner the simulated network shows, text typed
// into the promotion screen's fields shows in them and makes the mail link, and the scene test's
// typed event name and counter show and are sent.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

class TestScreensWindowTest : public testing_support::GameRunFixture {
protected:
    std::unique_ptr<Texture2D> Shot(const std::string& scene, double seconds, const std::string& script) {
        const std::string shot = Dir() + "/" + scene + ".png";
        EXPECT_EQ(Run("--scene " + scene + " --seconds " + std::to_string(seconds) + " --screenshot '" + shot +
                      "' --set ads.loadSeconds=0.2 --set ads.bannerFill=true --input '" + Script(script) + "'"),
                  0)
            << Log();
        return LoadShot(shot);
    }
    static constexpr Color32 kItem{52, 73, 94, 255};
    static constexpr Color32 kFace{46, 111, 182, 255};
};

TEST_F(TestScreensWindowTest, LumoraDemo_ThePlatformListOpensOverTheScreen) {
    auto shot = Shot("LumoraDemo", 2.6, "1.6 tap Canvas/Platform\n");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    // Four items stacked under the platform's face, over the darkened buttons.
    EXPECT_GT(Share(*shot, 50, 150, 310, 300, kItem, 14), 0.6f) << "no open list under the platform's face";
    EXPECT_GT(Share(*shot, 350, 105, 600, 135, Color32{32, 77, 127, 255}, 12), 0.6f)
        << "the application-id list stands beside it, shut and dimmed by the mask";
    EXPECT_GT(Share(*shot, 50, 104, 260, 136, kFace, 14), 0.6f) << "the open list's face is not dimmed";
    EXPECT_LT(Share(*shot, 360, 150, 600, 300, kItem, 14), 0.05f) << "only the tapped list opened";
    EXPECT_EQ(Log().find("didn't have a selection"), std::string::npos) << Log();
}

TEST_F(TestScreensWindowTest, LumoraDemo_TypedTextShowsInItsFieldsAndSendsTheMail) {
    auto shot = Shot("LumoraDemo", 2.9,
                     "1.6 tap Canvas/NewBundle\n1.7 type com.makers.trucks\n"
                     "2.0 tap Canvas/MailAddress\n2.1 type games@exampel\n2.2 key-down Backspace\n2.25 key-up Backspace\n"
                     "2.3 key-down Backspace\n2.35 key-up Backspace\n2.4 type le.com\n2.5 key-down Return\n2.55 key-up Return\n");
    ASSERT_NE(shot, nullptr) << Log();
    EXPECT_NE(Log().find("SendEmail:mailto:games@example.com --> Time "), std::string::npos) << Log();
    EXPECT_NE(Log().find("Open URL: mailto:games@example.com"), std::string::npos) << Log();
    // Dark letters on the white fields: the typed id, then the address (the hint is a light grey).
    const auto ink = [](Color32 c) { return c.r < 90 && c.g < 90 && c.b < 90; };
    EXPECT_GT(Count(*shot, 145, 168, 340, 196, ink), 120) << "no typed id in its field";
    EXPECT_GT(Count(*shot, 330, 470, 520, 498, ink), 120) << "no typed address in its field";
    EXPECT_LT(Count(*shot, 560, 470, 720, 498, ink), 10) << "the address runs no further than typed";
}

TEST_F(TestScreensWindowTest, SDKBannarTest_PickingTopMovesTheBannerToTheTopEdge) {
    auto shot = Shot("SDKBannarTest", 3.2, "1.3 tap Canvas/Position\n2.1 tap Canvas/Position/Items/TOP\n");
    ASSERT_NE(shot, nullptr) << Log();
    const Color32 banner{23, 51, 107, 255};
    EXPECT_GT(Share(*shot, 420, 4, 860, 50, banner, 12), 0.4f) << "no banner strip at the top";
    EXPECT_LT(Share(*shot, 420, 670, 860, 716, banner, 12), 0.05f) << "the banner is still at the bottom";
    EXPECT_LT(Share(*shot, 355, 150, 615, 230, kItem, 14), 0.05f) << "the list closed after the pick";
    EXPECT_NE(Log().find("BannerAdLoadedEvent:TOP"), std::string::npos) << Log();
}

TEST_F(TestScreensWindowTest, SDKDemoScene_TheTypedEventNameAndCounterShowAndAreSent) {
    auto shot = Shot("SDKDemoScene", 2.6,
                     "1.0 tap Canvas/Level\n1.1 key-down Backspace\n1.15 key-up Backspace\n1.2 key-down Backspace\n"
                     "1.25 key-up Backspace\n1.3 type Boss\n1.5 tap Canvas/Count\n1.6 key-down Backspace\n"
                     "1.65 key-up Backspace\n1.7 type 41\n1.8 key-down Return\n1.85 key-up Return\n"
                     "2.0 tap Canvas/Testanalytics\n");
    ASSERT_NE(shot, nullptr) << Log();
    std::ifstream in(DataDir() + "/analytics.jsonl");
    std::stringstream events;
    events << in.rdbuf();
    EXPECT_NE(events.str().find(R"({"event":"Level_Boss","parameters":{"Count:":42})"), std::string::npos) << events.str();
    // Dark letters on the white fields: "Level Boss", then "42" (the hint is a light grey).
    const auto ink = [](Color32 c) { return c.r < 90 && c.g < 90 && c.b < 90; };
    EXPECT_GT(Count(*shot, 280, 76, 330, 108, ink), 60) << "no typed name after \"Level \"";
    EXPECT_LT(Count(*shot, 340, 76, 590, 108, ink), 10) << "the name runs no further than typed";
    EXPECT_GT(Count(*shot, 750, 76, 780, 108, ink), 40) << "no counter in its field";
}

}  // namespace
