// The promotion's views in the game's window: pausing a level asks for an interstitial, the network
// has none, and the more-games list page or the promotion's own interstitial shows the promoted
// games; the exit dialog's more-games button opens the tabbed more-games window.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/game_run_fixture.h"
#include "tests/support/promotion_test_server.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

class PromotionWindowTest : public testing_support::GameRunFixture {
protected:
    // The settings that point the game at the test server.
    std::string ServerSettings() {
        return " --set promotion.baseUrl=" + server.BaseUrl() + " --set promotion.caFile=" + server.Http().CaFile() +
               " --set promotion.appKey=00112233445566778899aabbccddeeff" +
               " --set promotion.appSecret=ffeeddccbbaa99887766554433221100";
    }
    static testing_support::PromotTestGame Game(const std::string& id, const std::string& name, Color32 icon) {
        testing_support::PromotTestGame game;
        game.id = id;
        game.name = name;
        game.url = "https://play.google.com/store/apps/details?id=com.orbix." + id;
        game.resources.push_back({"icon" + id, 0, "icon.png", testing_support::MakePngBytes(icon.r, icon.g, icon.b, 64)});
        return game;
    }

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
    // A second game whose icon never arrives keeps the more-games list page (which wants the first
    // games' icons) from standing in for the interstitial.
    testing_support::PromotTestGame broken = Game("bus", "Bus Lines", Color32{90, 90, 200, 255});
    broken.resources[0].md5 = std::string(32, '0');
    server.SetPromoted({game, broken});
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

TEST_F(PromotionWindowTest, PausingALevel_WithTheIconsReady_ShowsTheMoreGamesListPage) {
    server.SetPromoted({Game("crane", "Crane Works", Color32{240, 170, 30, 255}), Game("bus", "Bus Lines", Color32{40, 120, 220, 255}),
                        Game("lift", "Forklift Yard", Color32{200, 60, 60, 255}), Game("ring", "Ring Pilot", Color32{120, 80, 200, 255})});
    std::string arguments = "--scene ingame --seconds 5 --screenshot " + Dir() + "/shot.png --input " +
                            Script("3.5 tap-at 1230 118\n") + ServerSettings();
    ASSERT_EQ(Run(arguments), 0) << Log();
    auto shot = LoadShot(Dir() + "/shot.png");
    ASSERT_NE(shot, nullptr) << Log();
    // Three cards of the first page side by side, each with its game's icon at the top; the orange
    // continue button at the bottom; and the level hidden behind the page's dark backdrop.
    const int cardLeft[] = {120, 480, 840};
    const Color32 icons[] = {{240, 170, 30, 255}, {40, 120, 220, 255}, {200, 60, 60, 255}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(Count(*shot, cardLeft[i], 160, cardLeft[i] + 320, 580, Color32{38, 53, 74, 255}, 6), 40000) << i;
        EXPECT_GT(Count(*shot, cardLeft[i] + 80, 184, cardLeft[i] + 240, 344, icons[i], 12), 20000) << i << Log();
    }
    EXPECT_EQ(Count(*shot, 0, 0, 1280, 720, Color32{120, 80, 200, 255}, 12), 0);  // the fourth game is on page 2
    EXPECT_GT(Count(*shot, 500, 650, 780, 706, Color32{232, 154, 44, 255}, 12), 10000);
    EXPECT_GT(Share(*shot, 0, 0, 1280, 150, Color32{16, 24, 38, 255}, 8), 0.8f);
    // Two page points, the first one marked.
    EXPECT_GT(Count(*shot, 590, 610, 640, 645, Color32{245, 197, 66, 255}, 20), 150);
    EXPECT_GT(Count(*shot, 640, 610, 690, 645, Color32{112, 128, 150, 255}, 20), 80);
}

TEST_F(PromotionWindowTest, ExitDialogMoreGames_OpensTheWindow_AndItsSecondTabShowsFurtherGames) {
    server.SetPromoted({Game("crane", "Crane Works", Color32{240, 170, 30, 255})});
    server.SetUnPromotedPages({{Game("lift", "Forklift Yard", Color32{200, 60, 60, 255}),
                                Game("ring", "Ring Pilot", Color32{120, 80, 200, 255})}});
    std::string arguments = "--scene Cover --seconds 5 --screenshot " + Dir() + "/shot.png --input " +
                            Script("2.0 key-down Escape\n2.1 key-up Escape\n3.0 tap ExitGame/Panel/MoreGamesButton\n"
                                   "4.0 tap PromotMoregames/Panel/AllGamesTab\n") +
                            ServerSettings();
    ASSERT_EQ(Run(arguments), 0) << Log();
    auto shot = LoadShot(Dir() + "/shot.png");
    ASSERT_NE(shot, nullptr) << Log();
    // The window's panel over the title; the second tab lit orange, the first one dark.
    EXPECT_GT(Share(*shot, 60, 400, 1220, 580, Color32{26, 36, 51, 255}, 6), 0.9f) << Log();
    EXPECT_GT(Count(*shot, 545, 128, 735, 184, Color32{232, 154, 44, 255}, 16), 6000);
    EXPECT_GT(Count(*shot, 345, 128, 535, 184, Color32{52, 68, 92, 255}, 16), 6000);
    // The further games in two cells centred under the tabs, each with its icon; the promoted
    // game's page has slid away.
    EXPECT_GT(Count(*shot, 280, 210, 630, 360, Color32{38, 53, 74, 255}, 6), 15000);
    EXPECT_GT(Count(*shot, 290, 225, 410, 345, Color32{200, 60, 60, 255}, 12), 9000);
    EXPECT_GT(Count(*shot, 660, 225, 780, 345, Color32{120, 80, 200, 255}, 12), 9000);
    EXPECT_EQ(Count(*shot, 0, 0, 1280, 720, Color32{240, 170, 30, 255}, 12), 0);
}

TEST_F(PromotionWindowTest, TrailersTab_ShowsAFrameOfThePromotedGamesShortVideo) {
    std::ifstream clip(testing_support::SourceDir() + "/content/Resources/Videos/bars.mp4", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(clip), {}};
    ASSERT_FALSE(bytes.empty());
    testing_support::PromotTestGame game = Game("crane", "Crane Works", Color32{240, 170, 30, 255});
    game.resources.push_back({"clip1", 4, "trailer.mp4", bytes});
    server.SetPromoted({game});
    std::string arguments = "--scene Cover --seconds 5 --screenshot " + Dir() + "/shot.png --input " +
                            Script("2.0 key-down Escape\n2.1 key-up Escape\n3.0 tap ExitGame/Panel/MoreGamesButton\n"
                                   "4.0 tap PromotMoregames/Panel/TrailersTab\n") +
                            ServerSettings();
    ASSERT_EQ(Run(arguments), 0) << Log();
    auto shot = LoadShot(Dir() + "/shot.png");
    ASSERT_NE(shot, nullptr) << Log();
    // The colour bars of the clip fill the video frame (yellow, cyan and magenta among them), not a
    // black or white stand-in; the game's icon and name below it.
    const int x0 = 320, y0 = 190, x1 = 960, y1 = 550;
    EXPECT_GT(Count(*shot, x0, y0, x1, y1, Color32{192, 192, 0, 255}, 40), 8000) << Log();
    EXPECT_GT(Count(*shot, x0, y0, x1, y1, Color32{0, 192, 192, 255}, 40), 8000);
    EXPECT_GT(Count(*shot, x0, y0, x1, y1, Color32{192, 0, 192, 255}, 40), 8000);
    EXPECT_GT(Count(*shot, 330, 570, 430, 670, Color32{240, 170, 30, 255}, 12), 4000);
}

TEST_F(PromotionWindowTest, Title_PromotionBannerFillsInForTheFailingNetworkBannerAtTheBottom) {
    server.SetPromoted({Game("crane", "Crane Works", Color32{240, 170, 30, 255})});
    std::string arguments = "--scene Cover --seconds 4 --screenshot " + Dir() + "/shot.png --set ads.bannerFill=false" +
                            ServerSettings();
    ASSERT_EQ(Run(arguments), 0) << Log();
    auto shot = LoadShot(Dir() + "/shot.png");
    ASSERT_NE(shot, nullptr) << Log();
    // A 768x100 strip centred on the bottom edge: its dark back, the game's icon at its left and the
    // green download button at its right; the road shows beside it.
    EXPECT_GT(Count(*shot, 256, 622, 1024, 718, [](Color32 c) { return c.r < 45 && c.g < 55 && c.b < 75 && c.b > c.r; }),
              25000)
        << Log();
    EXPECT_GT(Count(*shot, 262, 622, 362, 718, Color32{240, 170, 30, 255}, 14), 5000);
    EXPECT_GT(Count(*shot, 860, 640, 1020, 715, Color32{47, 168, 79, 255}, 14), 4000);
    EXPECT_EQ(Count(*shot, 0, 622, 250, 718, Color32{240, 170, 30, 255}, 14), 0);
}

}  // namespace
