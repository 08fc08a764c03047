// Transform and layout tools: anchors collapsed onto the pivot, grids of children, adjusting and
// grounding transforms, and references re-bound to the same paths inside an object.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/mesh_filter.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/root_canvas.h"
#include "tests/support/scene_fixture.h"
#include "tools/layout/anchor_local_position.h"
#include "tools/layout/grid_set_position.h"
#include "tools/layout/pivot_bottom_offset.h"
#include "tools/layout/rect_layout_info_viewer.h"
#include "tools/layout/search_local_transform.h"
#include "tools/layout/transform_adjust.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Checks each axis on its own, so a failure shows which coordinate is off.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class LayoutToolsTest : public testing_support::SceneFixture {
protected:
    // A rectangle in a parent panel of the given width (height 400), anchored at the middle.
    RectTransform* RectIn(float parentWidth, Vector2 anchoredPosition) {
        auto* canvas = testing_support::MakeRootCanvas("Canvas", "Untagged");
        auto* panel = RectTransform::Ensure(Create("Panel"));
        panel->SetParent(canvas->transform, false);
        // The size matters for the anchor numbers in the first test: with a width of 800 and a
        // height of 400, an offset of 100 is an eighth of the width or a quarter of the height.
        panel->sizeDelta = {parentWidth, 400};
        auto* rect = RectTransform::Ensure(Create("Box"));
        // Passing false keeps the box's local values instead of its world place. Size and position
        // are set afterwards, so they are read relative to the panel.
        rect->SetParent(panel, false);
        rect->sizeDelta = {120, 60};
        rect->anchoredPosition = anchoredPosition;
        return rect;
    }
};

TEST_F(LayoutToolsTest, AnchorsCollapseOntoThePivotWithoutMovingOrResizing) {
    RectTransform* rect = RectIn(800, {100, 0});
    auto* viewer = rect->gameObject->AddComponent<RectLayoutInfoViewer>();
    // Called by hand so that the viewer takes the rectangle on its own object as its target; a
    // viewer without this call has none and logs an error, as the next test shows.
    viewer->Reset();
    Step();
    // The box's pivot is 100 right of the middle of an 800 wide panel: (400 + 100) / 800 = 0.625.
    // Vertically it is at the middle, hence 0.5.
    EXPECT_NEAR(viewer->valueInfo.inParentAnchor.x, 0.625f, 1e-5f);
    EXPECT_NEAR(viewer->valueInfo.inParentAnchor.y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(viewer->valueInfo.rectSize.x, 120);
    const Vector3 before = rect->Position();

    viewer->SetHorizontalToParentAnchor();
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 0.625f);
    EXPECT_FLOAT_EQ(rect->anchorMax.x, 0.625f);
    // The anchored position is measured from the anchor to the pivot, so it becomes 0 once the
    // anchor lies on the pivot.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 0.5f) << "the other axis stays";
    EXPECT_NEAR(rect->GetRect().width, 120, 1e-3f);
    ExpectNear(rect->Position(), before, "place on screen");

    // Moves the box 100 below the middle of the 400 high panel, so the vertical anchor must end at
    // (200 - 100) / 400 = 0.25.
    rect->anchoredPosition = {0, -100};
    Step();
    viewer->SetAllAnchorToParentAnchor();
    EXPECT_NEAR(rect->anchorMin.y, 0.25f, 1e-5f);
    EXPECT_NEAR(rect->GetRect().height, 60, 1e-3f);
}

