// Splines: relative positions by arc length, distance and back, points and tangents on the curve,
// local-to-world, inserting and deleting points, closed loops, and the scene-file form.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/spline/spline_path.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// Builds splines from control points and checks what they answer about length, relative position
// (TF, 0 at the start to 1 at the end), points and tangents. MakePath supplies a path on its own
// object for most tests, while the world-space and scene-file tests assemble theirs by hand. The
// numbers are chosen so that a mapping by point index would fail where one by arc length passes.
// Edits made through the path show up at once, but a control point moved through its transform
// counts after Refresh.
class SplinePathTest : public testing_support::SceneFixture {
protected:
    // The points are offsets from at, and AddControlPoint receives their sum as a world position.
    // The calls here leave at at the origin, so offsets and world positions coincide.
    SplinePath* MakePath(const std::vector<Vector3>& points, Vector3 at = {}) {
        GameObject* object = Create("Road");
        object->transform->SetPosition(at);
        auto* path = object->AddComponent<SplinePath>();
        for (Vector3 p : points) path->AddControlPoint(at + p);
        return path;
    }
};

TEST_F(SplinePathTest, Spline_StraightRoadRunsByDistance) {
    // The gaps are 10, 10 and 20 long, uneven on purpose, so that equal steps in index are not
    // equal steps in distance.
    SplinePath* road = MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 40}});
    EXPECT_NEAR(road->Length(), 40, 1e-3f);
    ASSERT_EQ(road->ControlPointCount(), 4);
    struct Case {
        int index;
        float tf;
    };
    // TF is distance over length: point 1 lies at 10 / 40 = 0.25 and point 2 at 20 / 40 = 0.5.
    // Spacing by index would give 1/3 and 2/3.
    for (Case c : {Case{0, 0}, Case{1, 0.25f}, Case{2, 0.5f}, Case{3, 1}})
        EXPECT_NEAR(road->ControlPointAt(c.index)->RelativePosition(), c.tf, 2e-3f) << c.index;
    EXPECT_NEAR(road->DistanceToTF(10), 0.25f, 1e-3f);
    // Distances outside the road clamp to its ends, so -5 gives 0 and 100 gives 1.
    EXPECT_FLOAT_EQ(road->DistanceToTF(-5), 0);
    EXPECT_FLOAT_EQ(road->DistanceToTF(100), 1);
    EXPECT_NEAR(road->TFToDistance(0.75f), 30, 1e-3f);
    EXPECT_NEAR(road->GetPosition(0.75f).z, 30, 0.05f);
    // TF 0.6 is distance 24, inside the long last gap. The tangent has to come back normalised,
    // whatever the length of the gap it is taken in.
    Vector3 tangent = road->GetTangent(0.6f);
    EXPECT_NEAR(tangent.z, 1, 1e-3f);
    EXPECT_NEAR(tangent.Magnitude(), 1, 1e-4f);
}

TEST_F(SplinePathTest, Spline_CurvePassesThroughItsPointsSmoothlyInWorldSpace) {
    // A quarter turn, the road object moved and turned: points are kept in world space.
    GameObject* holder = Create("Holder");
    // The turn by 90 degrees matters: if the world points were taken as local ones, or
    // GetWorldPosition left out the holder's transform, the curve would miss them.
    holder->transform->SetPosition({100, 5, 0});
    holder->transform->SetEulerAngles({0, 90, 0});
    auto* road = holder->AddComponent<SplinePath>();
    std::vector<Vector3> world = {{100, 5, 0}, {120, 5, 0}, {130, 5, 10}, {130, 5, 30}};
    for (Vector3 p : world) road->AddControlPoint(p);
    for (int i = 0; i < 4; ++i) {
        float tf = road->ControlPointAt(i)->RelativePosition();
        Vector3 on = road->GetWorldPosition(tf);
        EXPECT_NEAR(Vector3::Distance(on, world[static_cast<size_t>(i)]), 0, 0.05f) << i;
    }
    // The straight lines between the points are 20, 14.14 and 20 long, 54.14 together. The lower
    // bound is a loose one, and the upper bound of 60 catches a curve that swings far out or loops
    // at the bend.
    EXPECT_GT(road->Length(), 20 + 10 * 1.41f);
    EXPECT_LT(road->Length(), 60);
    // The tangent at the start points down the first gap, at the end along the last.
    EXPECT_GT(Vector3::Dot(road->GetWorldTangent(0), {1, 0, 0}), 0.99f);
    EXPECT_GT(Vector3::Dot(road->GetWorldTangent(1), {0, 0, 1}), 0.99f);
    // Samples along the curve are evenly spaced by distance.
    float step = road->Length() / 20;
    // Each pair of neighbouring samples is one twentieth of the length apart along the curve. The
    // straight gap between them is slightly shorter in the bend, hence the tolerance of 5 percent.
    for (int i = 0; i < 20; ++i) {
        float gap = Vector3::Distance(road->GetWorldPosition(road->DistanceToTF(step * i)),
                                      road->GetWorldPosition(road->DistanceToTF(step * (i + 1))));
        EXPECT_NEAR(gap, step, step * 0.05f) << i;
    }
}

