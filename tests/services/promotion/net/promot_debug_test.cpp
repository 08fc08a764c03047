// The promotion logger: the switch silences only the informational Log lines.
#include "services/promotion/net/promot_debug.h"

#include <gtest/gtest.h>

#include "tests/support/scene_fixture.h"

namespace {

using PromotDebugTest = testing_support::SceneFixture;

// Sends one line through each of the three calls with the switch off, then another through Log
// with it on.
TEST_F(PromotDebugTest, SwitchOff_SilencesLogOnly_EveryLineCarriesTheTime) {
    Lumora::PromotDebug::SetDebug(false);
    StepSeconds(1.5, 0.5);
    Lumora::PromotDebug::Log("quiet");
    Lumora::PromotDebug::PrintMessage("info");
    Lumora::PromotDebug::LogError("error");
    EXPECT_FALSE(Logged().Contains("quiet"));
    // Stops the test if the count is wrong, because the lines below index entries 0 and 1.
    ASSERT_EQ(Logged().Entries().size(), 2u);
    EXPECT_EQ(Logged().Entries()[0].message, "info -> Time:1.5");
    EXPECT_EQ(Logged().Entries()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(Logged().Entries()[1].message, "error -> Time:1.5");
    Lumora::PromotDebug::SetDebug(true);
    Lumora::PromotDebug::Log("loud");
    EXPECT_TRUE(Logged().Contains("loud -> Time:1.5"));
    // The switch is set through a static call, so it is not left on for later tests.
    Lumora::PromotDebug::SetDebug(false);
}

}  // namespace
