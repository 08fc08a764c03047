/*
 * Steps a scene with the component in it to check how it hides objects for a capture, keeps a
 * single instance and remembers its save folder in Prefs. A capture works in two halves:
 * GetScreenShot hides the listed objects at once, and the next Step saves the picture and shows
 * them again, so the assertions sit on both sides of that Step.
 */
#include "tools/screenshot/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/local_clock.h"
#include "engine/core/prefs.h"
#include "tests/support/scene_fixture.h"

namespace {

class ScreenshotComponentTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        engine::LocalClock::SetFixed(std::nullopt);
        SceneFixture::TearDown();
    }
};

TEST_F(ScreenshotComponentTest, HidesTheListForOneFrameAndSavesIt) {
    engine::LocalClock::SetFixed(engine::LocalTime{2026, 3, 3, 15, 7, 9, 0});
    auto* shown = Create("Hud");
    auto* hidden = Create("AlreadyHidden");
    hidden->SetActive(false);
    auto* shot = Create("Tools")->AddComponent<Screenshot>();
    shot->hideObjects = {shown, nullptr, hidden};
    Step();
    EXPECT_EQ(shot->gameObject->Name(), "Screenshot");

    shot->GetScreenShot();
    EXPECT_FALSE(shown->ActiveSelf());
    // States line up with hideObjects by index: a null entry is stored as false, and so is an
    // object already inactive, which therefore stays hidden afterwards.
    EXPECT_EQ(shot->hideObjectStates, (std::vector<bool>{true, false, false}));
    Step();
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
    const std::string name = Screenshot::GetFileName();
    // Month, day and time parts are not zero-padded.
    EXPECT_NE(name.find("2026-3-3-15-7-9"), std::string::npos) << name;
    EXPECT_TRUE(std::filesystem::exists(Screenshot::GetPreFileLocation() + "/" + name + ".png"));
}

TEST_F(ScreenshotComponentTest, ASecondOneGivesWayToTheFirst) {
    auto* first = Create("First")->AddComponent<Screenshot>();
    Step();
    auto* secondObject = Create("Second");
    secondObject->AddComponent<Screenshot>();
    // A Ref turns false once its object is destroyed, where the raw pointer would dangle.
    engine::Ref<engine::GameObject> second = secondObject;
    Step(2);
    EXPECT_EQ(Screenshot::Instance(), first);
    EXPECT_FALSE(second);
}

TEST_F(ScreenshotComponentTest, RemembersTheSaveLocation) {
    EXPECT_EQ(Screenshot::GetPreFileLocation(), DataDir());
    Screenshot::SaveFileLocationHistroy("/tmp/elsewhere");
    EXPECT_EQ(engine::Prefs::GetString(Screenshot::kLocationKey), "/tmp/elsewhere");
    EXPECT_EQ(Screenshot::GetPreFileLocation(), "/tmp/elsewhere");
}

}  // namespace