TEST_F(LayoutToolsTest, InParentAnchorWithoutARectangleParentOrWithAnEmptyParent) {
    auto* loose = RectTransform::Ensure(Create("Loose"));
    EXPECT_EQ(RectLayoutInfoViewer::CaculateInParentAnchor(loose), Vector2(0.5f, 0.5f));
    // With a parent size of 0 there is nothing to divide by, and the result is the finite 0.5. The
    // next line is the ordinary case: 100 / 800 = 0.125.
    EXPECT_FLOAT_EQ(RectLayoutInfoViewer::CaculateAnchorPosition(100, 0, 0, 1, 0.5f), 0.5f);
    EXPECT_NEAR(RectLayoutInfoViewer::CaculateAnchorPosition(100, 800, 0, 0, 0), 0.125f, 1e-6f);

    auto* viewer = Create("Viewer")->AddComponent<RectLayoutInfoViewer>();
    viewer->SetVerticalToParentAnchor();
    EXPECT_EQ(Logged().Count("SetToParentAnchorByAxis Null targetRect value"), 1);
    // The count rises by one, from 1 to 2: setting both axes without a target reports the problem
    // once and not once per axis.
    viewer->SetAllAnchorToParentAnchor();
    EXPECT_EQ(Logged().Count("SetToParentAnchorByAxis Null targetRect value"), 2);
}

TEST_F(LayoutToolsTest, GridPlacesChildrenByColumnRowAndLayerAndFollowsChanges) {
    auto* root = Create("Grid");
    // 27 children are two more than a layer of five columns and five rows holds, so the last two
    // land on the second layer.
    for (int i = 0; i < 27; ++i) Create("Child" + std::to_string(i))->transform->SetParent(root->transform);
    auto* grid = root->AddComponent<GridSetPosition>();
    grid->Reset();
    grid->startPosition = {1, 2, 3};
    grid->offset = {10, 4, 10};
    // The grid reports that sorting is due even while it is switched off; the step after this must
    // still leave the children alone.
    EXPECT_TRUE(grid->CheckNeedSortPosition());
    Step();
    EXPECT_EQ(root->transform->GetChild(7)->LocalPosition(), Vector3(0, 0, 0)) << "off until switched on";

    grid->executeInEditModeFlag = true;
    Step();
    // Index 7 is column 2, row 1, layer 0: x = 1 + 2 * 10, y = 2, z = 3 + 1 * 10. Index 26 is one
    // past a full layer of 25: column 1, row 0, layer 1, so y = 2 + 4.
    EXPECT_EQ(root->transform->GetChild(7)->LocalPosition(), Vector3(21, 2, 13));
    EXPECT_EQ(root->transform->GetChild(26)->LocalPosition(), Vector3(11, 6, 3)) << "second layer";
    EXPECT_FALSE(grid->CheckNeedSortPosition());

    // Taking out the first child lowers the index of those behind it by one. The former child 7 is
    // now child 6 and belongs in column 1, row 1.
    root->transform->GetChild(0)->gameObject->transform->SetParent(nullptr);
    EXPECT_TRUE(grid->CheckNeedSortPosition());
    Step();
    EXPECT_EQ(root->transform->GetChild(6)->LocalPosition(), Vector3(11, 2, 13)) << "moved up one place";
}

