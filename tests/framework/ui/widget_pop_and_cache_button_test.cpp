// Clearing the stack into the run-wide cache and restoring it.
#include "framework/ui/widget_pop_and_cache_button.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/ui/widget_test_support.h"

using namespace Orbix::Widget;

namespace {

using WidgetPopAndCacheButtonTest = testing_support::WidgetStackFixture;

// Bottom to top: MainMenu; TopBar over it keeping it interactable; Setting (pooled) drawn beneath
// its siblings, leaving TopBar not interactable.
void BuildThreeScreens(WidgetManager& manager) {
    manager.Push(WidgetName::MainMenu);
    // The Setting call differs from this one only in its third and fourth flags, which are
    // swapped. Between them they decide whether the screen below stays interactable and where the
    // new screen sits among its siblings, so a change to either breaks the checks made after a
    // restore.
    manager.Push(WidgetName::TopBar, true, true, true, false, true);
    manager.Push(WidgetName::Setting, true, true, false, true, true);
}

TEST_F(WidgetPopAndCacheButtonTest, CacheAndRestore_BringBackTheSameStack) {
    BuildThreeScreens(*manager);
    StepSeconds(0.6, 0.05);
    WidgetPopAndCacheButton::CacheWidgets();
    // No frame is stepped between caching and this check, so the stack has to be empty as soon as
    // the call returns.
    EXPECT_EQ(manager->nowStackSize(), 0);
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 3);
    // The cache runs from bottom to top, while GetWidget counts from the top. MainMenu is
    // therefore cacheWidgets[0] here and GetWidget(2) after the restore.
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets[0].id, WidgetName::MainMenu) << "bottom screen first";
    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));
    StepSeconds(0.6, 0.05);

    WidgetPopAndCacheButton::PushCacheWidgets();
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
    ASSERT_EQ(manager->nowStackSize(), 3);
    EXPECT_EQ(manager->GetWidget(0)->Id(), WidgetName::Setting);
    EXPECT_EQ(manager->GetWidget(1)->Id(), WidgetName::TopBar);
    EXPECT_EQ(manager->GetWidget(2)->Id(), WidgetName::MainMenu);
    EXPECT_EQ(manager->GetWidget(0)->transform->GetSiblingIndex(), 0) << "first-sibling placement as before";
    // These flags are read before any frame is stepped, so the restore itself must set them rather
    // than an animation that ends later.
    EXPECT_FALSE(Interactable(manager->GetWidget(1)));
    EXPECT_TRUE(Interactable(manager->GetWidget(2)));
    StepSeconds(0.6, 0.05);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(manager->GetWidget(i))) << i;
}

TEST_F(WidgetPopAndCacheButtonTest, Restore_OverOtherScreensPushesTheCacheOnTop) {
    BuildThreeScreens(*manager);
    WidgetPopAndCacheButton::CacheWidgets();
    manager->Push(WidgetName::SaveSetting);
    EXPECT_FALSE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) << "the stack is not empty";
    // The answer is false although four screens are on the stack right after it. The result tells
    // whether the stack was empty, not whether the cache was restored.
    EXPECT_FALSE(WidgetPopAndCacheButton::CheckPushCacheWidgets(true));
    ASSERT_EQ(manager->nowStackSize(), 4);
    EXPECT_EQ(manager->GetWidget(0)->Id(), WidgetName::Setting);
    // Index 3 is the bottom of the stack. SaveSetting was pushed first and the three cached
    // screens went over it.
    EXPECT_EQ(manager->GetWidget(3)->Id(), WidgetName::SaveSetting);
}

TEST_F(WidgetPopAndCacheButtonTest, ButtonClicks_AlternateBetweenCachingAndRestoring) {
    engine::GameObject* object = Create("CacheButton");
    auto* rect = engine::RectTransform::Ensure(object);
    rect->SetParent(canvas->transform, false);
    rect->SetAnchoredPosition({500, 300});
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    object->AddComponent<WidgetPopAndCacheButton>();
    Step();
    manager->Push(WidgetName::MainMenu);
    Click(object);
    EXPECT_EQ(manager->nowStackSize(), 0);
    // The same button now meets an empty stack and one cached screen, so this click restores
    // instead of caching.
    Click(object);
    EXPECT_EQ(manager->nowStackSize(), 1);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
}

TEST_F(WidgetPopAndCacheButtonTest, CachingAgain_LogsAndPutsTheNewScreensInFront) {
    manager->Push(WidgetName::MainMenu);
    WidgetPopAndCacheButton::CacheWidgets();
    manager->Push(WidgetName::TopBar);
    WidgetPopAndCacheButton::CacheWidgets();
    // The message does not mean a refusal: the second call still empties the stack into the cache,
    // which then holds both screens.
    EXPECT_TRUE(Logged().Contains("Already Cache widgets before, Please push it before cache widgets again"));
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 2);
    // Index 0 is the bottom end of the cache, so TopBar now lies before MainMenu although it was
    // pushed later.
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets[0].id, WidgetName::TopBar);
}

}  // namespace
