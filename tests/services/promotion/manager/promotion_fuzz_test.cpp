// Random replies from the promotion server, well-formed JSON of the wrong shapes and plain bytes,
// on every endpoint and download: the manager logs and carries on, and never crashes or hangs.
#include "services/promotion/manager/lumora_managers.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/net/http_client.h"
#include "tests/services/promotion/promotion_fixture.h"

namespace {

using namespace Lumora;

// Draws server replies from one seeded generator and feeds them to the one shared manager for 25
// rounds. On average half the replies have the expected outline with damaged parts, a quarter are
// arbitrary JSON and a quarter are raw bytes. Each round scripts its replies first, then starts
// the manager, pumps so that answers can arrive, and calls the event and query methods on whatever
// games got through. The draws share the generator's state, so adding, removing or reordering one
// changes the replies that follow.
class ReplyFuzzer {
public:
    explicit ReplyFuzzer(unsigned seed) : random_(seed) {}

    std::string Reply() {
        switch (Below(4)) {
            case 0: return Bytes();
            case 1: return Value(0).dump();
            default: return Plausible().dump();
        }
    }

private:
    // Gives 0 to n - 1, so n must be at least 1: the distribution needs a lower bound no greater
    // than its upper one.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string Bytes() {
        std::string text(static_cast<size_t>(Below(64)), '\0');
        for (char& c : text) c = static_cast<char>(Below(256));
        return text;
    }

    nlohmann::json Value(int depth) {
        // Lists and objects are cases 5 and 6, so from depth 4 on Below(5) leaves just scalars and
        // the recursion ends. Value(0) can nest four containers, Value(2) two.
        switch (depth > 3 ? Below(5) : Below(7)) {
            case 0: return nullptr;
            case 1: return Below(2) == 1;
            case 2: return Below(20000) - 10000;
            case 3: return Below(1000) / 7.0;
            // Text stays within a to z because dump() throws on strings that are not valid UTF-8;
            // arbitrary bytes come from Bytes(), which bypasses dump().
            case 4: return std::string(static_cast<size_t>(Below(6)), static_cast<char>('a' + Below(26)));
            case 5: {
                nlohmann::json list = nlohmann::json::array();
                for (int i = Below(4); i > 0; --i) list.push_back(Value(depth + 1));
                return list;
            }
            default: {
                nlohmann::json object = nlohmann::json::object();
                for (int i = Below(4); i > 0; --i) object[Key()] = Value(depth + 1);
                return object;
            }
        }
    }

    std::string Key() {
        static const char* kKeys[] = {"code", "msg", "enable_promote_other", "inner_games", "ext_games", "games",
                                      "results", "name", "game_id", "resources", "resource_id", "resource_type",
                                      "md5", "url", "rating_value", "interstitial"};
        // The bound must match the number of entries in kKeys: a larger one would read past the
        // array, a smaller one would leave the last names unused.
        return kKeys[Below(16)];
    }

    // Accepted replies whose members have random kinds and values.
    nlohmann::json Plausible() {
        nlohmann::json reply = {{"code", Below(5) ? "0000" : "2001"}, {"msg", "fuzz"}, {"enable_promote_other", Below(4) != 0}};
        for (const char* list : {"inner_games", "ext_games", "games", "results"}) {
            nlohmann::json games = nlohmann::json::array();
            for (int i = Below(4); i > 0; --i) {
                // Five possible ids across four lists of up to three games make duplicates likely,
                // within a list and between lists.
                nlohmann::json game = {{"game_id", "g" + std::to_string(Below(5))}, {"name", "n&amp;" + std::to_string(i)}};
                // This can replace game_id or name with a value of another kind. If Key() picks
                // "resources", the assignment further down overwrites it again.
                if (Below(3) == 0) game[Key()] = Value(2);
                nlohmann::json resource = {{"resource_id", "r" + std::to_string(Below(6))},
                                           {"resource_type", Below(6) - 1},
                                           {"name", Below(2) ? "x.png" : "../y"},
                                           {"md5", "00"},
                                           {"url", Below(2) ? "https://127.0.0.1:1/f" : "ftp://nowhere"}};
                game["resources"] = Below(5) ? nlohmann::json::array({resource}) : Value(1);
                games.push_back(Below(8) ? game : nullptr);
            }
            reply[list] = games;
        }
        return reply;
    }

    std::mt19937 random_;
};

using PromotionFuzzTest = promotion_test::PromotionFixture;

TEST_F(PromotionFuzzTest, RandomReplies_NeverCrashTheGame) {
    const char* kPaths[] = {"/game/promote/enable", "/game/promote/active/list", "/game/promote/inactive/list",
                            "/game/resource/list", "/statistic/game/start", "/statistic/resource/show",
                            "/statistic/resource/click"};
    ReplyFuzzer fuzz(20261229);
    LumoraManagers* manager = LumoraManagers::Instance();
    Step();
    for (int round = 0; round < 25; ++round) {
        // Three replies for each of seven paths queue 21 a round. Rounds 4, 9, 14, 19 and 24 send
        // them with status 500, so a failed status also arrives with a body.
        for (const char* path : kPaths)
            for (int i = 0; i < 3; ++i) server.Script(path, {round % 5 == 4 ? 500 : 200, fuzz.Reply()});
        manager->Init(true);
        PumpFor(0.3);
        PromotEventSource source;
        for (const auto& game : manager->promotGames) {
            source.gameInfo = game;
            // The source outlives the inner loop, so its id list grows by one per game: the third
            // game's events carry "r" three times.
            source.resource_ids->push_back("r");
            manager->AddClickEvent(source);
            manager->AddDisplayedEvent(source, true);
            manager->GetPromotBannerInfo(nullptr);
            manager->IsPromotVideoReady();
        }
        manager->GetUnPromotGameInfos(manager->gameObject, [](const PromotGameList*) {}, 0);
        PumpFor(0.2);
    }
    // Waits for the requests still open, so none outlives the test; one that never finished would
    // fail here.
    EXPECT_TRUE(Pump([&] { return engine::HttpClient::Current().InFlight() == 0; }));
    EXPECT_EQ(LumoraManagers::Instance(), manager);
    // Shows that replies really reached the conversion code; without this the test could pass with
    // nothing parsed.
    EXPECT_GT(Logged().Count("JsonTo "), 0);
}

}  // namespace
