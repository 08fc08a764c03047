// The promotion manager against the loopback promotion server, headless: the request chain of the
// first frames, its retries, readiness and downloads into the cache (failures logged with their cause
// once), statistics batches (their own entries each), the un-promoted pages and the replacement of installed games.
#include "services/promotion/manager/lumora_managers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "services/promotion/net/promot_cache.h"
#include "services/promotion/net/server_connector.h"
#include "services/promotion/promot_more_games_list.h"
#include "tests/services/promotion/promotion_fixture.h"
#include "tests/support/https_test_server.h"

namespace {

using namespace Lumora;
using promotion_test::IconGame;
using testing_support::PromotTestGame;

// Runs the promotion manager against a local HTTPS server whose replies can be scripted, and
// judges it by the requests that arrive, the log and its own lists. Control passes from the enable
// flag to the start event and the promoted list, then to the first un-promoted page and the
// downloads. Manager() creates the object on first use, so scripts and settings have to be in
// place before it. Pump runs frames until a condition holds, PumpFor for a given time. Statistics,
// replacement of installed games and paging build on the state that StartAndLoad leaves.
class LumoraManagersTest : public promotion_test::PromotionFixture {
protected:
    // The pointer is kept between calls, so a test that builds a new world has to set manager_ to
    // null first, or it would go on using the old object.
    LumoraManagers& Manager() {
        if (!manager_) manager_ = LumoraManagers::Instance();
        return *manager_;
    }
    size_t Requests(const std::string& path) { return server.RequestsTo(path).size(); }
    // The comparison is "at least", because more requests may arrive within one pumped frame.
    bool PumpUntilRequests(const std::string& path, size_t count) {
        return Pump([&] { return Requests(path) >= count; });
    }
    // Starts the manager and waits for the promoted list and the first un-promoted page.
    void StartAndLoad() {
        Manager();
        // The three conditions belong together: the list is loaded before page one is asked for,
        // so waiting for the list alone could return between the two requests.
        ASSERT_TRUE(Pump([&] { return Manager().hasLoadPromotGameList() && !ServerConnector::inActioning() &&
                                      Requests("/game/promote/inactive/list") >= 1; }));
    }
    // Takes the first resource of the game as the one shown. The ids sit behind a pointer, so
    // copies of the source can share one list. A game without resources makes at(0) throw.
    PromotEventSource EventOf(const PromotGame& game) {
        PromotEventSource source;
        source.gameInfo = game;
        source.resource_ids->push_back(game->resources.at(0).resource_id);
        return source;
    }

