// The promotion interstitial in the game's window: pausing a level asks for an interstitial, the
// network has none, and the promotion's own interstitial shows a promoted game with its picture.
#include <gtest/gtest.h>

#include "tests/support/game_run_fixture.h"
#include "tests/support/promotion_test_server.h"

using namespace engine;

namespace {

class PromotionWindowTest : public testing_support::GameRunFixture {
protected:
    testing_support::PromotionTestServer server{"00112233445566778899aabbccddeeff", "ffeeddccbbaa99887766554433221100"};
};

TEST_F(PromotionWindowTest, PausingALevel_ShowsThePromotionInterstitialWithItsPicture) {
    testing_support::PromotTestGame game;
    game.id = "crane";
    game.name = "Crane Works";
    game.url = "https://play.google.com/store/apps/details?id=com.orbix.crane";
    game.interstitial = true;
    game.resources.push_back({"icon1", 0, "icon.png", testing_support::MakePngBytes(240, 170, 30, 64)});
    game.resources.push_back({"pic1", 1, "picture.png", testing_support::MakePngBytes(40, 200, 120, 128)});
    server.SetPromoted({game});
    std::string arguments = "--scene ingame --seconds 5 --screenshot " + Dir() + "/shot.png --input " +
                            Script("3.5 tap-at 1230 118\n") + " --set promotion.baseUrl=" + server.BaseUrl() +
                            " --set promotion.caFile=" + server.Http().CaFile() +
                            " --set promotion.appKey=00112233445566778899aabbccddeeff" +
                            " --set promotion.appSecret=ffeeddccbbaa99887766554433221100";
    ASSERT_EQ(Run(arguments), 0) << Log();
    auto shot = LoadShot(Dir() + "/shot.png");
    ASSERT_NE(shot, nullptr) << Log();
    // The panel in the middle, the green picture across its top, the orange icon at its lower left,
    // the green install button at its lower right.
    EXPECT_GT(Count(*shot, 300, 120, 980, 600, Color32{30, 43, 60, 255}, 12), 20000) << Log();
    EXPECT_GT(Count(*shot, 220, 80, 1060, 300, Color32{40, 200, 120, 255}, 12), 100000) << Log();
    EXPECT_GT(Count(*shot, 230, 520, 360, 650, Color32{240, 170, 30, 255}, 12), 8000) << Log();
    EXPECT_GT(Count(*shot, 800, 560, 1000, 640, Color32{47, 168, 79, 255}, 14), 5000) << Log();
}

}  // namespace
