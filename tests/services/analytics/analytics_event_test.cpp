// Analytics events: names built from words and normalised, counters under the very text, the
// JSON lines the service appends in the data folder, the events of the first seconds held back,
// and the service's start-up with its per-install user id.
#include "services/analytics/analytics_event.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <fstream>
#include <string>

#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "engine/device/analytics_service.h"
#include "services/analytics/analytics_singleton.h"
#include "tests/support/scene_fixture.h"

namespace {

// Checks analytics from the call to the written line: names are joined, counted and normalised,
// and each event that leaves becomes one JSON line in a file. The fixture sets the settle time to
// zero, so most tests can read an event back right after logging it. Lines and SentEvents read
// that file from the start on each call, and so return the events of the whole test in order of
// writing. The counters are separate state, kept in Prefs under the text before normalisation. The
// last tests cover the holding back of early events and the start-up of AnalyticsSingleton.
class AnalyticsEventTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Settings::Set("analytics.settleSeconds", 0);
    }
    std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(engine::AnalyticsService::FilePath());
        for (std::string line; std::getline(in, line);) {
            // With exceptions switched off, a broken line gives a discarded value. It fails the
            // test but is left out, so the remaining lines can still be looked at.
            auto json = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(json.is_discarded()) << line;
            if (!json.is_discarded()) lines.push_back(json);
        }
        return lines;
    }
    std::vector<std::string> SentEvents() {
        std::vector<std::string> events;
        for (const auto& line : Lines()) events.push_back(line["event"].get<std::string>());
        return events;
    }
};

TEST_F(AnalyticsEventTest, LogEventCount_RaisesTheCounterUnderTheTextAndSendsTheCount) {
    for (int i = 0; i < 3; ++i) AnalyticsEvent::LogEventCount("Garage display times {0}");
    // The key still holds the blanks and the "{0}", while the sent name has underscores and the
    // number. Changing the key's form would start the saved counts again from zero.
    EXPECT_EQ(engine::Prefs::GetInt("Garage display times {0}"), 3);
    AnalyticsEvent::LogEventCount("rating open");  // no placeholder: a blank and the count
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"Garage_display_times_1", "Garage_display_times_2",
                                                      "Garage_display_times_3", "rating_open_1"}));
    EXPECT_EQ(engine::AnalyticsService::FilePath(), DataDir() + "/analytics.jsonl");
}

TEST_F(AnalyticsEventTest, LogEventCount_SavedCounterAtTheTopOfTheRangeStaysThereInsteadOfWrapping) {
    // A counter saved near the top of the int range (hand-edited or very old store) keeps its
    // highest value; the next count never turns negative.
    struct Case {
        int saved;
        int after;
    };
    // Counting stops at the upper end: INT_MAX - 1 goes up to INT_MAX and then stays there. The
    // lower end is not special, so INT_MIN simply becomes INT_MIN + 1.
    for (Case c : {Case{INT_MAX - 1, INT_MAX}, Case{INT_MAX, INT_MAX}, Case{INT_MIN, INT_MIN + 1}}) {
        engine::Prefs::SetInt("app start times {0}", c.saved);
        AnalyticsEvent::LogEventCount("app start times {0}");
        EXPECT_EQ(engine::Prefs::GetInt("app start times {0}"), c.after) << c.saved;
        // The file still holds the lines of the earlier cases, so the newest one is taken.
        EXPECT_EQ(SentEvents().back(), "app_start_times_" + std::to_string(c.after)) << c.saved;
    }
}

TEST_F(AnalyticsEventTest, EmptyNames_DoNothing) {
    AnalyticsEvent::LogEventCount("");
    // An empty first part drops the whole event; joining it anyway would count under "_tap times
    // {0}", which is checked below.
    AnalyticsEvent::LogEventCount("", "tap times {0}");
    EXPECT_TRUE(SentEvents().empty());
    EXPECT_FALSE(engine::Prefs::HasKey(""));
    EXPECT_FALSE(engine::Prefs::HasKey("_tap times {0}"));
}