    LumoraManagers* manager_ = nullptr;
};

TEST_F(LumoraManagersTest, FirstFrames_FlagThenStartAndListTogetherThenPageOne) {
    server.SetPromoted({IconGame("g1", "com.maker.one"), IconGame("g2", "com.maker.two")});
    std::map<std::string, int> startFrames;
    int sink = engine::Log::AddSink([&](const engine::LogEntry& entry) {
        if (entry.message.rfind("Start Connect:", 0) == 0) {
            // "Start Connect:" has 14 characters; the address runs from there to " -> Time:".
            std::string url = entry.message.substr(14, entry.message.find(" -> Time:") - 14);
            startFrames.emplace(url.substr(url.find('/', 8)), engine::Time::frameCount);
        }
    });
    Manager().debugFlag = true;
    Step();
    EXPECT_EQ(startFrames.count("/game/promote/enable"), 1u);
    ASSERT_TRUE(PumpUntilRequests("/game/promote/inactive/list", 1));
    engine::Log::RemoveSink(sink);
    Manager().SetDebug(false);

    auto flag = server.RequestsTo("/game/promote/enable");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].body, R"({"bundle":"com.orbix.missions","platform":"0"})");
    std::string query = flag[0].query;
    size_t sign = query.find("&sign="), key = query.find("&appkey=");
    EXPECT_EQ(query.rfind("timestamp=", 0), 0u);
    // The order of the query is fixed: timestamp, then sign, then appkey.
    EXPECT_TRUE(sign != std::string::npos && key != std::string::npos && sign < key);
    EXPECT_EQ(server.BadSignatures(), 0);
    // After the enabled reply, the start event and the promoted list leave in one frame.
    ASSERT_TRUE(startFrames.count("/statistic/game/start") && startFrames.count("/game/promote/active/list"));
    EXPECT_EQ(startFrames["/statistic/game/start"], startFrames["/game/promote/active/list"]);
    EXPECT_GT(startFrames["/statistic/game/start"], startFrames["/game/promote/enable"]);
    auto start = server.RequestsTo("/statistic/game/start");
    ASSERT_EQ(start.size(), 1u);
    // The whole body is compared as text, so the order of the fields counts too. The device id is
    // read back from Prefs because it is not known in advance.
    EXPECT_EQ(start[0].body, R"({"bundle":"com.orbix.missions","platform":"0","device_id":")" +
                                 engine::Prefs::GetString("LumoraDeviceId") + R"("})");
    EXPECT_EQ(server.RequestsTo("/game/promote/active/list")[0].body,
              R"({"bundle":"com.orbix.missions","platform":"0","resource_type":[]})");
    EXPECT_EQ(server.RequestsTo("/game/promote/inactive/list")[0].body,
              R"({"bundle":"com.orbix.missions","platform":"0","resource_type":["0"],"page":"1"})");
    EXPECT_TRUE(Manager().enablePromot());
    EXPECT_EQ(Manager().promotGamesCount(), 2);
    EXPECT_EQ(engine::GameObject::Find("LumoraManagers"), Manager().gameObject);
}

TEST_F(LumoraManagersTest, FlagCode2001_OneRequestOnly_AndTheListPageFailsAfterItsTimeOut) {
    // This is a valid answer with a refusal code, unlike a 500 or unreadable text, so it is final
    // and not asked for again.
    server.Script("/game/promote/enable", {200, R"({"code":"2001","msg":"game not registered"})"});
    PromotMoreGamesList* page = PromotMoreGamesList::Instance();
    page->InitWithCheckTimeout();
    int failures = 0;
    double failedAt = 0;
    page->ShowAndCheckAfterTimeout(nullptr, [&] {
        ++failures;
        failedAt = engine::Time::realtimeSinceStartup;
    });
    ASSERT_TRUE(Pump([&] { return Logged().Contains("RequestPromotFlagFail:"); }));
    // Pumps up to 9.5 s on the run's clock, however long the flag request took. The next second
    // crosses the 10 s limit, where the failure must be reported exactly once.
    PumpFor(9.5 - engine::Time::realtimeSinceStartup);
    EXPECT_EQ(failures, 0);
    PumpFor(1.0);
    EXPECT_EQ(failures, 1);
    EXPECT_NEAR(failedAt, 10.0, 0.05);
    EXPECT_EQ(Requests("/game/promote/enable"), 1u);
    EXPECT_EQ(Requests("/game/promote/active/list"), 0u);
    EXPECT_FALSE(Logged().Contains("Retry RequestPromotFlagFromServer"));
    EXPECT_FALSE(Manager().enablePromot());
}

