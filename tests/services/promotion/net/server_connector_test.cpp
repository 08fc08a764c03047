// The server client against the loopback promotion server: signed requests, the reply rule, the
// failure texts (bodies only with their switch), the reply limits, the time-out and the single-request mark.
#include "services/promotion/net/server_connector.h"

#include <gtest/gtest.h>

#include "engine/core/settings.h"

#include "services/promotion/net/promot_debug.h"
#include "tests/services/promotion/promotion_fixture.h"

namespace {

using namespace Lumora;
using promotion_test::PromotionFixture;

class ServerConnectorTest : public PromotionFixture {
protected:
    struct Outcome {
        std::vector<std::string> failures;
        std::shared_ptr<PromotResponseBodyPromotFlag> flag;
        int calls = 0;
    };
    engine::Coroutine RequestFlag(Outcome& outcome) {
        return Host()->StartCoroutine(ServerConnector::RequestGamePromotFlag(
            "com.orbix.missions", PromotPlatformType::Android,
            [&outcome](auto reply) {
                outcome.flag = reply;
                ++outcome.calls;
            },
            [&outcome](const std::string& text) {
                outcome.failures.push_back(text);
                ++outcome.calls;
            }));
    }
};

TEST_F(ServerConnectorTest, FlagRequest_IsASignedPostTheServerAccepts) {
    Outcome outcome;
    RequestFlag(outcome);
    ASSERT_TRUE(Pump([&] { return outcome.calls > 0; }));
    ASSERT_NE(outcome.flag, nullptr);
    EXPECT_TRUE(outcome.flag->enable_promote_other);
    auto requests = server.RequestsTo("/game/promote/enable");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, R"({"bundle":"com.orbix.missions","platform":"0"})");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].query.rfind("timestamp=", 0), 0u);
    EXPECT_NE(requests[0].query.find("&appkey=" + std::string(promotion_test::kAppKey)), std::string::npos);
    EXPECT_EQ(server.BadSignatures(), 0);
    EXPECT_FALSE(ServerConnector::inActioning());
    // The secret is never in a request or the log.
    EXPECT_EQ(requests[0].target.find(promotion_test::kAppSecret), std::string::npos);
    for (const auto& entry : Logged().Entries()) EXPECT_EQ(entry.message.find(promotion_test::kAppSecret), std::string::npos);
}

