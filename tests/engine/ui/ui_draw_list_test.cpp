// What the renderer draws: graphics in canvas and hierarchy order, with screen rects, clipping
// and colours that carry the canvas groups' alpha.
#include "engine/ui/ui_draw_list.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Each test builds a small canvas tree and reads the list straight from CollectUIDrawList, mostly
// without stepping a frame, so changes to the tree have to show at once. Names reduces the items
// to object names in drawing order, where later items cover earlier ones. The remaining tests
// check what an item carries: screen rect, clip rect, visibility, and the alpha multiplied through
// the canvas groups above it.
class UIDrawListTest : public testing_support::UIFixture {
protected:
    static std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
        std::vector<std::string> names;
        for (auto& item : items) names.push_back(item.graphic->Name());
        return names;
    }
};

TEST_F(UIDrawListTest, Order_FollowsCanvasOrderThenHierarchy) {
    // Made first but with the higher sorting order, so its Popup still draws after everything in
    // Main.
    Canvas* top = MakeCanvas("Top", 10);
    Canvas* main = MakeCanvas("Main", 0);
    Image* panel = MakeImage("Panel", main->transform, {}, {300, 300});
    MakeImage("Icon", panel->transform, {}, {50, 50});
    MakeImage("Label", main->transform, {}, {100, 20});
    MakeImage("Popup", top->transform, {}, {200, 200});
    RectTransform* holder = MakeRect("Holder", main->transform, {}, {10, 10});
    // Without overrideSorting a nested canvas draws at its place in the parent's hierarchy, here
    // after Label. Its holder has no graphic and so adds no item.
    auto* nested = holder->gameObject->AddComponent<Canvas>();
    MakeImage("Nested", holder, {}, {10, 10});
    EXPECT_EQ(Names(CollectUIDrawList()), (std::vector<std::string>{"Panel", "Icon", "Label", "Nested", "Popup"}));
    nested->overrideSorting = true;
    // Once overriding, the nested canvas is sorted like one of its own: 20 comes after Top's 10,
    // so Nested moves behind Popup.
    nested->sortingOrder = 20;
    EXPECT_EQ(Names(CollectUIDrawList()), (std::vector<std::string>{"Panel", "Icon", "Label", "Popup", "Nested"}));
    // Icon moves along with its parent. Nested keeps its place, as its own sorting order now
    // decides.
    panel->transform->SetAsLastSibling();
    EXPECT_EQ(Names(CollectUIDrawList()), (std::vector<std::string>{"Label", "Panel", "Icon", "Popup", "Nested"}));
}

TEST_F(UIDrawListTest, Order_CanvasesOfOneSortingOrderFollowTheHierarchyWhereverTheyStand) {
    Canvas* first = MakeCanvas("First", 0);
    MakeImage("A", first->transform, {}, {10, 10});
    GameObject* holder = Create("Holder");  // a plain object, not an interface one
    Canvas* second = MakeCanvas("Second", 0);
    // Second is now one level deeper than First, yet they compare by hierarchy position: First
    // comes before Holder, so A precedes B.
    second->transform->SetParent(holder->transform, false);
    MakeImage("B", second->transform, {}, {10, 10});
    EXPECT_EQ(Names(CollectUIDrawList()), (std::vector<std::string>{"A", "B"}));
    // Moved below the holder after the second canvas, the first now draws after it.
    first->transform->SetParent(holder->transform, false);
    EXPECT_EQ(Names(CollectUIDrawList()), (std::vector<std::string>{"B", "A"}));
    first->transform->SetAsFirstSibling();
    EXPECT_EQ(Names(CollectUIDrawList()), (std::vector<std::string>{"A", "B"}));
    // A canvas put below another one's object joins it; a hidden holder hides both.
    second->transform->SetParent(first->transform, false);
    EXPECT_EQ(Names(CollectUIDrawList()), (std::vector<std::string>{"A", "B"}));
    // Disabling the outer canvas also removes the nested one's graphics, even though that canvas
    // is itself still enabled.
    first->SetEnabled(false);
    EXPECT_TRUE(CollectUIDrawList().empty());
    // Switched back on so that the next empty list can be due to the holder alone.
    first->SetEnabled(true);
    holder->SetActive(false);
    EXPECT_TRUE(CollectUIDrawList().empty());
}

TEST_F(UIDrawListTest, Items_CarryScreenRectClipAndGroupAlpha) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // 1280x720 over 640x360 gives a scale of 2, which doubles the sizes and offsets below.
    scaler->referenceResolution = {640, 360};
    Image* view = MakeImage("View", canvas->transform, {}, {100, 100});
    auto* mask = view->gameObject->AddComponent<Mask>();
    mask->showMaskGraphic = false;
    Image* item = MakeImage("Item", view->transform, {40, 0}, {40, 40});
    item->color = Color(1, 0, 0, 0.8f);
    canvas->gameObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    view->gameObject->AddComponent<CanvasGroup>()->alpha = 0.5f;

    auto items = CollectUIDrawList();
    ASSERT_EQ(items.size(), 2u);
    // A mask graphic that is not shown stays in the list with `visible` off, so code that walks
    // the list has to check the flag. The mask does not clip its own graphic.
    EXPECT_FALSE(items[0].visible);
    EXPECT_FALSE(items[0].clipped);
    EXPECT_TRUE(items[1].visible);
    // The offset of 40 becomes 80, which puts the centre at 720, 360; an 80-pixel square around it
    // starts at 680, 320. It reaches 760, past the clip's right edge at 740, so the rect is
    // reported uncut and clipping is left to clipRect.
    EXPECT_EQ(items[1].screenRect, (Rect{640 + 40, 320, 80, 80}));
    ASSERT_TRUE(items[1].clipped);
    EXPECT_EQ(items[1].clipRect, (Rect{540, 260, 200, 200}));
    // The item's own 0.8 times both groups' 0.5 gives 0.2.
    EXPECT_NEAR(items[1].color.a, 0.8f * 0.25f, 1e-6f);
    EXPECT_FLOAT_EQ(items[1].scaleFactor, 2);
}

TEST_F(UIDrawListTest, CanvasGroup_IgnoringParents_StopsTheirAlpha) {
    Canvas* canvas = MakeCanvas();
    canvas->gameObject->AddComponent<CanvasGroup>()->alpha = 0.2f;
    Image* image = MakeImage("Image", canvas->transform, {}, {10, 10});
    auto* own = image->gameObject->AddComponent<CanvasGroup>();
    own->alpha = 0.5f;
    // Both groups count: 0.2 * 0.5 = 0.1.
    EXPECT_NEAR(image->FinalColor().a, 0.1f, 1e-6f);
    own->ignoreParentGroups = true;
    EXPECT_NEAR(image->FinalColor().a, 0.5f, 1e-6f);
    // A disabled group loses its alpha and its ignoreParentGroups too, so the canvas's 0.2 applies
    // again.
    own->SetEnabled(false);
    EXPECT_NEAR(image->FinalColor().a, 0.2f, 1e-6f);
}

}  // namespace