TEST_F(LayoutToolsTest, GridWithoutColumnsOrRowsArrangesNothingAndLogsOnce) {
    auto* root = Create("Grid");
    auto* child = Create("Child");
    child->transform->SetParent(root->transform);
    // A place the grid would not choose, so that an untouched child can be told from an arranged
    // one.
    child->transform->SetLocalPosition({5, 5, 5});
    auto* grid = root->AddComponent<GridSetPosition>();
    grid->Reset();
    grid->executeInEditModeFlag = true;
    grid->columnCount = 0;
    // Three frames with the same unusable setting must give one message, so the log is not flooded
    // frame after frame.
    Step(3);
    EXPECT_EQ(child->transform->LocalPosition(), Vector3(5, 5, 5));
    EXPECT_EQ(Logged().Count("needs at least one column and one row"), 1);
    // The columns are valid now but the rows are negative. This different unusable setting is
    // reported anew, which brings the total to 2.
    grid->columnCount = 2;
    grid->rowCount = -1;
    Step();
    EXPECT_EQ(Logged().Count("needs at least one column and one row"), 2);
    grid->rowCount = 1;
    Step();
    EXPECT_EQ(child->transform->LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(LayoutToolsTest, AnchorLocalPositionKeepsChildrenInTheWorld) {
    auto* parent = Create("Parent");
    parent->transform->SetLocalPosition({2, 4, 6});
    auto* child = Create("Child");
    child->transform->SetParent(parent->transform);
    child->transform->SetPosition({3, 3, 3});
    auto* anchor = parent->AddComponent<AnchorLocalPosition>();
    anchor->Reset();
    // Reset takes the object's present local position as the target that the anchor values are
    // later applied to.
    EXPECT_EQ(anchor->targetPosition, Vector3(2, 4, 6));
    anchor->anchorValue = {0.5f, 0, 1};
    anchor->SetToAnchorPositionWithoutChangeChildren();
    // Each coordinate is the target times its anchor value: 2 * 0.5 = 1, 4 * 0 = 0 and 6 * 1 = 6.
    EXPECT_EQ(parent->transform->LocalPosition(), Vector3(1, 0, 6));
    // The parent has moved, so the child's local position has to change from (1, -1, -3) to (2, 3,
    // -3) for it to stay where it was in the world.
    ExpectNear(child->transform->Position(), {3, 3, 3}, "child stays");
}

TEST_F(LayoutToolsTest, TransformAdjustBySpaceAndCalculation) {
    auto* object = Create("Turned");
    auto* parent = Create("Parent");
    parent->transform->SetPosition({0, 10, 0});
    // Keeps the local position at zero, so the object starts at (0, 10, 0) in the world. The
    // adjustments below build on one another from there.
    object->transform->SetParent(parent->transform, false);
    object->transform->SetLocalEulerAngles({0, 90, 0});
    auto* adjust = object->AddComponent<TransformAdjust>();
    adjust->adjustValue = {0, 0, 1};
    adjust->Adjust();  // own axes: forward is world +x after the quarter turn
    ExpectNear(object->transform->Position(), {1, 10, 0}, "self space");

    // The object's own quarter turn plays no part here: (0, 0, 1) is added to the local position
    // (1, 0, 0) as it is.
    adjust->targetSpace = TransformAdjustSpace::Local;
    adjust->Adjust();
    ExpectNear(object->transform->LocalPosition(), {1, 0, 1}, "local space adds to the local position");

    adjust->targetSpace = TransformAdjustSpace::World;
    adjust->Adjust();
    ExpectNear(object->transform->Position(), {1, 10, 2}, "world axes");

    adjust->targetProperties = TransformProperties::Scale;
    adjust->targetCaculation = TransformAdjustCalculation::multiply;
    // Multiplication works axis by axis: 2 * 2, 3 * 1 and 4 * 0.5 give (4, 3, 2).
    object->transform->SetLocalScale({2, 3, 4});
    adjust->adjustValue = {2, 1, 0.5f};
    adjust->Adjust();
    ExpectNear(object->transform->LocalScale(), {4, 3, 2}, "multiplied scale");
    // The current value follows the chosen property, so it is now the scale and not the position.
    EXPECT_EQ(adjust->CurrentValue(), Vector3(4, 3, 2));
}

TEST_F(LayoutToolsTest, PivotBottomOffsetGroundsTheMeshAndRefusesAnEmptyOne) {
    auto* box = Create("Box");
    box->transform->SetPosition({4, 3, 1});
    box->AddComponent<engine::MeshFilter>()->builtin = "Cube";
    auto* pivot = box->AddComponent<PivotBottomOffset>();
    ASSERT_TRUE(pivot->CaculateOffset());
    EXPECT_FLOAT_EQ(pivot->lowest, -0.5f);
    // The offset is the height of the pivot above the mesh's lowest point: 3 - (-0.5) = 3.5.
    EXPECT_FLOAT_EQ(pivot->offset, 3.5f);
    pivot->SetGroudPosition();
    ExpectNear(box->transform->Position(), {4, 0.5f, 1}, "grounded as the tool computes it");
    ASSERT_NE(box->GetComponent<TransformAdjust>(), nullptr) << "added on the way";
    // Adds the lowest vertex's height to the position: 0.5 + (-0.5) = 0.
    pivot->MoveLower();
    ExpectNear(box->transform->Position(), {4, 0, 1}, "moved by the lowest vertex");

    auto* empty = Create("Empty");
    empty->transform->SetPosition({0, 2, 0});
    auto* meshless = empty->AddComponent<PivotBottomOffset>();
    EXPECT_FALSE(meshless->CaculateOffset());
    EXPECT_TRUE(Logged().Contains("PivotBottomOffset found no mesh vertices"));
    // Called in spite of the failed measurement, to show that the starting value of the lowest
    // point gives a usable height.
    meshless->SetGroudPosition();
    ExpectNear(empty->transform->Position(), {0, 0, 0}, "lowest stays 0, never the largest float");
}

TEST_F(LayoutToolsTest, SearchLocalRebindsOutsideTargetsToTheSamePathInside) {
    // Rig/Arm/Left/Hand outside; the copy Copy/Arm/Right/Hand and Copy/Arm/Left/Hand inside.
    auto chain = [&](const std::string& top, const std::vector<std::string>& names) {
        engine::Transform* at = Create(top)->transform;
        engine::Transform* first = at;
        for (const std::string& name : names) {
            auto* next = Create(name)->transform;
            next->SetParent(at);
            at = next;
        }
        return std::make_pair(first, at);
    };
    auto [rig, outsideHand] = chain("Rig", {"Arm", "Left", "Hand"});
    auto [copy, insideLeftHand] = chain("Copy", {"Arm", "Left", "Hand"});
    auto* right = Create("Right")->transform;
    // Puts a second Hand under the copy's Arm, so the name alone is ambiguous and the path has to
    // decide between Left and Right.
    right->SetParent(copy->Find("Arm"));
    auto* insideRightHand = Create("Hand")->transform;
    insideRightHand->SetParent(right);
    // Position and active state are set to values the inside hand does not have, so a transfer can
    // be seen.
    outsideHand->SetLocalPosition({1, 2, 3});
    outsideHand->gameObject->SetActive(false);

    auto* search = copy->gameObject->AddComponent<SearchLocalTransform>();
    search->targetList = {outsideHand, insideLeftHand};
    search->FreshPathList();
    EXPECT_EQ(search->childPathList, (std::vector<std::string>{"", "Arm/Left/Hand"}));
    EXPECT_EQ(SearchLocalTransform::GetChildPath(copy, copy), "");

    // The outside hand has no path within the copy, so its path is written by hand. Replacing Left
    // with Right turns it into Arm/Right/Hand, which exists in the copy.
    search->childPathList[0] = "Arm/Left/Hand";
    search->oldStrings = {"Left"};
    search->newStrings = {"Right"};
    // With this set, the inactive state of the outside hand is carried over along with its
    // placement.
    search->trackActiveValue = true;
    search->SearchLocal();
    EXPECT_EQ(search->targetList[0].Get(), insideRightHand);
    EXPECT_EQ(search->childPathList[0], "Arm/Right/Hand");
    EXPECT_EQ(insideRightHand->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(insideRightHand->gameObject->ActiveSelf());
    EXPECT_EQ(search->targetList[1].Get(), insideLeftHand) << "already inside: untouched";

    // An outside target whose path leads nowhere in the copy is reported in the log with the
    // copy's name and the path.
    search->targetList = {rig};
    search->childPathList = {"Nowhere"};
    search->SearchLocal();
    EXPECT_TRUE(Logged().Contains("Copy Can not find Nowhere"));
    // Leaves one target and no paths. The two lists are matched by index, so differing lengths are
    // reported as an error.
    search->childPathList.clear();
    search->SearchLocalAndKeepPosition();
    EXPECT_TRUE(Logged().Contains("Error Path List Count"));
}

}  // namespace
