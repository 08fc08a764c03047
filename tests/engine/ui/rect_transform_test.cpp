// Rect placement against the parent rect: anchors, pivot, stretch, offsets, and content "rect".
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Checks where a RectTransform lies on the screen, in pixels from the bottom left corner with y
// upwards. The fixture centres a panel on the canvas, and many tests hang a child on it, write its
// fields and read ScreenRect at once. No test runs a frame in between, so placement has to be up
// to date whenever it is read. Other tests go the opposite way, from a moved transform back to
// anchoredPosition, or bring in canvas scaling and a loaded scene.
void ExpectRect(Rect actual, Rect expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

class RectTransformTest : public testing_support::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
        // A 400x200 panel in the middle of the 1280x720 screen: (440, 260) to (840, 460).
        panel = MakeRect("Panel", canvas->transform, {0, 0}, {400, 200});
    }
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(RectTransformTest, ScreenRect_FollowsAnchorsPivotAndStretch) {
    struct Case {
        const char* label;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // The size is the anchor span times the parent size plus sizeDelta, and the pivot lands on the
    // anchor point plus anchoredPosition. For the inset with a corner pivot: 400 - 20 = 380 by 200
    // - 40 = 160; the pivot is the upper left corner at (440 + 10, 460 - 20) = (450, 440), so the
    // lower edge is at 440 - 160 = 280.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {450, 280, 100, 50}},
        {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {730, 390, 100, 50}},
        {"top left pivot", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}, {445, 405, 50, 50}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {440, 260, 400, 200}},
        {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {450, 280, 380, 160}},
        {"stretch inset, corner pivot", {0, 0}, {1, 1}, {0, 1}, {10, -20}, {-20, -40}, {450, 280, 380, 160}},
        {"horizontal stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {10, 0}, {-40, 30}, {470, 345, 360, 30}},
        {"partial anchors", {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {540, 260, 200, 200}},
    };
    // One child serves all cases, which works because each case writes all five placement fields.
    RectTransform* child = MakeRect("Child", panel, {}, {});
    for (const Case& c : cases) {
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->anchoredPosition = c.anchoredPosition;
        child->sizeDelta = c.sizeDelta;
        ExpectRect(child->ScreenRect(), c.expected, c.label);
        EXPECT_NEAR(child->GetRect().width, c.expected.width, 1e-3f) << c.label;
    }
}

TEST_F(RectTransformTest, Offsets_SetTheCornersWhateverThePivot) {
    RectTransform* child = MakeRect("Child", panel, {}, {});
    for (Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0, 1}, Vector2{1, 0}}) {
        child->anchorMin = {0, 0};
        child->anchorMax = {1, 1};
        // The pivot is set before the offsets, since the same corners need a different
        // anchoredPosition for each pivot; changing it afterwards would shift the rect.
        child->pivot = pivot;
        child->SetOffsetMin({10, 20});
        child->SetOffsetMax({-30, -40});
        // The corners are (440 + 10, 260 + 20) and (840 - 30, 460 - 40), which gives 360x140 for
        // every pivot.
        ExpectRect(child->ScreenRect(), {450, 280, 360, 140}, "pivot " + std::to_string(pivot.x));
        EXPECT_EQ(child->OffsetMin(), (Vector2{10, 20}));
        EXPECT_EQ(child->OffsetMax(), (Vector2{-30, -40}));
    }
}

TEST_F(RectTransformTest, Children_FollowTheirParentsSizeAtOnce) {
    RectTransform* child = MakeRect("Child", panel, {}, {});
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 1};
    child->sizeDelta = {0, 0};
    // The panel grows around its centre (640, 360), so its left edge goes to 640 - 300 = 340, and
    // the stretched child covers it exactly.
    panel->sizeDelta = {600, 100};
    ExpectRect(child->ScreenRect(), {340, 310, 600, 100}, "resized parent");
    panel->anchoredPosition = {100, 50};
    ExpectRect(child->ScreenRect(), {440, 360, 600, 100}, "moved parent");
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchors_KeepsAnchors) {
    RectTransform* child = MakeRect("Child", panel, {}, {});
    child->anchorMin = {0, 0};
    child->anchorMax = {0.5f, 1};
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_FLOAT_EQ(child->GetRect().width, 300);
    EXPECT_FLOAT_EQ(child->GetRect().height, 50);
    // The anchors span half of the panel's 400, so a width of 300 needs 300 - 200 = 100 more.
    // Vertically they span all 200, so a height of 50 needs 50 - 200 = -150.
    EXPECT_FLOAT_EQ(child->sizeDelta.x, 100);
    EXPECT_FLOAT_EQ(child->sizeDelta.y, -150);
    EXPECT_EQ(child->anchorMax, (Vector2{0.5f, 1}));
}

