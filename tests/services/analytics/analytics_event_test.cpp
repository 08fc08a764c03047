// Counted analytics events: the preference counter under the very text, the event name built
// from it, and the JSON lines the sink appends in the data folder.
#include "services/analytics/analytics_event.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <fstream>
#include <string>

#include "engine/core/prefs.h"
#include "services/analytics/analytics_sink.h"
#include "tests/support/scene_fixture.h"

namespace {

class AnalyticsEventTest : public testing_support::SceneFixture {
protected:
    std::vector<std::string> SentEvents() {
        std::vector<std::string> events;
        std::ifstream in(AnalyticsSink::FilePath());
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(json.is_discarded()) << line;
            if (!json.is_discarded()) events.push_back(json["event"].get<std::string>());
        }
        return events;
    }
};

TEST_F(AnalyticsEventTest, LogEventCount_RaisesTheCounterUnderTheTextAndSendsTheCount) {
    AnalyticsEvent::LogEventCount("splashscreen display times {0}");
    AnalyticsEvent::LogEventCount("splashscreen display times {0}");
    EXPECT_EQ(engine::Prefs::GetInt("splashscreen display times {0}"), 2);
    AnalyticsEvent::LogEventCount("level start");  // no placeholder: a blank and the count
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"splashscreen display times 1", "splashscreen display times 2",
                                                      "level start 1"}));
    EXPECT_EQ(AnalyticsSink::FilePath(), DataDir() + "/analytics.jsonl");
}

TEST_F(AnalyticsEventTest, LogEventCount_SavedCounterAtTheTopOfTheRangeStaysThereInsteadOfWrapping) {
    // A counter saved near the top of the int range (hand-edited or very old store) keeps its
    // highest value; the next count never turns negative.
    struct Case {
        int saved;
        int after;
    };
    for (Case c : {Case{INT_MAX - 1, INT_MAX}, Case{INT_MAX, INT_MAX}, Case{INT_MIN, INT_MIN + 1}}) {
        engine::Prefs::SetInt("app start times {0}", c.saved);
        AnalyticsEvent::LogEventCount("app start times {0}");
        EXPECT_EQ(engine::Prefs::GetInt("app start times {0}"), c.after) << c.saved;
        EXPECT_EQ(SentEvents().back(), "app start times " + std::to_string(c.after)) << c.saved;
    }
}

TEST_F(AnalyticsEventTest, EmptyNames_DoNothing) {
    AnalyticsEvent::LogEventCount("");
    AnalyticsEvent::LogEventCount("", "tap times {0}");
    EXPECT_TRUE(SentEvents().empty());
    EXPECT_FALSE(engine::Prefs::HasKey(""));
    EXPECT_FALSE(engine::Prefs::HasKey("_tap times {0}"));
}

TEST_F(AnalyticsEventTest, TwoPartForm_JoinsKeyAndTypeWithAnUnderscore) {
    AnalyticsEvent::LogEventCount("car3", "buy times {0}");
    EXPECT_EQ(engine::Prefs::GetInt("car3_buy times {0}"), 1);
    EXPECT_EQ(SentEvents(), std::vector<std::string>{"car3_buy times 1"});
}

TEST_F(AnalyticsEventTest, CountedName_ReplacesEveryPlaceholder) {
    EXPECT_EQ(AnalyticsEvent::CountedName("{0} of {0}", 12), "12 of 12");
    EXPECT_EQ(AnalyticsEvent::CountedName("plain", 3), "plain 3");
}

TEST_F(AnalyticsEventTest, UnlockEvents_JoinTheirWordsSkippingEmptyOnes) {
    AnalyticsEvent::LogUnlockItemClickEvent("Car", "", "ByCoins");
    AnalyticsEvent::LogUnlockItemSuccessEvent("Scene", "scene2", "ByWatch Ad");
    AnalyticsEvent::LogUnlockItemClickEvent("", "", "");
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"Unlock Car ByCoins Clicked", "Unlock Scene scene2 ByWatch Ad Success",
                                                      "Unlock Clicked"}));
    EXPECT_FALSE(engine::Prefs::HasKey("Unlock Car ByCoins Clicked"));  // not counted
}

TEST_F(AnalyticsEventTest, JoinWords_LeavesNoStrayBlanks) {
    EXPECT_EQ(AnalyticsEvent::JoinWords({"", "Unlock", "", "Car", ""}), "Unlock Car");
    EXPECT_EQ(AnalyticsEvent::JoinWords({}), "");
    AnalyticsEvent::LogEventName("");
    EXPECT_TRUE(Logged().Contains("Error Empty Event Name."));
    EXPECT_TRUE(SentEvents().empty());
}

TEST_F(AnalyticsEventTest, NoDataFolder_DropsTheEventWithALogLine) {
    engine::Prefs::Close();
    AnalyticsEvent::LogEventCount("exit page display times {0}");
    EXPECT_TRUE(Logged().Contains("Analytics event dropped"));
}

}  // namespace
