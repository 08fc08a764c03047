// The promotion wire records: request bodies as the server reads them, replies read member by
// member with their repair step, and the show strings of a game.
#include "services/promotion/net/promot_records.h"

#include <gtest/gtest.h>

#include "services/promotion/net/json_custom.h"
#include "tests/support/scene_fixture.h"

namespace {

using namespace Lumora;
using PromotRecordsTest = testing_support::SceneFixture;

TEST_F(PromotRecordsTest, RequestBodies_AreCompactWithTextValuesInMemberOrder) {
    PromotRequestBodyResourceTypeAndPage page;
    page.bundle = "com.orbix.missions";
    page.platform = "0";
    page.resource_type = JsonCustom::EnumIntToString({PromotResourceType::Icon, PromotResourceType::ShortVideo});
    page.page = "3";
    EXPECT_EQ(JsonCustom::ToJson(page), R"({"bundle":"com.orbix.missions","platform":"0","resource_type":["0","4"],"page":"3"})");

    PromotEventBodyClientDevice start;
    start.bundle = "a\"b";
    start.platform = "-1";
    start.device_id = "d";
    EXPECT_EQ(JsonCustom::ToJson(start), R"({"bundle":"a\"b","platform":"-1","device_id":"d"})");

    auto ids = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"r1"});
    PromotEventBodyDeviceAndPromotIds batch{"dev", {{"g1", ids}}};
    ids->push_back("r2");  // the cell's own list: a later change shows in the unsent batch
    EXPECT_EQ(JsonCustom::ToJson(batch), R"({"device_id":"dev","info":[{"game_id":"g1","resource_ids":["r1","r2"]}]})");

    PromotRequestBodyGameResourceList games{{{"g7", {"0", "2"}}}};
    EXPECT_EQ(JsonCustom::ToJson(games), R"({"game_ids":[{"game_id":"g7","resource_type":["0","2"]}]})");
}

TEST_F(PromotRecordsTest, ListReply_IsReadAndRepaired) {
    auto reply = JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(R"({"code":"0000","msg":"ok","extra":1,
        "inner_games":[{"name":"Cars &amp; Trucks &amp; Buses","game_id":"7","interstitial":true,"rating_value":4.46,
                        "resources":[{"resource_id":"57","resource_type":4,"name":"trailer.mp4","md5":"ab","url":"https://x/v"}]},
                       {"name":"No resources","game_id":"8"}]})");
    ASSERT_NE(reply, nullptr);
    reply->CheckAndFixNullError();
    ASSERT_EQ(reply->inner_games.size(), 2u);
    EXPECT_TRUE(reply->ext_games.empty());
    const PromotGame& game = reply->inner_games[0];
    EXPECT_EQ(game->name, "Cars & Trucks & Buses");
    EXPECT_TRUE(game->interstitial);
    EXPECT_EQ(game->GetRatingValueShowString(), "(4.5)");
    EXPECT_EQ(game->resources[0].GetCacheFileName(), "4_57.mp4");
    EXPECT_EQ(game->GetResource(PromotResourceType::ShortVideo, true), &game->resources[0]);
    EXPECT_EQ(game->GetResource(PromotResourceType::Icon, true), nullptr);
    EXPECT_TRUE(Logged().Contains("Cars & Trucks & Buses Not Find Target Resource type Icon"));
    EXPECT_EQ(reply->inner_games[1]->GetResource(PromotResourceType::Icon, false), nullptr);
    EXPECT_TRUE(Logged().Contains("No resources Empty Resource List, Require Icon"));
    EXPECT_EQ(reply->ResponeState(), "{0000,ok}");
}

TEST_F(PromotRecordsTest, FlagReply_WithOnlyACode_IsOffWithNoAddresses) {
    auto reply = JsonCustom::ToObject<PromotResponseBodyPromotFlag>(R"({"code":"0000","msg":"m"})");
    ASSERT_NE(reply, nullptr);
    EXPECT_FALSE(reply->enable_promote_other);
    EXPECT_EQ(reply->account_url, "");
    EXPECT_EQ(reply->game_url, "");
}

TEST_F(PromotRecordsTest, BrokenReplies_GiveNoneWithOneLine) {
    const char* kCases[] = {
        "<html>error</html>",
        R"({"code":0})",
        R"({"code":"0000","inner_games":{"a":1}})",
        R"({"code":"0000","inner_games":[{"resources":[{"resource_type":9}]}]})",
        R"({"code":"0000","inner_games":[{"interstitial":"yes"}]})",
        R"([1,2,3])",
        "",
    };
    for (const char* text : kCases) {
        SCOPED_TRACE(text);
        Logged().Clear();
        bool ok = true;
        EXPECT_EQ(JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(text, ok), nullptr);
        EXPECT_FALSE(ok);
        EXPECT_EQ(Logged().Count("JsonTo Lumora.PromotResponseBodyOnPromotGames Error:"), 1);
    }
}

TEST_F(PromotRecordsTest, EmptyGameEntry_StopsTheRepairAndIsDropped) {
    auto reply = JsonCustom::ToObject<PromotResponseBodyUnPromotGames>(
        R"({"code":"0000","games":[{"name":"A &amp; B"},null,{"name":"C &amp; D"}]})");
    ASSERT_NE(reply, nullptr);
    reply->CheckAndFixNullError();
    ASSERT_EQ(reply->games.size(), 2u);
    EXPECT_EQ(reply->games[0]->name, "A & B");
    EXPECT_EQ(reply->games[1]->name, "C &amp; D");  // after the empty entry nothing is repaired
    EXPECT_TRUE(Logged().Contains("List CheckAndFixNullError  Exception "));
}

TEST_F(PromotRecordsTest, ShowStrings) {
    struct Case {
        std::string install, ratingCount, price;
        std::string installShown, countShown;
        bool free;
    };
    const Case kCases[] = {
        {"1,000,000 - 5,000,000", "77", "", "(1,000,000)", "(77)", true},
        {"500+", "", "0.99", "(500+)", "", false},
        {"", "3", "", "", "(3)", true},
    };
    for (const Case& c : kCases) {
        PromotResponseBodyGameInfo game;
        game.install = c.install;
        game.rating_count = c.ratingCount;
        game.price = c.price;
        EXPECT_EQ(game.GetInstallCountShowString(), c.installShown);
        EXPECT_EQ(game.GetRatingCountShowString(), c.countShown);
        EXPECT_EQ(game.IsFreeDownload(), c.free);
    }
    PromotResponseBodyResourceInfo noDot{"9", PromotResourceType::Icon, "iconfile"};
    EXPECT_EQ(noDot.GetCacheFileName(), "0_9iconfile");
}

TEST_F(PromotRecordsTest, LenientConverters) {
    EXPECT_TRUE(JsonCustom::ImporterFunc_Bool("\"1\""));
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool("2"));
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool(""));
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool("yes"));
    EXPECT_TRUE(Logged().Contains("String (yes) To Bool, Except:"));
    EXPECT_DOUBLE_EQ(JsonCustom::ImporterFunc_Float("\"2.5\""), 2.5);
    EXPECT_DOUBLE_EQ(JsonCustom::ImporterFunc_Float("x"), 0);
    EXPECT_TRUE(Logged().Contains("String (x) To double, Except:"));
    EXPECT_EQ(JsonCustom::ImporterFunc_PromotResourceType("\"4\""), PromotResourceType::ShortVideo);
    EXPECT_THROW(JsonCustom::ImporterFunc_PromotResourceType(7), std::invalid_argument);
}

}  // namespace