TEST_F(AnalyticsEventTest, TwoPartForm_JoinsKeyAndTypeWithAnUnderscore) {
    AnalyticsEvent::LogEventCount("Cover", "interstitial popup times {0}");
    AnalyticsEvent::LogEventCount("car3", "buy times {0}");
    // The joined text is the key, "Cover" + "_" + "interstitial popup times {0}", so the same type
    // has a separate count for "car3" or "Cover".
    EXPECT_EQ(engine::Prefs::GetInt("Cover_interstitial popup times {0}"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("car3_buy times {0}"), 1);
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"Cover_interstitial_popup_times_1", "car3_buy_times_1"}));
}

TEST_F(AnalyticsEventTest, CountedName_ReplacesEveryPlaceholder) {
    EXPECT_EQ(AnalyticsEvent::CountedName("{0} of {0}", 12), "12 of 12");
    EXPECT_EQ(AnalyticsEvent::CountedName("plain", 3), "plain 3");
}

TEST_F(AnalyticsEventTest, EventFamilies_JoinTheirWordsSkippingEmptyOnes) {
    AnalyticsEvent::LogUnlockItemClickEvent("Car", "", "ByCoins");
    AnalyticsEvent::LogUnlockItemSuccessEvent("Scene", "scene2", "ByWatch Ad");
    // The list form must give the same name as the click call above: the empty third word leaves
    // no double underscore.
    AnalyticsEvent::LogEventName(std::vector<std::string>{"Unlock", "Car", "", "ByCoins", "Clicked"});
    AnalyticsEvent::LogItemShowEvent("HouseAdBanner", "menu");
    AnalyticsEvent::LogItemClickEvent("HouseAdNewsPanel");
    // The two game mode names are built differently: "GameModeMode3" runs together here, while the
    // success event puts an underscore between the words. Reports rely on the exact text, so both
    // forms are pinned.
    AnalyticsEvent::LogUnlockGameModeShowMenu("Mode3", "ByCoins");
    AnalyticsEvent::LogUnlockGameModeSuccess("Mode3", "ByCoins");
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"Unlock_Car_ByCoins_Clicked", "Unlock_Scene_scene2_ByWatch_Ad_Success",
                                                      "Unlock_Car_ByCoins_Clicked", "HouseAdBanner_menu_Show",
                                                      "HouseAdNewsPanel_Clicked", "GameModeMode3_ByCoins_Show_Menu",
                                                      "Unlock_GameMode_Mode3_ByCoins_Success"}));
    EXPECT_FALSE(engine::Prefs::HasKey("Unlock Car ByCoins Clicked"));  // not counted
}

TEST_F(AnalyticsEventTest, InfoBuilder_LeavesNoStrayBlanks) {
    // A blank follows each word that is kept, including the last, and the empty words add none.
    EXPECT_EQ(AnalyticsEvent::InfoBuilder({"", "Unlock", "", "Car", ""}), "Unlock Car ");  // trimmed when sent
    EXPECT_EQ(AnalyticsEvent::InfoBuilder({}), "");
    EXPECT_EQ(AnalyticsEvent::GetFullAnalyticsKeyName("Garage", "car2"), "Garage car2");
}

TEST_F(AnalyticsEventTest, Names_AreTrimmedUnderscoredAndStartWithALetter) {
    struct Case {
        const char* given;
        const char* sent;  // nullptr: nothing sent
        const char* logged;
    };
    // The steps run in order: "  3 stars " is trimmed to "3 stars", becomes "3_stars", and gets
    // "Event_" in front because it starts with a digit. An underscore is no letter either, so
    // "_hidden" ends up with two. Tabs are trimmed at the ends but kept inside a name.
    const Case kCases[] = {
        {"  3 stars ", "Event_3_stars", "Event Name Start with letter, change from 3_stars to Event_3_stars"},
        {"_hidden", "Event__hidden", "Event Name Start with letter"},
        {"\t\n ", nullptr, "Error Empty Event Name. "},
        {"a\tb c", "a\tb_c", nullptr},
    };
    std::vector<std::string> expected;
    for (const Case& c : kCases) {
        AnalyticsEvent::LogEventName(std::string(c.given));
        if (c.sent) expected.push_back(c.sent);
        if (c.logged) {
            EXPECT_TRUE(Logged().Contains(c.logged)) << c.given;
        }
    }
    EXPECT_EQ(SentEvents(), expected);
}