TEST_F(SplinePathTest, Spline_InsertAndDeleteKeepTheOrder) {
    SplinePath* road = MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    SplineControlPoint* middle = road->ControlPointAt(1);
    // The inner points go in first because the end points are placed from their neighbours. With 5
    // and 15 present, the new ends land near -5 and 25; inserted earlier they would be measured
    // against the middle point at 10.
    SplineControlPoint* before = road->InsertBefore(middle);
    SplineControlPoint* after = road->InsertAfter(middle);
    SplineControlPoint* end = road->InsertAfter(road->LastVisibleControlPoint());
    SplineControlPoint* start = road->InsertBefore(road->FirstVisibleControlPoint());
    ASSERT_EQ(road->ControlPointCount(), 7);
    std::vector<float> z;
    for (const auto& point : road->ControlPoints()) z.push_back(point->Position().z);
    // In order along the road; the inner ones near the middle of their gap, the ends one gap out.
    for (size_t i = 1; i < z.size(); ++i) EXPECT_LT(z[i - 1], z[i]) << i;
    EXPECT_NEAR(before->Position().z, 5, 0.5f);
    EXPECT_NEAR(after->Position().z, 15, 0.5f);
    // The new end repeats the last gap beyond the old end at 20: 20 + (20 - 15) = 25, which is 40
    // - 15. The start mirrors the same way about 0, so 5 gives -5.
    EXPECT_NEAR(end->Position().z, 40 - after->Position().z, 1e-3f);
    EXPECT_NEAR(start->Position().z, -before->Position().z, 1e-3f);
    EXPECT_EQ(road->FirstVisibleControlPoint(), start);
    EXPECT_EQ(road->LastVisibleControlPoint(), end);
    EXPECT_EQ(before->NextControlPoint(), middle);
    EXPECT_EQ(middle->NextControlPoint(), after);
    EXPECT_EQ(end->NextControlPoint(), nullptr);
    EXPECT_TRUE(end->IsLastControlPoint());

    // Deleting has to relink the neighbours and update the length without a call to Refresh. All
    // points lie on one line, so the length stays the distance between the ends, about 25 - (-5) =
    // 30.
    road->DeleteControlPoint(middle);
    ASSERT_EQ(road->ControlPointCount(), 6);
    EXPECT_EQ(before->NextControlPoint(), after);
    EXPECT_NEAR(road->Length(), end->Position().z - start->Position().z, 0.01f);
    // A point of another spline is not deleted.
    SplinePath* other = MakePath({{5, 0, 0}, {5, 0, 5}});
    // The point is handed to the wrong path on purpose; its owner must keep both of its points.
    road->DeleteControlPoint(other->ControlPointAt(0));
    EXPECT_EQ(other->ControlPointCount(), 2);
}

TEST_F(SplinePathTest, Spline_MovedPointsCountAfterRefreshAndDestroyedOnesAtOnce) {
    SplinePath* road = MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    road->ControlPointAt(2)->transform->SetPosition({0, 0, 30});
    // The length still answers for the old layout, 20, because moving a transform does not notify
    // the path. Code that moves points has to call Refresh before it reads lengths or positions.
    EXPECT_NEAR(road->Length(), 20, 0.01f);
    road->Refresh();
    EXPECT_NEAR(road->Length(), 30, 0.1f);
    // Destroying the object takes its point out of the path without Refresh, leaving the gap from
    // 0 to 10.
    DestroyImmediate(road->ControlPointAt(2)->gameObject);
    EXPECT_EQ(road->ControlPointCount(), 2);
    EXPECT_NEAR(road->Length(), 10, 0.01f);
}

TEST_F(SplinePathTest, Spline_ClosedLoopWrapsAndDegenerateSplinesAnswerQuietly) {
    SplinePath* loop = MakePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    loop->closed = true;
    // Refresh follows the change of closed, so that the links and the length read below are those
    // of the loop.
    loop->Refresh();
    EXPECT_EQ(loop->LastVisibleControlPoint()->NextControlPoint(), loop->FirstVisibleControlPoint());
    EXPECT_EQ(loop->FirstVisibleControlPoint()->PreviousControlPoint(), loop->LastVisibleControlPoint());
    // The square's sides add up to 40. Without the closing side the straight lines come to 30, so
    // passing 38 shows that the way from the last point back to the first is counted.
    EXPECT_GT(loop->Length(), 38);
    EXPECT_NEAR(Vector3::Distance(loop->GetPosition(0), loop->GetPosition(1)), 0, 0.05f);

    SplinePath* empty = MakePath({});
    EXPECT_EQ(empty->ControlPointCount(), 0);
    EXPECT_FLOAT_EQ(empty->Length(), 0);
    // With a length of 0 there is nothing to divide by, and the answer is 0 rather than the clamp
    // to 1 that a distance past the end gives on a real road.
    EXPECT_FLOAT_EQ(empty->DistanceToTF(10), 0);
    EXPECT_EQ(empty->FirstVisibleControlPoint(), nullptr);
    SplinePath* single = MakePath({{3, 0, 4}});
    // A single point answers with its own position for a TF in the middle, although there is no
    // segment to interpolate.
    EXPECT_NEAR(single->GetPosition(0.5f).x, 3, 1e-4f);
    EXPECT_EQ(single->ControlPointAt(0)->NextControlPoint(), nullptr);
}

TEST_F(SplinePathTest, Spline_ComesFromSceneFiles) {
    GameObject* road = GameObject::Create("FileRoad");
    auto* path = road->AddComponent<SplinePath>();
    // Each point is a child object that receives its component by type name, without
    // AddControlPoint. The path has to find these points itself, in the order 0, 25, 50, and no
    // Refresh is called before the reads.
    for (int i = 0; i < 3; ++i) {
        GameObject* point = GameObject::Create("P" + std::to_string(i));
        point->transform->SetParent(road->transform, false);
        point->transform->SetLocalPosition({0, 0, 25.0f * i});
        point->AddComponent("SplineControlPoint");
    }
    EXPECT_EQ(path->ControlPointCount(), 3);
    EXPECT_NEAR(path->Length(), 50, 0.01f);
    // Inactive roads stay readable (the traffic hides its road objects after start).
    road->SetActive(false);
    EXPECT_NEAR(path->ControlPointAt(1)->RelativePosition(), 0.5f, 1e-3f);
}

}  // namespace