TEST_F(RectTransformTest, SetInsetAndSizeFromParentEdge_PlacesAgainstTheEdge) {
    RectTransform* child = MakeRect("Child", panel, {}, {});
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 80);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 40);
    // The right edge is at 840 - 10 = 830 and the upper one at 460 - 5 = 455; less the size of
    // 80x40 that is (750, 415). The second call must leave the horizontal placement of the first
    // alone.
    ExpectRect(child->ScreenRect(), {750, 415, 80, 40}, "top right edge");
}

TEST_F(RectTransformTest, MovingTheTransform_ShiftsAnchoredPosition) {
    RectTransform* child = MakeRect("Child", panel, {20, 0}, {100, 50});
    // Brings the local position in line with the anchored fields, because the next line adds to
    // it.
    child->SyncPlacement();
    child->SetLocalPosition(child->LocalPosition() + Vector3{15, -5, 0});
    ExpectRect(child->ScreenRect(), {625, 330, 100, 50}, "moved");
    // The move of (15, -5) is added to the old (20, 0), so a later placement keeps it instead of
    // putting the child back.
    EXPECT_EQ(child->anchoredPosition, (Vector2{35, -5}));
    child->SetPosition({640, 360, 0});
    ExpectRect(child->ScreenRect(), {590, 335, 100, 50}, "placed in world space");
    // The target is the panel's centre, where the child's anchors are, so nothing is left over.
    EXPECT_EQ(child->anchoredPosition, (Vector2{0, 0}));
}

TEST_F(RectTransformTest, WorldCorners_GoClockwiseFromBottomLeftAndFollowScale) {
    RectTransform* child = MakeRect("Child", panel, {0, 0}, {100, 50});
    // Scaling works around the centred pivot: 100x50 becomes 200x100 about (640, 360), from 540 to
    // 740 and from 310 to 410.
    child->SetLocalScale({2, 2, 1});
    auto corners = child->GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector3{540, 310, 0}));
    EXPECT_EQ(corners[1], (Vector3{540, 410, 0}));
    EXPECT_EQ(corners[2], (Vector3{740, 410, 0}));
    EXPECT_EQ(corners[3], (Vector3{740, 310, 0}));
    // This point lies outside the unscaled rect, which ends at 690, so the hit test has to take
    // the scale into account.
    EXPECT_TRUE(child->ContainsScreenPoint({735, 405}));
    EXPECT_FALSE(child->ContainsScreenPoint({745, 405}));
}

TEST_F(RectTransformTest, RootCanvas_CoversTheScreenInScaledUnits) {
    auto* scaler = canvas->gameObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Screen and reference have the same shape, so width and height both give a scale of 2, and of
    // 3 after the resize.
    scaler->referenceResolution = {640, 360};
    auto* rect = canvas->GetRectTransform();
    // GetRect answers in canvas units, ScreenRect in pixels; the two differ once the scale is not
    // 1.
    EXPECT_FLOAT_EQ(rect->GetRect().width, 640);
    ExpectRect(rect->ScreenRect(), {0, 0, 1280, 720}, "canvas");
    ExpectRect(panel->ScreenRect(), {240, 160, 800, 400}, "panel at scale 2");
    Screen::SetSize(1920, 1080);
    ExpectRect(rect->ScreenRect(), {0, 0, 1920, 1080}, "canvas after resize");
    ExpectRect(panel->ScreenRect(), {360, 240, 1200, 600}, "panel after resize");
}

TEST_F(RectTransformTest, ContentRect_SetsFieldsWithOffsetsResolvedAfterThePivot) {
    // From here on the test works in a world with its own content folder; the canvas and panel
    // from SetUp are not used.
    MakeWorld(testing_support::SourceDir() + "/tests/engine/ui/content");
    LoadScene("Rects");
    auto* stretched = dynamic_cast<RectTransform*>(GameObject::Find("Canvas/Stretched")->transform);
    auto* corner = dynamic_cast<RectTransform*>(GameObject::Find("Canvas/Corner")->transform);
    // The casts give null if an object has only a plain Transform, and the test stops here before
    // using them.
    ASSERT_NE(stretched, nullptr);
    ASSERT_NE(corner, nullptr);
    ExpectRect(stretched->ScreenRect(), {20, 40, 1200, 600}, "stretched");
    ExpectRect(corner->ScreenRect(), {1170, 660, 100, 50}, "corner");
    // The pivot is off centre, so offsets turned into a position before it was set would have put
    // the rect elsewhere.
    EXPECT_EQ(stretched->pivot, (Vector2{0, 1}));
}

}  // namespace
