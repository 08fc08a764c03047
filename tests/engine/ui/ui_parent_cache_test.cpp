// What user-interface objects find above themselves (root canvas, canvas groups) is cached; the
// cache follows re-parenting and canvases or groups added and removed.
#include "engine/ui/ui_parent_cache.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Tests read a value that depends on the objects above, change the hierarchy, and read it again.
// The first read matters, because it gives the cache an answer that would be stale after the
// change. Screen widths reveal which canvas is the root, as ScaledCanvas gives each one its own
// scale, while CanvasGroup::StateAt and the button's IsInteractable reveal which groups are found.
class UIParentCacheTest : public testing_support::UIFixture {
protected:
    Canvas* ScaledCanvas(const std::string& name, float scale) {
        Canvas* canvas = MakeCanvas(name);
        auto* scaler = canvas->gameObject->AddComponent<CanvasScaler>();
        scaler->scaleFactor = scale;
        return canvas;
    }
};

TEST_F(UIParentCacheTest, Reparenting_FollowsTheNewCanvasScale) {
    Canvas* single = ScaledCanvas("Single", 1);
    Canvas* twice = ScaledCanvas("Twice", 2);
    RectTransform* box = MakeRect("Box", single->transform, {}, {100, 50});
    // The box is 100 wide in canvas units, so its screen width is 100 times the root canvas's
    // scale: 100 under Single and 200 under Twice.
    EXPECT_FLOAT_EQ(box->ScreenRect().width, 100);
    box->SetParent(twice->transform, false);
    EXPECT_FLOAT_EQ(box->ScreenRect().width, 200);
    // Moving back must not bring up the answer kept from Twice.
    box->SetParent(single->transform, false);
    EXPECT_FLOAT_EQ(box->ScreenRect().width, 100);
}

TEST_F(UIParentCacheTest, CanvasAddedOrRemovedAbove_ChangesWhichCanvasIsRoot) {
    Canvas* outer = ScaledCanvas("Outer", 2);
    RectTransform* holder = MakeRect("Holder", outer->transform, {}, {300, 300});
    RectTransform* box = MakeRect("Box", holder, {}, {100, 50});
    EXPECT_FLOAT_EQ(box->ScreenRect().width, 200);
    // Added between the box and Outer. As long as Outer is above it, the new canvas is not a root
    // and Outer's scale still holds.
    auto* nested = holder->gameObject->AddComponent<Canvas>();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), outer);
    holder->SetParent(nullptr, false);
    EXPECT_TRUE(nested->IsRootCanvas());
    EXPECT_FLOAT_EQ(box->ScreenRect().width, 100);  // the nested canvas is a root canvas now, unscaled
    // Destroyed while the holder is detached, so for a moment the box has no canvas above it. Back
    // under Outer it must find that one: 100 * 2 = 200.
    DestroyImmediate(nested);
    holder->SetParent(outer->transform, false);
    EXPECT_FLOAT_EQ(box->ScreenRect().width, 200);
}

TEST_F(UIParentCacheTest, GroupsAbove_FollowReparentingAndNewGroups) {
    Canvas* canvas = MakeCanvas();
    RectTransform* open = MakeRect("Open", canvas->transform, {}, {400, 400});
    RectTransform* locked = MakeRect("Locked", canvas->transform, {}, {400, 400});
    // One group with interactable off blocks the buttons below it, whatever their own setting.
    locked->gameObject->AddComponent<CanvasGroup>()->interactable = false;
    auto* button = MakeRect("Button", open, {}, {100, 40})->gameObject->AddComponent<Button>();
    Step();
    EXPECT_TRUE(button->IsInteractable());
    button->transform->SetParent(locked, false);
    EXPECT_FALSE(button->IsInteractable());
    button->transform->SetParent(open, false);
    EXPECT_TRUE(button->IsInteractable());
    // Added above a button whose groups have already been looked up, so the new component itself
    // has to refresh the cache, without any move in the hierarchy.
    auto* fade = open->gameObject->AddComponent<CanvasGroup>();
    fade->alpha = 0.25f;
    EXPECT_FLOAT_EQ(CanvasGroup::StateAt(button->transform).alpha, 0.25f);
    fade->alpha = 0.5f;  // values are read live
    EXPECT_FLOAT_EQ(CanvasGroup::StateAt(button->transform).alpha, 0.5f);
    // Removal must refresh it as well, or the lookup would go on using a destroyed group. With no
    // group left above, alpha is 1.
    DestroyImmediate(fade);
    EXPECT_FLOAT_EQ(CanvasGroup::StateAt(button->transform).alpha, 1);
}

TEST_F(UIParentCacheTest, GroupIgnoringParents_StopsTheWalkAtItsLevel) {
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = MakeRect("Outer", canvas->transform, {}, {400, 400});
    auto* outerGroup = outer->gameObject->AddComponent<CanvasGroup>();
    outerGroup->alpha = 0.5f;
    outerGroup->interactable = false;
    RectTransform* inner = MakeRect("Inner", outer, {}, {200, 200});
    auto* innerGroup = inner->gameObject->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    RectTransform* leaf = MakeRect("Leaf", inner, {}, {50, 50});
    // Alphas multiply, 0.5 * 0.5 = 0.25, while a single group that is not interactable is enough
    // to block the leaf.
    EXPECT_FLOAT_EQ(CanvasGroup::StateAt(leaf).alpha, 0.25f);
    EXPECT_FALSE(CanvasGroup::StateAt(leaf).interactable);
    // The inner group still counts itself, but nothing above it does: alpha is its own 0.5, and
    // the outer lock no longer reaches the leaf.
    innerGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::StateAt(leaf).alpha, 0.5f);
    EXPECT_TRUE(CanvasGroup::StateAt(leaf).interactable);
    innerGroup->SetEnabled(false);  // a disabled group neither counts nor stops the walk
    EXPECT_FLOAT_EQ(CanvasGroup::StateAt(leaf).alpha, 0.5f);
    // Alpha is 0.5 before and after the inner group is disabled, first from the inner group and
    // now from the outer one. The interactable flag is what tells the two apart.
    EXPECT_FALSE(CanvasGroup::StateAt(leaf).interactable);
}

}  // namespace