TEST_F(ServerConnectorTest, Rejections_ReachTheFailureCallbackAsTexts) {
    engine::Settings::Set("promotion.logBodies", true);
    struct Case {
        const char* name;
        testing_support::ScriptedReply reply;
        std::string failure;
    };
    const Case kCases[] = {
        {"server code", {200, R"({"code":"2001","msg":"unknown game"})"},
         R"( www.Text {"code":"2001","msg":"unknown game"} (code 2001))"},
        {"http 500", {500, "oops"}, "www.Error:500 Internal Server Error www.Text oops"},
        {"not json", {200, "<html>maintenance</html>"}, " www.Text <html>maintenance</html>"},
        {"403 expired", {403, "<Expires>x</Expires>"}, "www.Error:403 Forbidden www.Text <Expires>x</Expires>"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        server.Script("/game/promote/enable", c.reply);
        Outcome outcome;
        RequestFlag(outcome);
        ASSERT_TRUE(Pump([&] { return outcome.calls > 0; }));
        Step(3);
        EXPECT_EQ(outcome.calls, 1);
        ASSERT_EQ(outcome.failures.size(), 1u);
        EXPECT_EQ(outcome.failures[0], c.failure);
        EXPECT_FALSE(ServerConnector::inActioning());
    }
    EXPECT_TRUE(Logged().Contains("JsonTo Lumora.PromotResponseBodyPromotFlag Error:<html>maintenance</html>"));
}

TEST_F(ServerConnectorTest, Bodies_AreLoggedOnlyWithTheSwitch_CutAndEscaped) {
    const std::string secret = "body-" + std::string(1, '\0') + "-with-a-nul" + std::string(2000, 'x');
    for (bool logBodies : {false, true}) {
        SCOPED_TRACE(logBodies);
        engine::Settings::Set("promotion.logBodies", logBodies);
        Logged().Clear();
        Outcome failed, unreadable;
        server.Script("/game/promote/enable", {500, secret});
        RequestFlag(failed);
        ASSERT_TRUE(Pump([&] { return failed.calls > 0; }));
        server.Script("/game/promote/enable", {200, secret});
        RequestFlag(unreadable);
        ASSERT_TRUE(Pump([&] { return unreadable.calls > 0; }));
        ASSERT_EQ(failed.failures.size(), 1u);
        const std::string size = "(" + std::to_string(secret.size()) + " bytes)";
        if (!logBodies) {
            EXPECT_EQ(failed.failures[0], "www.Error:500 Internal Server Error www.Text " + size);
            EXPECT_EQ(Logged().Count("JsonTo Lumora.PromotResponseBodyPromotFlag Error:" + size), 1);
            for (const auto& entry : Logged().Entries()) EXPECT_EQ(entry.message.find("with-a-nul"), std::string::npos);
        } else {
            EXPECT_EQ(failed.failures[0].size(), std::string("www.Error:500 Internal Server Error www.Text ").size() +
                                                     PromotDebug::kBodyExcerptBytes + 4 + size.size());
            EXPECT_EQ(Logged().Count("JsonTo Lumora.PromotResponseBodyPromotFlag Error:body-\\x00-with-a-nul"), 1);
            for (const auto& entry : Logged().Entries()) {
                EXPECT_EQ(entry.message.find('\0'), std::string::npos);
                EXPECT_LT(entry.message.size(), 1000u);
            }
        }
    }
}

TEST_F(ServerConnectorTest, Replies_PastTheLimitsAreRefusedWhole) {
    struct Case {
        const char* name;
        std::string body;
        std::string why;
    };
    std::string games;
    for (int i = 0; i < 75000; ++i) games += std::string(i ? "," : "") + R"({"game_id":"g)" + std::to_string(i) + R"(","name":"n"})";
    const Case kCases[] = {
        {"8 MiB of [", std::string(8 << 20, '['), "nested deeper than 32 levels"},
        {"75,000 games", R"({"code":"0000","enable_promote_other":true,"games":[)" + games + "]}", "more than 200000 values"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Logged().Clear();
        server.Script("/game/promote/enable", {200, c.body});
        Outcome outcome;
        RequestFlag(outcome);
        ASSERT_TRUE(Pump([&] { return outcome.calls > 0; }));
        EXPECT_EQ(outcome.flag, nullptr);
        EXPECT_EQ(Logged().Count("-> Exception:" + c.why), 1);
    }
    // Within the limits (set lower here) a reply is read as ever.
    engine::Settings::Set("promotion.maxReplyValues", 100);
    Outcome small;
    RequestFlag(small);
    ASSERT_TRUE(Pump([&] { return small.calls > 0; }));
    EXPECT_NE(small.flag, nullptr);
}

TEST_F(ServerConnectorTest, HeldReply_EndsAsAFailureAfterTheTimeOut) {
    engine::Settings::Set("net.requestTimeoutSeconds", 1);
    server.Script("/game/promote/enable", {200, R"({"code":"0000","msg":"late"})", 3});
    Outcome outcome;
    RequestFlag(outcome);
    ASSERT_TRUE(Pump([&] { return outcome.calls > 0; }));
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0].rfind("www.Error:Operation timed out", 0), 0u) << outcome.failures[0];
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(ServerConnectorTest, SecondCheckedRequestInFlight_WarnsFirstAndStillGoesOut) {
    server.Script("/game/promote/enable", {200, R"({"code":"0000","msg":"slow","enable_promote_other":true})", 0.3});
    Outcome first, second;
    RequestFlag(first);
    RequestFlag(second);
    ASSERT_EQ(second.failures.size(), 1u);
    EXPECT_EQ(second.failures[0], "Wait For Last One Request");
    ASSERT_TRUE(Pump([&] { return first.flag && second.flag; }));
    EXPECT_EQ(server.RequestsTo("/game/promote/enable").size(), 2u);
    EXPECT_TRUE(first.failures.empty());
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(ServerConnectorTest, StoppedRoutine_LeavesTheMarkUntilTheNextCheckedReply) {
    server.Script("/game/promote/enable", {200, R"({"code":"0000","msg":"slow"})", 0.3});
    Outcome stopped;
    engine::Coroutine running = RequestFlag(stopped);
    Step();
    Host()->StopCoroutine(running);
    Step();
    EXPECT_TRUE(ServerConnector::inActioning());
    Outcome next;
    RequestFlag(next);
    ASSERT_EQ(next.failures.size(), 1u);
    EXPECT_EQ(next.failures[0], "Wait For Last One Request");
    ASSERT_TRUE(Pump([&] { return next.flag != nullptr; }));
    EXPECT_FALSE(ServerConnector::inActioning());
    EXPECT_EQ(stopped.calls, 0);
}

TEST_F(ServerConnectorTest, Bodies_OfTheOtherEndpoints) {
    int done = 0;
    auto count = [&](auto) { ++done; };
    auto fail = [&](const std::string&) { ++done; };
    auto ids = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"icon1"});
    Host()->StartCoroutine(ServerConnector::RequestUnPromotGameList("b", PromotPlatformType::IOS, 3,
                                                                    {PromotResourceType::Icon, PromotResourceType::ShortVideo},
                                                                    count, fail));
    Host()->StartCoroutine(ServerConnector::SendClickEvenst(false, {{"g1", ids}}, count, fail));
    ASSERT_TRUE(Pump([&] { return done == 2; }));
    EXPECT_EQ(server.RequestsTo("/game/promote/inactive/list")[0].body,
              R"({"bundle":"b","platform":"1","resource_type":["0","4"],"page":"3"})");
    std::string click = server.RequestsTo("/statistic/resource/click")[0].body;
    EXPECT_EQ(click.rfind(R"({"device_id":")", 0), 0u);
    EXPECT_NE(click.find(R"(","info":[{"game_id":"g1","resource_ids":["icon1"]}]})"), std::string::npos);
    EXPECT_EQ(server.BadSignatures(), 0);
}

}  // namespace