TEST_F(LumoraManagersTest, FlagFailures_AreRetriedOnceAtOnce) {
    struct Case {
        const char* name;
        std::vector<testing_support::ScriptedReply> replies;
        size_t flagRequests;
        bool enabled;
    };
    // Scripted replies are used up in order, and after them the server answers normally. In the
    // first case the retry therefore meets a normal reply and switches promotion on; in the other
    // two it meets a second failure, and there is no third request.
    const Case kCases[] = {
        {"500 then success", {{500, "busy"}}, 2, true},
        {"500 twice", {{500, "busy"}, {500, "busy"}}, 2, false},
        {"not json then 500", {{200, "<html/>"}, {500, "busy"}}, 2, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh world, so the fixture is taken down and set up by hand inside
        // the loop. The old manager goes with its world, hence the null pointer.
        TearDown();
        SetUp();
        manager_ = nullptr;
        server.Http().ClearRequests();
        for (const auto& reply : c.replies) server.Script("/game/promote/enable", reply);
        Manager();
        ASSERT_TRUE(Pump([&] { return Requests("/game/promote/enable") >= c.flagRequests && !ServerConnector::inActioning(); }));
        // The extra half second gives an unwanted third request time to show up.
        PumpFor(0.5);
        EXPECT_EQ(Requests("/game/promote/enable"), c.flagRequests);
        EXPECT_EQ(Manager().enablePromot(), c.enabled);
        EXPECT_EQ(Logged().Count("Retry RequestPromotFlagFromServer"), 1);
    }
}

TEST_F(LumoraManagersTest, FlagOff_StartEventStillSent_ListRefused) {
    server.SetPromoteEnabled(false);
    Manager();
    // The refusal is made by the manager itself: it is logged, but no list request reaches the
    // server and no retry follows. The start event does not depend on the flag.
    ASSERT_TRUE(Pump([&] { return Logged().Contains("RequestPromotListFail:Has Disable Promot"); }));
    ASSERT_TRUE(PumpUntilRequests("/statistic/game/start", 1));
    PumpFor(0.3);
    EXPECT_EQ(Requests("/game/promote/active/list"), 0u);
    EXPECT_FALSE(Logged().Contains("Retry RequestPromotListFromServer"));
    EXPECT_FALSE(Manager().IsPromotBannerReady());
}

TEST_F(LumoraManagersTest, NoServerSet_NothingIsRequestedAndPromotionStaysOff) {
    // The address is emptied before the manager exists, so that its first frames already find no
    // server.
    engine::Settings::Set("promotion.baseUrl", "");
    Manager();
    Step(30);
    EXPECT_EQ(server.Http().RequestCount(), 0u);
    EXPECT_FALSE(Manager().enablePromot());
    EXPECT_FALSE(Manager().IsPromotBannerReady());
    EXPECT_TRUE(Logged().Contains("no promotion server is set"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() + "/cachePromot"));
}

TEST_F(LumoraManagersTest, Icon_LandsInTheCacheAndTheBannerIsReady_NoSecondDownloadAfterARestart) {
    PromotTestGame game = IconGame("g1", "com.maker.one");
    server.SetPromoted({game});
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Manager().IsPromotBannerReady(); }));
    // The cached file is named "0_" plus the resource id, here "icong1", and the server offers it
    // under the same name.
    std::string file = DataDir() + "/cachePromot/0_icong1.png";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Requests("/files/0_icong1.png"), 1u);
    PromotGame shown = Manager().GetPromotBannerInfo(nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->game_id, "g1");
    auto loader = Manager().GetResourceLoader(false, shown->GetResource(PromotResourceType::Icon, false));
    ASSERT_NE(loader, nullptr);
    EXPECT_NE(loader->GetSprite(), nullptr);

    // The next run finds the file in the cache and downloads nothing.
    MakeWorld(testing_support::SourceDir() + "/content");
    manager_ = nullptr;
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Manager().IsPromotBannerReady(); }));
    // The server has kept its request log across the new world, so a total of 1 means that the
    // second run added nothing.
    EXPECT_EQ(Requests("/files/0_icong1.png"), 1u);
}

TEST_F(LumoraManagersTest, WrongMd5_IsLoggedAndLeavesNoFile) {
    PromotTestGame game = IconGame("g1", "com.maker.one");
    // A digest of 32 times "e" does not fit the served bytes, so the download itself succeeds and
    // the check after it fails.
    game.resources[0].md5 = std::string(32, 'e');
    server.SetPromoted({game});
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Logged().Contains("FileMD5:" + std::string(32, 'e')); }));
    PumpFor(1);
    EXPECT_TRUE(Logged().Contains("Error Data File MD5"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() + "/cachePromot/0_icong1.png"));
    EXPECT_FALSE(Manager().IsPromotBannerReady());
    // Readiness is asked every frame; the bad file is not fetched again before the retry delay.
    size_t downloads = Requests("/files/0_icong1.png");
    for (int i = 0; i < 120; ++i) {
        Manager().IsPromotBannerReady();
        Step();
    }
    EXPECT_EQ(Requests("/files/0_icong1.png"), downloads);
}