TEST_F(AnalyticsEventTest, OneParameter_TravelsWithTheEvent) {
    AnalyticsEvent::LogEventHit("level done", "level", 7);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "level_done");
    // The comparison is with a number, so a value written as the text "7" would fail.
    EXPECT_EQ(lines[0]["parameters"]["level"], 7);
}

TEST_F(AnalyticsEventTest, CheckLogEvent_RunsOnlyWhenSwitchedOn) {
    int runs = 0;
    AnalyticsEvent::CheckLogEvent(true, [&] { ++runs; });
    AnalyticsEvent::CheckLogEvent(false, [&] { ++runs; });
    auto* item = Create("Item")->AddComponent<AnalyticsEvent>();
    // The component is passed with its switch still at the default, which is on, so this run
    // counts.
    AnalyticsEvent::CheckLogEvent(item, [&] { ++runs; });
    item->sendAnalyticsEvnet = false;
    AnalyticsEvent::CheckLogEvent(item, [&] { ++runs; });
    item->LogAnalyticsEvent("silenced");
    // A null component counts as switched off. The two runs therefore come from the plain true and
    // from the item before its switch was cleared.
    AnalyticsEvent::CheckLogEvent(static_cast<AnalyticsEvent*>(nullptr), [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(SentEvents().empty());
}

TEST_F(AnalyticsEventTest, NoDataFolder_DropsTheEventWithALogLine) {
    // Closing the store takes away the data folder, so there is nowhere to write the line; the
    // event is lost, but the call returns normally.
    engine::Prefs::Close();
    AnalyticsEvent::LogEventCount("exit page display times {0}");
    EXPECT_TRUE(Logged().Contains("Analytics event dropped"));
}

TEST_F(AnalyticsEventTest, EarlyEvents_AreHeldUntilTheServiceHasSettled) {
    engine::Settings::Set("analytics.settleSeconds", 10);
    StepSeconds(2);
    AnalyticsEvent::LogEventName(std::string("early one"));
    EXPECT_TRUE(Logged().Contains("s action bacause too early whill cause crash"));
    // The test has not asked for the service object; logging the event brought it up.
    EXPECT_NE(engine::GameObject::Find("AnalyticsSingleton"), nullptr);
    // 2 s and 8.5 s make 10.5 s, just before the event is due, and the next second takes the clock
    // to 11.5 s.
    StepSeconds(8.5);
    EXPECT_TRUE(SentEvents().empty());  // due at 11 s
    StepSeconds(1);
    EXPECT_EQ(SentEvents(), std::vector<std::string>{"early_one"});
    AnalyticsEvent::LogEventName(std::string("late one"));  // after the settle time: at once
    EXPECT_EQ(SentEvents().size(), 2u);
}

TEST_F(AnalyticsEventTest, StartUp_SetsAPerInstallUserIdUnlessTheSettingNamesOne) {
    AnalyticsSingleton* analytics = AnalyticsSingleton::Sington();
    EXPECT_EQ(AnalyticsSingleton::Sington(), analytics);
    Step();
    EXPECT_TRUE(analytics->hasInitialize());
    EXPECT_EQ(analytics->dependencyStatus, engine::AnalyticsService::DependencyStatus::Available);
    const std::string id = AnalyticsSingleton::UserId();
    EXPECT_EQ(id.size(), 16u);
    EXPECT_NE(id, "uber_user_510");
    EXPECT_EQ(AnalyticsSingleton::UserId(), id);  // kept for the install
    AnalyticsEvent::LogEventName(std::string("with user"));
    // The id reaches the written line, so events of one install can be put together.
    EXPECT_EQ(Lines().at(0)["userId"], id);
    // The setting is looked up on each call and outranks the id that was saved before.
    engine::Settings::Set("analytics.userId", "tester-7");
    EXPECT_EQ(AnalyticsSingleton::UserId(), "tester-7");
}

TEST_F(AnalyticsEventTest, StartUp_WithoutAFolder_LeavesTheServiceUnstarted) {
    // The store is closed before the first call of Sington(), so the start-up itself meets the
    // missing folder.
    engine::Prefs::Close();
    AnalyticsSingleton* analytics = AnalyticsSingleton::Sington();
    Step();
    EXPECT_FALSE(analytics->hasInitialize());
    EXPECT_TRUE(Logged().Contains("Could not resolve all analytics dependencies: UnavailableMissing"));
}

}  // namespace
