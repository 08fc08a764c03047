// The content these screens load by path: wired as the code expects and loaded without complaint.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "framework/ui/message_box.h"
#include "framework/ui/widget_database.h"
#include "progress/freemode_panel_w.h"
#include "progress/rate_us_manager.h"
#include "progress/rateme_level_handler.h"
#include "progress/star_button.h"
#include "progress/star_handler.h"
#include "tests/support/scene_fixture.h"

namespace {

// Loads prefabs and the widget table by the same resource names the code uses and checks the
// references that are set in content rather than in code. A missing link there would otherwise
// show only when the screen is opened. Each test ends by checking the log, so that check covers
// everything loaded before it.
class StateContentTest : public testing_support::SceneFixture {
protected:
    engine::GameObject* Load(const std::string& path) { return engine::Resources::Load<engine::GameObject>(path); }
    // Lines at Info level are allowed; anything more serious that was logged up to this call fails
    // the test, so it belongs after the last load.
    void ExpectNoComplaints() { ExpectNothingLoggedAbove(engine::LogLevel::Info); }
};

TEST_F(StateContentTest, RatePrefabs_AreWired) {
    engine::GameObject* handler = Load(RatemeLevelHandler::kResourceName);
    ASSERT_NE(handler, nullptr);
    EXPECT_NE(handler->GetComponent<RatemeLevelHandler>(), nullptr);

    engine::GameObject* canvas = Load("RateUsCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* rateUs = canvas->GetComponent<RateUsManager>();
    ASSERT_NE(rateUs, nullptr);
    // These references are filled in by the prefab; an empty one compiles and loads but leaves a
    // choice or the fading group without its object.
    EXPECT_TRUE(rateUs->btnYes && rateUs->btnLater && rateUs->btnNever && rateUs->popupCanvasGroup);
    ExpectNoComplaints();
}

TEST_F(StateContentTest, MessageBox_HoldsTheStarPanelWithFiveStarsAndItsChoices) {
    auto* box = Load(MessageBox::kResourceName)->GetComponent<MessageBox>();
    ASSERT_NE(box, nullptr);
    auto* stars = box->starRoot->GetComponent<StarHandler>();
    ASSERT_NE(stars, nullptr);
    ASSERT_TRUE(stars->StarRoot);
    engine::Transform* row = stars->StarRoot->transform;
    // An assertion rather than an expectation, because the loop below asks for children 0 to 4 by
    // index.
    ASSERT_EQ(row->ChildCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_NE(row->GetChild(i)->gameObject->GetComponent<StarButton>(), nullptr) << i;
    for (const char* name : {"NeverButton", "MaybeLaterButton", "CloseButton"}) {
        engine::Transform* control = box->starRoot->transform->Find(name);
        ASSERT_NE(control, nullptr) << name;
        auto* button = control->gameObject->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        // Exactly one binding: with none the button would do nothing, and with two a tap would run
        // two actions.
        EXPECT_EQ(button->onClick.bindings.size(), 1u) << name;
    }
    ExpectNoComplaints();
}

TEST_F(StateContentTest, RewardScreen_HasItsRowAndItsParts) {
    auto* table = engine::Resources::Load<WidgetDatabase>(WidgetDatabase::kResourceName);
    ASSERT_NE(table, nullptr);
    std::string path;
    // The path stays empty if no row carries the id, and with several such rows the last one would
    // win.
    for (const auto& row : table->database)
        if (row.Id == Orbix::Widget::WidgetName::FreemodeRewardPanel) path = row.perfabPath;
    ASSERT_FALSE(path.empty());
    engine::GameObject* prefab = Load(path);
    ASSERT_NE(prefab, nullptr);
    auto* screen = prefab->GetComponent<FreemodePanelW>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->coinNumber, 1000);
    EXPECT_FALSE(screen->anims.empty());
    // The reference is tested before its target text is read, so an empty entry fails the check
    // instead of crashing.
    for (auto& anim : screen->anims) EXPECT_TRUE(anim && anim->targetText);
    EXPECT_TRUE(screen->rewardText && screen->uiAnimation);
    EXPECT_FALSE(screen->uiAnimation->lSprites.empty());
    // Stops the test here when the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(screen->particl.empty());
    EXPECT_TRUE(screen->particl.front());
    ExpectNoComplaints();
}

}  // namespace