TEST_F(LumoraManagersTest, CachedFileWithAWrongDigest_IsDeletedAndFetchedAgain) {
    PromotTestGame game = IconGame("g1", "com.maker.one");
    server.SetPromoted({game});
    // The file is planted before the manager starts, so it is found as if an earlier run had left
    // it.
    std::filesystem::create_directories(DataDir() + "/cachePromot");
    std::ofstream(DataDir() + "/cachePromot/0_icong1.png") << "stale";
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Logged().Contains("Deleted the cached file 0_icong1.png"); }));
    // The deletion counts as a failure of the loader, so the new download has to wait for the
    // retry delay first.
    PumpFor(Manager().failReconnectDelay + 0.5);
    ASSERT_TRUE(Pump([&] { return Manager().IsPromotBannerReady(); }));
    EXPECT_EQ(Requests("/files/0_icong1.png"), 1u);
    // The size shows that the served bytes have replaced the 5 bytes of "stale".
    EXPECT_EQ(std::filesystem::file_size(DataDir() + "/cachePromot/0_icong1.png"), game.resources[0].bytes.size());
}

TEST_F(LumoraManagersTest, UnsafeResourceNames_AreRefusedWithALine) {
    PromotTestGame game = IconGame("g1", "com.maker.one");
    // The id becomes part of a file name, and "0_../../escape.png" would lead out of the cache
    // folder. It is refused before a request is made, as the last check shows.
    game.resources[0].id = "../../escape";
    server.SetPromoted({game});
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Logged().Contains("is not a plain name"); }));
    EXPECT_FALSE(Manager().IsPromotBannerReady());
    EXPECT_EQ(server.Http().RequestsTo("/files/0_../../escape.png").size(), 0u);
}

TEST_F(LumoraManagersTest, SixDownloads_FiveRunAndTheSixthWaits) {
    std::vector<PromotTestGame> games;
    for (int i = 0; i < 6; ++i) games.push_back(IconGame("g" + std::to_string(i), "com.maker." + std::to_string(i)));
    server.SetPromoted(games);
    // Without interstitial preloading, the six icons are the only downloads that compete for the
    // places.
    Manager().preLoadPromotInterstitialResourceCount = 0;
    ASSERT_TRUE(Pump([&] { return Manager().promotGames.size() == 6; }));
    EXPECT_EQ(Manager().inRequestingInfoLoaderList.size(), 5u);
    ASSERT_EQ(Manager().waitingInfoLoaderList.size(), 1u);
    // Five loaders are under way; the sixth is parked in the waiting list and starts once a place
    // is free.
    EXPECT_EQ(Manager().waitingInfoLoaderList[0]->state, PromotResourceInfoLoaderState::DelayInRequesting);
    ASSERT_TRUE(Pump([&] { return Requests("/files/0_icong5.png") == 1 && Manager().inRequestingInfoLoaderList.empty(); }));
    // The ready list grows at the next refresh, ten seconds of real time on.
    PumpFor(10.5);
    EXPECT_EQ(Manager().promotBannerResourceReadyGames.size(), 6u);
}

