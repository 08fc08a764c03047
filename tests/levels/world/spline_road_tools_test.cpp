// The level editor's spline tools and the spline meshes: joining splines end to start (height
// ignored or not, chains into one), thinning straight rows and filling long gaps, the nearest
// point, fences and flat patches with their vertices, texture coordinates and faces.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_filter.h"
#include "levels/world/spline_mesh_maker.h"
#include "levels/world/sky_roads.h"
#include "levels/world/spline_road_tools.h"
#include "tests/support/scene_fixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Builds small splines from listed points, runs one tool on them and compares the points or mesh
// that result. The connector, segment manager and selector act within the call, so their results
// are read at once. The mesh makers and the sky roads do their work during frames, so those tests
// step time first. Distances are chosen so that the expected points, texture coordinates and
// counts can be worked out by hand.
class SplineRoadToolsTest : public testing_support::SceneFixture {
protected:
    engine::SplinePath* Road(const std::string& name, const std::vector<Vector3>& points, engine::Transform* parent = nullptr) {
        GameObject* object = Create(name);
        if (parent) object->transform->SetParent(parent, false);
        auto* path = object->AddComponent<engine::SplinePath>();
        for (Vector3 p : points) path->AddControlPoint(p);
        return path;
    }
    // Copies the values, so a list taken earlier is not affected by later edits to the spline.
    static std::vector<Vector3> Positions(engine::SplinePath* path) {
        std::vector<Vector3> out;
        for (const auto& point : path->ControlPoints()) out.push_back(point->Position());
        return out;
    }
};

TEST_F(SplineRoadToolsTest, Connector_JoinsEndToStartIgnoringHeightWhenAsked) {
    for (bool ignoreHeight : {true, false}) {
        auto* connector = Create("Connector")->AddComponent<SplineConnector>();
        connector->ignoreHeighOffset = ignoreHeight;
        auto* a = Road("A", {{0, 0, 0}, {0, 0, 10}});
        // Seen from above, the gap to the end of A is 0.4 and counts as touching. With the height
        // of 3 included it is about 3.03, and the splines stay apart.
        auto* b = Road("B", {{0, 3, 10.4f}, {0, 3, 20}});
        connector->sourceSplineList = {a, b};
        connector->ConnectSplines();
        EXPECT_EQ(connector->sourceSplineList.size(), ignoreHeight ? 1u : 2u);
        if (ignoreHeight) {
            // Two points and two points share one joint, which leaves 3.
            EXPECT_EQ(a->ControlPointCount(), 3) << "the joint point is dropped";
        }
    }
}

TEST_F(SplineRoadToolsTest, Connector_ChainsThreeSplinesIntoOne) {
    auto* connector = Create("Connector")->AddComponent<SplineConnector>();
    auto* a = Road("A", {{0, 0, 0}, {0, 0, 10}});
    auto* b = Road("B", {{0, 0, 10}, {0, 0, 20}});
    auto* c = Road("C", {{0, 0, 20}, {0, 0, 30}});
    // The list is out of order on purpose: C does not begin where A ends, so it can join only
    // through B.
    connector->sourceSplineList = {a, c, b};
    connector->ConnectSplines();
    ASSERT_EQ(connector->sourceSplineList.size(), 1u);
    // Six points less one at each of the two joints leave four. The result also has to run in road
    // order, not list order.
    std::vector<Vector3> expected = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}};
    EXPECT_EQ(Positions(connector->sourceSplineList[0].Get()), expected);
}

