// The built game against the loopback promotion server, headless: the settings on the command line
// point it there, and the first frames' requests arrive signed and in order.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/game_run_fixture.h"
#include "tests/support/promotion_test_server.h"

namespace {

// The server is a member, so each test gets its own one, built before the game starts. Settings()
// passes its address to the game as command-line overrides, and the test then reads back what the
// server recorded.
class PromotionRunTest : public testing_support::GameRunFixture {
protected:
    // This key and secret must match the pair in Settings(), or the signature check below no
    // longer holds.
    testing_support::PromotionTestServer server{"00112233445566778899aabbccddeeff", "ffeeddccbbaa99887766554433221100"};

    std::string Settings() {
        return "--set promotion.baseUrl=" + server.BaseUrl() + " --set promotion.caFile=" + server.Http().CaFile() +
               " --set promotion.appKey=00112233445566778899aabbccddeeff" +
               " --set promotion.appSecret=ffeeddccbbaa99887766554433221100";
    }
};

TEST_F(PromotionRunTest, Game_AsksForTheFlagTheListAndTheFirstPage_AndCachesTheIcon) {
    testing_support::PromotTestGame game;
    game.id = "g1";
    game.name = "Crane Works";
    game.url = "https://play.google.com/store/apps/details?id=com.orbix.crane";
    game.resources.push_back({"icon1", 0, "icon.png", testing_support::MakePngBytes(200, 150, 20, 32)});
    server.SetPromoted({game});
    std::string log = RunHeadless(4, Settings());
    auto requests = server.Http().Requests();
    // Stops the test before requests[0] is read from an empty list. Four is the sum of the paths
    // checked here: enable, start, active list and inactive list. Only the first has its position
    // checked.
    ASSERT_GE(requests.size(), 4u) << log;
    EXPECT_EQ(requests[0].path, "/game/promote/enable");
    EXPECT_EQ(requests[0].body, R"({"bundle":"com.orbix.missions","platform":"0"})");
    EXPECT_EQ(server.BadSignatures(), 0);
    EXPECT_EQ(server.RequestsTo("/statistic/game/start").size(), 1u);
    EXPECT_EQ(server.RequestsTo("/game/promote/active/list").size(), 1u);
    EXPECT_EQ(server.RequestsTo("/game/promote/inactive/list").size(), 1u);
    EXPECT_NE(log.find("RequestPromotListSuccess:{0000,ok}, game count:1"), std::string::npos) << log;
    // The secret reaches the game on its command line, so the log is searched for both the
    // setting's name and its value.
    EXPECT_EQ(Count(log, "appSecret"), 0u);
    EXPECT_EQ(Count(log, "ffeeddccbbaa99887766554433221100"), 0u);
    EXPECT_TRUE(std::filesystem::exists(DataDir() + "/cachePromot/0_icon1.png")) << log;
}

}  // namespace