TEST_F(LumoraManagersTest, Impressions_LeaveInOneBatchNoSoonerThanAMinute_AFailedBatchGoesWithTheNext) {
    server.SetPromoted({IconGame("g1", "com.maker.one"), IconGame("g2", "com.maker.two")});
    StartAndLoad();
    PromotEventSource first = EventOf(Manager().promotGames[0]);
    PromotEventSource second = EventOf(Manager().promotGames[1]);
    Manager().AddDisplayedEvent(first);
    Manager().AddDisplayedEvent(second, true);  // before 60 s: nothing leaves
    PumpFor(1);
    EXPECT_EQ(Requests("/statistic/resource/show"), 0u);
    // Brings the clock to 60.1 s, just past the first minute. The two events queued earlier are
    // still there and leave together with the next one.
    PumpFor(60 - engine::Time::realtimeSinceStartup + 0.1);
    Manager().AddDisplayedEvent(first, true);
    ASSERT_TRUE(PumpUntilRequests("/statistic/resource/show", 1));
    std::string device = engine::Prefs::GetString("LumoraDeviceId");
    // The batch keeps the order of queuing and does not merge repeats, so g1 appears twice.
    EXPECT_EQ(server.RequestsTo("/statistic/resource/show")[0].body,
              R"({"device_id":")" + device + R"(","info":[{"game_id":"g1","resource_ids":["icong1"]},)" +
                  R"({"game_id":"g2","resource_ids":["icong2"]},{"game_id":"g1","resource_ids":["icong1"]}]})");

    server.Script("/statistic/resource/click", {500, "down"});
    // The display batch has only just left, yet this click is sent at once: the two kinds of event
    // keep separate waiting times.
    Manager().AddClickEvent(second);
    ASSERT_TRUE(Pump([&] { return Logged().Contains("SendClickEventFail:www.Error:500"); }));
    // The failed entry is back in the queue, not lost.
    EXPECT_EQ(Manager().currentClickEventIds.size(), 1u);
    Manager().AddClickEvent(first);  // within the minute: waits with the returned one
    PumpFor(0.5);
    EXPECT_EQ(Requests("/statistic/resource/click"), 1u);
    PumpFor(60);
    Manager().AddClickEvent(first);
    ASSERT_TRUE(PumpUntilRequests("/statistic/resource/click", 2));
    // The returned g2 comes first, followed by the click that waited and the one that set off the
    // batch.
    EXPECT_EQ(server.RequestsTo("/statistic/resource/click")[1].body,
              R"({"device_id":")" + device + R"(","info":[{"game_id":"g2","resource_ids":["icong2"]},)" +
                  R"({"game_id":"g1","resource_ids":["icong1"]},{"game_id":"g1","resource_ids":["icong1"]}]})");
    ASSERT_TRUE(Pump([&] { return Manager().inSendingClickEventIds.empty(); }));
    EXPECT_TRUE(Manager().currentClickEventIds.empty());
}

TEST_F(LumoraManagersTest, Impressions_KeepTheIdsTheCellShowedWhenQueued) {
    server.SetPromoted({IconGame("g1", "com.maker.one"), IconGame("g2", "com.maker.two")});
    StartAndLoad();
    PumpFor(60 - engine::Time::realtimeSinceStartup + 0.1);
    // A waiting time of 1000 s holds the batch back, so that the cell's list can change while its
    // event is queued.
    Manager().minSendEventOffsetTime = 1000;  // the batch waits
    PromotEventSource cell = EventOf(Manager().promotGames[0]);
    Manager().AddDisplayedEvent(cell, true);
    // The cell refills its list for the next game before the batch leaves.
    *cell.resource_ids = {"icong2"};
    Manager().minSendEventOffsetTime = 0;
    Manager().AddDisplayedEvent(EventOf(Manager().promotGames[1]), true);
    ASSERT_TRUE(PumpUntilRequests("/statistic/resource/show", 1));
    EXPECT_NE(server.RequestsTo("/statistic/resource/show")[0].body.find(
                  R"({"game_id":"g1","resource_ids":["icong1"]},{"game_id":"g2","resource_ids":["icong2"]})"),
              std::string::npos)
        << server.RequestsTo("/statistic/resource/show")[0].body;
}