TEST_F(SplineRoadToolsTest, SegmentManager_ThinsStraightRowsAndFillsGaps) {
    auto* manager = Create("Segments")->AddComponent<SplineSegmentManager>();
    std::vector<Vector3> row;
    // Eleven points, 4 apart, from 0 to 40.
    for (int i = 0; i <= 10; ++i) row.push_back({0, 0, 4.0f * i});
    auto* straight = Road("Straight", row);
    manager->CullSegment(straight);
    std::vector<Vector3> kept = Positions(straight);
    EXPECT_EQ(kept.front(), row.front());
    EXPECT_EQ(kept.back(), row.back());
    // The first point far enough from 0 is the one at 12, since 4 and 8 are too near. The last gap
    // is not checked because the end point stays whatever the spacing: after 12, 24 and 36 it
    // would be only 4.
    for (size_t i = 1; i + 1 < kept.size(); ++i) EXPECT_GE(Vector3::Distance(kept[i], kept[i - 1]), 10) << i;
    // Both legs are 2 long, far below the spacing kept on a straight row, so only the turn can
    // save the middle point.
    auto* corner = Road("Corner", {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}});
    manager->CullSegment(corner);
    EXPECT_EQ(corner->ControlPointCount(), 3) << "a turning point stays however close";

    manager->maxDistance = 10;
    struct Case {
        float gap;
        std::vector<float> added;
    };
    // With a maximum of 10, a gap of 14 is left alone and one of 16 is halved at 8. A gap of 35
    // gets full steps at 10 and 20, and the remaining 15 is halved at 27.5.
    for (const Case& c : {Case{14, {}}, Case{16, {8}}, Case{35, {10, 20, 27.5f}}}) {
        auto* gap = Road("Gap", {{0, 0, 0}, {0, 0, c.gap}});
        manager->AddSegment(gap);
        std::vector<Vector3> points = Positions(gap);
        // The two end points stay, and the exact size must hold before the loop below indexes into
        // the list.
        ASSERT_EQ(points.size(), c.added.size() + 2) << c.gap;
        for (size_t i = 0; i < c.added.size(); ++i) EXPECT_NEAR(points[i + 1].z, c.added[i], 1e-3f) << c.gap;
    }
}

TEST_F(SplineRoadToolsTest, Picker_FindsTheNearestPointTheEarlierOnATie) {
    // The first two points are both 5 away from the origin and the third is 30 away. A later point
    // at an equal distance must not replace the earlier one.
    auto* road = Road("Road", {{-5, 0, 0}, {5, 0, 0}, {0, 0, 30}});
    auto* picker = road->gameObject->AddComponent<SplinePointPicker>();
    // Nothing else here hands the picker its spline, which sits on the same object.
    picker->ResetTarget();
    picker->paintedPosition = {0, 0, 0};
    picker->CheckNearestPoint();
    EXPECT_EQ(picker->nearstPoint.Get(), road->ControlPointAt(0));
    EXPECT_FLOAT_EQ(picker->minDistance, 5);
}

TEST_F(SplineRoadToolsTest, Selector_CollectsSplinesUnderParentsNamedByTheKey) {
    GameObject* root = Create("Roads");
    GameObject* city = Create("CityLanes");
    city->transform->SetParent(root->transform, false);
    GameObject* sky = Create("SkyLanes");
    sky->transform->SetParent(root->transform, false);
    auto* lane = Road("Lane", {{0, 0, 0}, {0, 0, 5}}, city->transform);
    Road("Air", {{0, 9, 0}, {0, 9, 5}}, sky->transform);
    auto* selector = Create("Selector")->AddComponent<SplineSelector>();
    selector->root = root->transform;
    // The key is only a part of the parent's name, "CityLanes", and it is the parent that is
    // matched, not the spline "Lane".
    selector->parentKeyStr = "City";
    selector->SearchChildrenSpline();
    ASSERT_EQ(selector->childrenSpline.size(), 1u);
    EXPECT_EQ(selector->childrenSpline[0].Get(), lane);
    // The curve kind is scene data of the selector.
    EXPECT_EQ(selector->interpolationType, engine::SplineInterpolation::CatmullRom);
    const engine::TypeInfo* type = engine::TypeRegistry::Find("SplineSelector");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("interpolationType"), nullptr);
}

