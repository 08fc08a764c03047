// The shipped road-map level: its recorded road is rebuilt at start, and the truck, driven through
// its controls along the road from the start tile, reaches the gate of the end tile and wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "levels/car_park_game_rule.h"
#include "levels/world/spline_mesh_maker.h"
#include "levels/world/road_map/road_map_creator.h"
#include "tests/support/scene_fixture.h"

using engine::GameObject;
using engine::Input;
using engine::Vector3;

namespace {

// Loads the shipped level, lets it run for half a second and checks the road its creator has
// rebuilt by then. The creator's children follow its record, with the start and the end added
// last, so a tile is found by its index or counted from the back. The drive takes its route from
// the same record: it steers for one recorded position after another through input overrides until
// the game rule reports the level completed or a time limit runs out.
constexpr double kStep = 0.02;

class RoadMapDriveTest : public testing_support::SceneFixture {
protected:
    // The half second lets the objects start and the road be rebuilt before a test looks at it.
    // The creator may come back null, so each test asserts it first.
    void SetUp() override {
        SceneFixture::SetUp();
        LoadScene("RoadMapDrive");
        StepSeconds(0.5, kStep);
        creator_ = engine::FindObjectOfType<RoadMapCreator>();
    }
    RoadMapCreator* creator_ = nullptr;
};

TEST_F(RoadMapDriveTest, TheRecordedRoadIsRebuiltTileByTileAtStart) {
    ASSERT_NE(creator_, nullptr);
    const auto& names = creator_->mapsName;
    // A minimum length keeps the loops below from passing on an empty road.
    ASSERT_GE(names.size(), 5u) << "the level carries its recorded road";
    // The two extra children are the start and the end.
    ASSERT_EQ(creator_->transform->ChildCount(), static_cast<int>(names.size()) + 2);
    for (size_t i = 0; i < names.size(); ++i) {
        GameObject* tile = creator_->transform->GetChild(static_cast<int>(i))->gameObject;
        EXPECT_EQ(tile->Name(), names[i]);
        EXPECT_LT(Vector3::Distance(tile->transform->Position(), creator_->mapsPosition[i]), 1e-3f) << i;
        // DeltaAngle takes the shortest way round, so 359.999 and 0 count as equal.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(tile->transform->EulerAngles().y, creator_->mapsAnlge[i].y), 0, 1e-2f) << i;
    }
    GameObject* end = creator_->transform->GetChild(creator_->transform->ChildCount() - 1)->gameObject;
    EXPECT_EQ(end->Name(), "RoadEnd");
    EXPECT_LT(Vector3::Distance(end->transform->Position(), creator_->endMapPosition), 1e-3f);
    EXPECT_FLOAT_EQ(creator_->BestTime, 13.0f * static_cast<float>(names.size()));
    // Each recorded tile stands one grid cell from the one before: the road is one chain.
    Vector3 previous = creator_->startMapPosition;
    for (const Vector3& at : creator_->mapsPosition) {
        // The distance is measured from the start to the first tile and then from tile to tile, so
        // a skipped or doubled record breaks the chain.
        EXPECT_NEAR(Vector3::Distance(at, previous), RoadMapCreator::kTileSize, 1e-3f);
        previous = at;
    }
    EXPECT_NEAR(Vector3::Distance(creator_->endMapPosition, previous), RoadMapCreator::kTileSize, 1e-3f);
}

TEST_F(RoadMapDriveTest, EveryBendHasItsRailAndTheStartItsApronMadeFromTheirSplines) {
    ASSERT_NE(creator_, nullptr);
    // Counted so that a road without bends fails instead of passing unchecked.
    int bends = 0;
    for (int i = 0; i < creator_->transform->ChildCount(); ++i) {
        engine::Transform* tile = creator_->transform->GetChild(i);
        if (tile->gameObject->Name() != "RoadCorner") continue;
        ++bends;
        engine::Transform* rail = tile->Find("OuterRail");
        ASSERT_NE(rail, nullptr);
        auto* fence = rail->gameObject->GetComponent<SplineFenceMaker>();
        ASSERT_NE(fence->BuiltMesh(), nullptr);
        // Each spline point gives two vertices, so three points make six.
        EXPECT_EQ(fence->BuiltMesh()->Vertices().size(), 6u) << "three points, foot and top";
        EXPECT_NE(rail->gameObject->GetComponent<engine::MeshCollider>(), nullptr) << "the rail stops a vehicle";
    }
    EXPECT_GT(bends, 0);
    // The end is the last child and the start the one before it.
    engine::Transform* apron = creator_->transform->GetChild(creator_->transform->ChildCount() - 2)->Find("Apron");
    ASSERT_NE(apron, nullptr);
    auto* patch = apron->gameObject->GetComponent<SplinePlaneMaker>();
    ASSERT_NE(patch->BuiltMesh(), nullptr);
    EXPECT_EQ(patch->BuiltMesh()->Vertices().size(), 4u);
}

TEST_F(RoadMapDriveTest, TheTruckDrivesTheRoadToTheGateAndWins) {
    ASSERT_NE(creator_, nullptr);
    GameObject* truck = GameObject::Find("Truck");
    ASSERT_NE(truck, nullptr);
    auto* body = truck->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    ASSERT_NE(rule, nullptr);

    // The road runs through the middle of every tile, so the driver aims at tile after tile.
    std::vector<Vector3> targets = creator_->mapsPosition;
    targets.push_back(creator_->endMapPosition);
    size_t next = 0;
    double seconds = 0;
    // Each tile adds 13 s to the best time, so a road of five tiles allows 65 + 40 = 105 s. The
    // limit turns a stuck truck into a failure instead of an endless loop.
    const double limit = creator_->BestTime + 40;
    while (!rule->isCompleted && seconds < limit) {
        Vector3 at = truck->transform->Position();
        Vector3 to = targets[next] - at;
        // Height is left out, so neither the distance nor the heading depends on how high the
        // truck's origin sits.
        to.y = 0;
        // Within 20 units the driver turns to the next tile without spending any time. The last
        // target is never passed, which keeps the index in range.
        if (next + 1 < targets.size() && to.Magnitude() < 20) {
            ++next;
            continue;
        }
        Vector3 forward = truck->transform->Forward();
        // The signed angle from the truck's heading to the target, with headings measured from z
        // towards x. A target to the right gives a positive value and so steers right.
        float heading = engine::Mathf::DeltaAngle(std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg,
                                                  std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg);
        // Speed along the truck's own forward axis; it is negative when the truck rolls backwards,
        // and full throttle follows.
        float speed = truck->transform->InverseTransformDirection(body->Velocity()).z;
        float wanted = std::abs(heading) > 20 ? 7 : 14;
        // An error of 15 degrees steers half way, and 30 degrees or more steers fully.
        Input::SetAxisOverride("Horizontal", std::clamp(heading / 30.0f, -1.0f, 1.0f));
        // At a wanted speed of 14 the truck accelerates below 14, coasts up to 17 and brakes above
        // that. The band keeps it from switching between throttle and brake at each decision.
        // Entering a bend lowers the wanted speed to 7, so a truck at 14 brakes.
        Input::SetAxisOverride("Vertical", speed < wanted ? 1.0f : speed > wanted + 3 ? -0.3f : 0.0f);
        // The controls are held for five physics steps before the next decision.
        StepSeconds(0.1, kStep);
        seconds += 0.1;
    }
    EXPECT_TRUE(rule->isCompleted) << "the truck stopped " << Vector3::Distance(truck->transform->Position(), creator_->endMapPosition)
                                   << " from the gate after " << seconds << " s, aiming at target " << next;
    // The win must come while aiming at the end, after coming near each recorded tile in order.
    EXPECT_EQ(next, targets.size() - 1);
    // The truck's traffic zone (tagged as the player, 60 long) meets the gate's volume first.
    EXPECT_LT(Vector3::Distance(truck->transform->Position(), creator_->endMapPosition), 40);
}

}  // namespace