TEST_F(LumoraManagersTest, OverlappingBatches_EachSendAndSettleTheirOwnEntries) {
    server.SetPromoted({IconGame("g1", "com.maker.one"), IconGame("g2", "com.maker.two")});
    StartAndLoad();
    Manager().minSendEventOffsetTime = 0;
    // The answer to the first batch is held for 1.5 s, long enough for the second batch to leave
    // while the first is still open.
    server.Script("/statistic/resource/click", {200, R"({"code":"0000","msg":"late"})", 1.5});
    Manager().AddClickEvent(EventOf(Manager().promotGames[0]));  // batch 1: its answer is held
    ASSERT_TRUE(PumpUntilRequests("/statistic/resource/click", 1));
    Manager().AddClickEvent(EventOf(Manager().promotGames[1]));  // batch 2 leaves meanwhile
    ASSERT_TRUE(PumpUntilRequests("/statistic/resource/click", 2));
    auto bodies = server.RequestsTo("/statistic/resource/click");
    // The second body holds g2 alone. Sending g1 again while its batch is unanswered would count
    // that click twice.
    EXPECT_NE(bodies[1].body.find(R"("info":[{"game_id":"g2","resource_ids":["icong2"]}])"), std::string::npos) << bodies[1].body;
    // Each answer settles the entries of its own batch, so the list of events under way becomes
    // empty once both have come in.
    ASSERT_TRUE(Pump([&] { return Manager().inSendingClickEventIds.empty(); }));
    EXPECT_TRUE(Manager().currentClickEventIds.empty());
    EXPECT_FALSE(Logged().Contains("SendClickEventFail"));
}

TEST_F(LumoraManagersTest, FailedDownloads_LogTheirCauseOnce) {
    // Another server with a certificate of its own: the game's CA file does not vouch for it.
    testing_support::HttpsTestServer stranger([](const httplib::Request&, httplib::Response&) {});
    // The limit is lowered so that the 10000 bytes of the fourth game exceed it without a large
    // file.
    engine::Settings::Set("promotion.maxDownloadBytes", 4096);
    struct Case {
        PromotTestGame game;
        std::string cause;
    };
    std::vector<Case> cases = {{IconGame("g1", "com.maker.one"), "Protocol \"http\" not supported"},
                               {IconGame("g2", "com.maker.two"), "SSL certificate problem"},
                               {IconGame("g3", "com.maker.three"), "403 Forbidden"},
                               {IconGame("g4", "com.maker.four"), "reply larger than 4096 bytes"}};
    // The port is right but the scheme is plain http, so the download fails on the protocol before
    // the server sees a request for the file.
    cases[0].game.resources[0].url = "http://127.0.0.1:" + std::to_string(server.Http().Port()) + "/files/0_icong1.png";
    cases[1].game.resources[0].url = stranger.BaseUrl() + "/files/0_icong2.png";
    // Five refusals are prepared so that the retries below do not run out of them and suddenly
    // succeed.
    for (int i = 0; i < 5; ++i) server.Script("/files/0_icong3.png", {403, "no"});
    cases[3].game.resources[0].bytes = std::string(10000, 'x');
    std::vector<PromotTestGame> games;
    for (const Case& c : cases) games.push_back(c.game);
    server.SetPromoted(games);
    StartAndLoad();
    // Every file is asked for again after the retry delay, a few times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A retry needs both steps: the delay has to pass, and then readiness has to be asked for.
        PumpFor(Manager().failReconnectDelay + 0.5);
        Manager().IsPromotBannerReady();
    }
    PumpFor(1);
    EXPECT_GE(Requests("/files/0_icong3.png"), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game.id);
        const std::string resource = "(icon" + c.game.id + ",Icon,";
        // The file was tried several times, but its cause may stand in the log once; otherwise a
        // permanent failure would fill the log.
        EXPECT_EQ(Logged().Count("Download of " + resource), 1);
        EXPECT_EQ(Logged().Count(c.cause), 1);
        EXPECT_LE(Logged().Count("Error Data File MD5" + resource), 1);
    }
}

