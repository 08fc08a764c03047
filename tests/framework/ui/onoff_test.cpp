// The on/off image pair that follows its toggle.
#include "framework/ui/onoff.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "tests/framework/ui/widget_test_support.h"

namespace {

using ONOFFTest = testing_support::SceneFixture;

// Clicks a toggle that starts on and checks that the ONOFF pair beside it enables the matching
// image, with the two images on objects of their own.
TEST_F(ONOFFTest, Images_FollowTheToggleThroughClicks) {
    engine::GameObject* canvas = testing_support::MakeRootCanvas("Canvas", "Parent");
    engine::GameObject* object = Create("Music");
    engine::RectTransform::Ensure(object)->SetParent(canvas->transform, false);
    object->AddComponent<engine::Image>();
    auto* toggle = object->AddComponent<engine::Toggle>();
    auto* pair = object->AddComponent<ONOFF>();
    engine::GameObject* onObject = Create("On");
    engine::GameObject* offObject = Create("Off");
    pair->on = onObject->AddComponent<engine::Image>();
    pair->off = offObject->AddComponent<engine::Image>();
    Step();
    EXPECT_TRUE(pair->on->Enabled());
    EXPECT_FALSE(pair->off->Enabled());
    testing_support::ClickObject(object);
    EXPECT_FALSE(toggle->IsOn());
    // The click flips the toggle at once, but the pair is given a frame to follow, so the images
    // are read after this step.
    Step();
    EXPECT_FALSE(pair->on->Enabled());
    EXPECT_TRUE(pair->off->Enabled());
}

}  // namespace
