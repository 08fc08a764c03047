// One-shot actions per version: run once, marked before they run, failures logged.
#include "framework/core/app_version_action.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/prefs.h"
#include "tests/support/scene_fixture.h"

namespace {

using AppVersionActionTest = testing_support::SceneFixture;

// The three entries cover a run that succeeds, one that throws and one that is already marked, so
// a single pass shows that a throwing action does not stop the check from reaching its end.
TEST_F(AppVersionActionTest, CheckAndInvoke_RunsEachActionOnceInOrderAndSurvivesAFailure) {
    std::vector<std::string> ran;
    std::vector<AppVersionAction::VersionAction> actions{
        {"1.0", "1", [&] { ran.push_back("first"); }},
        {"1.1", "2", [&] { throw std::runtime_error("disk full"); }},
        {"1.2", "3", [&] { ran.push_back("third"); }},
    };
    // The mark's key is the same text the log lines start with, made of the entry's first two
    // strings: "1.2" and "3" give "VersionAction (1.2:3)".
    engine::Prefs::SetInt("VersionAction (1.2:3)", 1);  // already run once
    AppVersionAction::VersionAction::CheckAndInvoke(actions);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_TRUE(Logged().Contains("VersionAction (1.0:1) begin Invoke Addition Action"));
    EXPECT_TRUE(Logged().Contains("VersionAction (1.0:1) end Invoke Addition Action"));
    EXPECT_TRUE(Logged().Contains("VersionAction (1.1:2) exception Invoke Addition Action : disk full"));
    EXPECT_TRUE(Logged().Contains("VersionAction (1.2:3) Has Been Invoke Addition Action"));
    EXPECT_EQ(Logged().Entries().back().message, "End VersionAction Checker");

    // Clearing matters for the count below: the first pass already logged one such line for 1.2,
    // which would make four instead of three.
    Logged().Clear();
    AppVersionAction::VersionAction::CheckAndInvoke(actions);
    EXPECT_EQ(ran.size(), 1u);  // the failed one is not retried either
    EXPECT_EQ(Logged().Count("Has Been Invoke Addition Action"), 3);
}

// No frame is stepped, so the closing log line can only come from the creation itself.
TEST_F(AppVersionActionTest, Component_ChecksItsListAtCreation) {
    Create("AppVersionAction")->AddComponent<AppVersionAction>();
    EXPECT_TRUE(Logged().Contains("End VersionAction Checker"));
}

}  // namespace