TEST_F(LumoraManagersTest, EventWithoutResourceIds_IsLoggedAndNotQueued) {
    server.SetPromoted({IconGame("g1", "com.maker.one")});
    StartAndLoad();
    PromotEventSource empty;
    // The game is set but the id list stays empty, so there is nothing to report for it, even
    // though the event asks to be sent.
    empty.gameInfo = Manager().promotGames[0];
    Manager().AddDisplayedEvent(empty, true);
    EXPECT_TRUE(Logged().Contains("Game g1 -> Null Promot Event Resource Ids of Game g1, "));
    EXPECT_TRUE(Manager().currentDisplayedEventIds.empty());
}

TEST_F(LumoraManagersTest, InstalledPromotedGames_AreReplacedFromTheFirstPage) {
    engine::Settings::Set("promotion.installedGames", nlohmann::json::array({"com.a", "com.b", "com.u2"}));
    server.SetPromoted({IconGame("a", "com.a"), IconGame("b", "com.b"), IconGame("c", "com.c")});
    server.SetUnPromotedPages({{IconGame("u1", "com.u1"), IconGame("u2", "com.u2"), IconGame("u3", "com.u3")}});
    Manager();
    ASSERT_TRUE(Pump([&] { return Manager().promotGames.size() == 3 && Manager().promotGames_Installed.empty(); }));
    std::vector<std::string> ids;
    for (const auto& game : Manager().promotGames) ids.push_back(game->game_id);
    // Of a, b and c, the installed a and b drop out and c stays. Page one offers u1, u2 and u3; u2
    // is installed too, so u1 and u3 fill the two gaps at the end.
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "u1", "u3"}));
    // Resources are asked for just the two chosen games, not for the whole page.
    EXPECT_EQ(server.RequestsTo("/game/resource/list")[0].body,
              R"({"game_ids":[{"game_id":"u1","resource_type":[]},{"game_id":"u3","resource_type":[]}]})");
    EXPECT_TRUE(Manager().promotGames_Addition.empty());
    EXPECT_TRUE(Manager().unPromotGames.empty());
    EXPECT_TRUE(Logged().Contains("Replace Promot Success :a, Game a,"));
}

TEST_F(LumoraManagersTest, FailedReplacementRequest_ReturnsTheChosenGamesToTheFront) {
    engine::Settings::Set("promotion.installedGames", nlohmann::json::array({"com.a", "com.b"}));
    server.SetPromoted({IconGame("a", "com.a"), IconGame("b", "com.b"), IconGame("c", "com.c")});
    server.SetUnPromotedPages({{IconGame("u1", "com.u1"), IconGame("u2", "com.u2"), IconGame("u3", "com.u3")}});
    // The request for the resources of the chosen games fails, after they have already been taken
    // out of the un-promoted list.
    server.Script("/game/resource/list", {500, "down"});
    Manager();
    ASSERT_TRUE(Pump([&] { return Logged().Contains("RequestAdditionResourceFail:"); }));
    std::vector<std::string> ids;
    for (const auto& game : Manager().unPromotGames) ids.push_back(game->game_id);
    // u1 and u2 were chosen and go back in front of u3, so the original order is restored and they
    // are first in line next time.
    EXPECT_EQ(ids, (std::vector<std::string>{"u1", "u2", "u3"}));
    EXPECT_EQ(Manager().promotGames_Installed.size(), 2u);
    EXPECT_TRUE(Manager().promotGames_Addition.empty());
}