TEST_F(SplineRoadToolsTest, SkyRoads_FindsTheActiveSplinesAndHidesThemAfterStartStillReadable) {
    GameObject* holder = Create("SkyRoads");
    auto* sky = holder->AddComponent<SkyRoads>();
    auto* high = Road("High", {{0, 80, 0}, {0, 80, 100}}, holder->transform);
    auto* low = Road("Low", {{0, 40, 0}, {50, 40, 100}}, holder->transform);
    // Switched off before the search, so it must not be listed.
    Road("Unused", {{0, 10, 0}, {0, 10, 5}}, holder->transform)->gameObject->SetActive(false);
    sky->SearchRoads();
    ASSERT_EQ(sky->roads.size(), 2u) << "only the active splines";
    EXPECT_EQ(sky->roads[0].Get(), high);
    EXPECT_EQ(sky->roads[1].Get(), low);
    // Three frames make 0.06 s, before the roads are hidden; the further 0.1 s below brings it to
    // 0.16 s.
    Step(3, 0.02);
    EXPECT_TRUE(high->gameObject->ActiveSelf()) << "shown for the first tenth of a second";
    StepSeconds(0.1, 0.02);
    EXPECT_FALSE(high->gameObject->ActiveSelf());
    EXPECT_FALSE(low->gameObject->ActiveSelf());
    EXPECT_EQ(Positions(low).size(), 2u) << "hidden roads stay readable";
    EXPECT_NEAR(Positions(low)[1].x, 50, 1e-4f);
}

TEST_F(SplineRoadToolsTest, FenceAndPlane_BuildTheirMeshesWithCountsUVsAndFaces) {
    // The first segment is 5 long (3 across, 4 along) and the second 6, which keeps the texture
    // coordinates easy to check.
    auto* fenceRoad = Road("Fence", {{0, 0, 0}, {3, 0, 4}, {3, 0, 10}});
    fenceRoad->gameObject->AddComponent<engine::MeshFilter>();
    auto* fence = fenceRoad->gameObject->AddComponent<SplineFenceMaker>();
    fence->ResetTargets();
    fence->fenceHeight = 2;
    fence->textureUnitSize = {5, 4};
    fence->normalDirection = NormalDirection::Both;
    Step(1, 0.02);
    engine::Mesh* mesh = fence->BuiltMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Vertices().size(), 6u);
    // Two segments of two triangles each, made for both sides, give 8 triangles of three indices.
    EXPECT_EQ(mesh->Triangles().size(), 8u * 3);
    EXPECT_EQ(fence->refresh, false);
    // Vertices come in pairs of foot and top, so index 1 is the first top, at 2 / 4 = 0.5, and
    // index 2 is the second foot, at 5 / 5 = 1.
    EXPECT_FLOAT_EQ(mesh->UV()[1].y, 0.5f) << "the top at the fence's height over the texture's";
    EXPECT_FLOAT_EQ(mesh->UV()[2].x, 1.0f) << "5 along over a repeat of 5";
    EXPECT_EQ(fenceRoad->gameObject->GetComponent<engine::MeshFilter>()->mesh.Get(), mesh);
    // The test added only a mesh filter. The collider must have come with the fence maker, and it
    // shares the same mesh.
    EXPECT_EQ(fenceRoad->gameObject->GetComponent<engine::MeshCollider>()->sharedMesh.Get(), mesh);
    fenceRoad->closed = true;
    // The flag was cleared by the first build, so it is set again to have the changed spline
    // built.
    fence->refresh = true;
    Step(1, 0.02);
    // The loop ends in a repeated pair for the first point: four pairs instead of three.
    EXPECT_EQ(fence->BuiltMesh()->Vertices().size(), 8u) << "a closed fence closes the loop";

    auto* patch = Road("Patch", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}});
    patch->gameObject->AddComponent<engine::MeshFilter>();
    auto* plane = patch->gameObject->AddComponent<SplinePlaneMaker>();
    plane->ResetTargets();
    Step(1, 0.02);
    ASSERT_NE(plane->BuiltMesh(), nullptr);
    // The four corners are filled as a fan from vertex 0, which gives two triangles.
    std::vector<int> expected = {0, 1, 2, 0, 2, 3};
    EXPECT_EQ(plane->BuiltMesh()->Triangles(), expected);

    auto* tooFew = Road("TooFew", {{0, 0, 0}, {1, 0, 0}});
    tooFew->gameObject->AddComponent<engine::MeshFilter>();
    auto* failing = tooFew->gameObject->AddComponent<SplinePlaneMaker>();
    failing->ResetTargets();
    // Two frames give two failed attempts. Each logs its own message, since the flag stays set
    // until a build succeeds.
    Step(2, 0.02);
    EXPECT_EQ(failing->BuiltMesh(), nullptr);
    EXPECT_TRUE(failing->refresh) << "tried again next frame";
    EXPECT_GE(Logged().Count("Point Count Limit Large Than 2"), 2);
}

}  // namespace