TEST_F(LumoraManagersTest, UnPromotedRequests_AreServedPageByPageUntilTheEnd) {
    server.SetPromoted({IconGame("g1", "com.maker.one")});
    server.SetUnPromotedPages({{IconGame("u1", "com.u1"), IconGame("u2", "com.u2")}, {IconGame("u3", "com.u3")}});
    StartAndLoad();
    auto* viewObject = Create("List");
    std::vector<std::vector<std::string>> calls;
    auto record = [&](const PromotGameList* games) {
        std::vector<std::string> ids;
        // A null list means the end has been reached; it is recorded as "<end>" to tell it from an
        // empty list.
        if (!games) ids.push_back("<end>");
        else
            for (const auto& g : *games) ids.push_back(g->game_id);
        calls.push_back(ids);
    };
    auto first = Manager().GetUnPromotGameInfos(viewObject, record, 0);
    // Page one is already loaded, so the callback runs inside the call and no frame is needed.
    EXPECT_TRUE(first->isDone());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"u1", "u2"}));
    // Two games are known, so index 2 asks for the part after them and a request is needed. Page
    // two brings u3, and the page after it is empty, which gives the end call.
    auto next = Manager().GetUnPromotGameInfos(viewObject, record, 2);
    ASSERT_TRUE(Pump([&] { return next->isDone(); }));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1], (std::vector<std::string>{"u3"}));
    EXPECT_EQ(calls[2], (std::vector<std::string>{"<end>"}));
    EXPECT_TRUE(Manager().HasReachUnPromotListEnd());
    // The three requests are page one from the start-up, page two with u3, and the empty page that
    // marks the end.
    EXPECT_EQ(Requests("/game/promote/inactive/list"), 3u);

    bool promotedServed = false;
    auto promoted = Manager().GetPromotGameInfos(viewObject, [&](const PromotGameList* games) {
        promotedServed = games && games->size() == 1;
    });
    EXPECT_TRUE(promoted->isDone());
    EXPECT_TRUE(promotedServed);
}

TEST_F(LumoraManagersTest, EmptyFirstPage_EndsTheListWithAnEmptyResult) {
    server.SetPromoted({IconGame("g1", "com.maker.one")});
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Manager().HasReachUnPromotListEnd(); }));
    // No page ever held a game, so the page size stays unknown, marked by -1.
    EXPECT_EQ(Manager().unPromotGamesPageElementCount, -1);
    int calls = 0;
    bool ended = false;
    Manager().GetUnPromotGameInfos(Create("List"), [&](const PromotGameList* games) {
        ++calls;
        ended = ended || !games;
    }, 0);
    // The callback still runs twice, so a list view gets its result and the end mark even when
    // there is nothing to show.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(ended);
}

TEST_F(LumoraManagersTest, ExpiredAddresses_ReinitialiseAFewTimesAtMost) {
    PromotTestGame game = IconGame("g1", "com.maker.one");
    game.resources[0].expired = true;
    server.SetPromoted({game});
    Manager();
    int resets = static_cast<int>(engine::Settings::GetInt("promotion.maxExpiredAddressResets"));
    ASSERT_TRUE(Pump([&] { return Logged().Contains("not again"); }));
    PumpFor(1);
    // The list is requested once normally and once more for each permitted reset. The flag is
    // asked for a single time, so a reset starts again at the list. Without the limit, addresses
    // that always come back expired would cause endless requests.
    EXPECT_EQ(Requests("/game/promote/active/list"), static_cast<size_t>(1 + resets));
    EXPECT_EQ(Requests("/game/promote/enable"), 1u);
}

TEST_F(LumoraManagersTest, SceneChange_TakesOutGamesInstalledMeanwhile) {
    server.SetPromoted({IconGame("g1", "com.maker.one"), IconGame("g2", "com.maker.two")});
    StartAndLoad();
    // The game counts as installed only after the list was loaded, so the check at load time could
    // not have removed it; the scene change has to.
    engine::Settings::Set("promotion.installedGames", nlohmann::json::array({"com.maker.two"}));
    LoadScene("Garage");
    Step();
    ASSERT_EQ(Manager().promotGames.size(), 1u);
    EXPECT_EQ(Manager().promotGames[0]->game_id, "g1");
    EXPECT_EQ(Manager().nowLoadScene, "Garage");
    EXPECT_TRUE(Logged().Contains("CheckAndRemoveInstallGames : Remove Count :1"));
}

}  // namespace
