// Rings and their placers on hand-made roads: a ring counts once and only for a vehicle whose
// root is the player's, reports upward and leaves; the walk moves at least one point on, crosses
// road ends through their continuations and stops (logged) at an end without one; the plane's
// trail of small rings runs evenly from the previous ring to the new one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/reflection.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/spline/spline_path.h"
#include "levels/rings/ring.h"
#include "levels/rings/ring_placer.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/traffic/traffic_point_info.h"

using engine::GameObject;
using engine::Vector3;

// Receives the rings' upward reports.
class RingListener : public engine::Behaviour {
    ENGINE_COMPONENT(RingListener, engine::Behaviour)
public:
    int checkpoints = 0;
    int stars = 0;
    void EnterMessage(engine::GameObject*) { ++checkpoints; }
    void SmallPointEnterMessage(engine::GameObject*) { ++stars; }
};
// The rings carry their message as plain text, so both handlers are registered under exactly the
// strings that MakeRing is given. A handler renamed on one side only would no longer match, and
// its counter would stay at 0.
ENGINE_REGISTER(RingListener)
void RingListener::Reflect(engine::TypeBuilder<RingListener>& t) {
    t.Method("EnterMessage", &RingListener::EnterMessage).Method("SmallPointEnterMessage", &RingListener::SmallPointEnterMessage);
}

namespace {

// The listener sits on the root object and each placer is parented below it, so a report sent
// upward from a placed ring can reach its counters. The two templates differ only in name and in
// the message they send.
class RingPlacerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        listener = Create("ModeRoot")->AddComponent<RingListener>();
        ringTemplate = MakeRing("RingTemplate", "EnterMessage");
        smallTemplate = MakeRing("SmallTemplate", "SmallPointEnterMessage");
    }
    // Builds a trigger box with a Ring on it and leaves it inactive, so the template itself is not
    // one of the rings in play. The box reaches 3 up and 3 sideways from its centre, which decides
    // how far off a vehicle may sit and still touch it.
    GameObject* MakeRing(const std::string& name, const std::string& message) {
        GameObject* ring = Create(name);
        auto* box = ring->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {6, 6, 2};
        ring->AddComponent<Ring>()->EnterSendMassage = message;
        ring->SetActive(false);
        return ring;
    }
    // Control points keep the order of the list, so ControlPointAt(i) in the tests is the i-th
    // vector passed here.
    engine::SplinePath* Road(const std::vector<Vector3>& points) {
        auto* path = Create("Road")->AddComponent<engine::SplinePath>();
        for (Vector3 p : points) path->AddControlPoint(p);
        return path;
    }
    // Works for both placer types. It fills only the roads and the large ring's template; a test
    // that wants the trail sets smallRingTemplate itself.
    template <typename T>
    T* Placer(std::vector<engine::SplinePath*> roads) {
        GameObject* object = Create("Placer");
        object->transform->SetParent(listener->transform, false);
        auto* placer = object->AddComponent<T>();
        for (auto* road : roads) placer->roads.emplace_back(road);
        placer->ringTemplate = ringTemplate;
        return placer;
    }
    // A vehicle body flown through a point.
    GameObject* Vehicle(const std::string& rootTag, const std::string& colliderTag, Vector3 at) {
        // The body is on the root and the collider on a child, each with its own tag, so a test
        // can tell which of the two tags the ring goes by.
        GameObject* root = Create("Vehicle");
        root->SetTag(rootTag);
        root->transform->SetPosition(at);
        auto* body = root->AddComponent<engine::Rigidbody>();
        // Without this the body would fall away from the given point during the steps.
        body->SetUseGravity(false);
        GameObject* hull = Create("Hull");
        hull->SetTag(colliderTag);
        hull->transform->SetParent(root->transform, false);
        hull->AddComponent<engine::BoxCollider>();
        return root;
    }

    RingListener* listener = nullptr;
    GameObject* ringTemplate = nullptr;
    GameObject* smallTemplate = nullptr;
};

TEST_F(RingPlacerTest, Ring_CountsOnceForThePlayersVehicleOnly) {
    auto* placer = Placer<RandomRingAdder>({Road({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}})});
    // The points are 10 apart and the walk asks for 5. Standing still would put the ring on point
    // 0; point 1 is expected.
    placer->Target = placer->roads[0]->ControlPointAt(0);
    placer->CreatRandomPoints(5);
    // The Ref turns false once the ring is destroyed, which is how the end of the test sees that
    // the ring has left.
    engine::Ref<Ring> ring = placer->nowRing;
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->transform->Position(), placer->roads[0]->ControlPointAt(1)->Position()) << "a short walk still moves on";

    GameObject* stranger = Vehicle("Untagged", "Player", ring->transform->Position());
    Step(3, 0.02);
    EXPECT_TRUE(ring) << "a collider tagged Player on an untagged root does not pass it";
    // Removed at once, so only the two player vehicles are in the ring for the count below.
    engine::DestroyImmediate(stranger);
    Vehicle("Player", "Untagged", ring->transform->Position());
    // Half a unit up is still well inside the box, so both bodies touch the ring in the same
    // steps.
    Vehicle("Player", "Untagged", ring->transform->Position() + Vector3{0, 0.5f, 0});
    Step(3, 0.02);
    EXPECT_FALSE(ring) << "passed and removed";
    EXPECT_EQ(listener->checkpoints, 1) << "two bodies in one ring count once";
}

TEST_F(RingPlacerTest, Walk_CrossesRoadEndsAndStopsLoggedAtOneWithoutWayOn) {
    auto* first = Road({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    auto* second = Road({{10, 0, 110}, {50, 0, 110}, {100, 0, 110}});
    // The way on hangs on the last visible point of the first road and names the second road's
    // first point. The second road gets none, which makes it the dead end.
    first->LastVisibleControlPoint()->gameObject->AddComponent<TrafficPointInfo>()->nextSegments.emplace_back(second->ControlPointAt(0));
    auto* placer = Placer<RandomRingAdder>({first, second});
    GameObject* start = Create("Start");
    // The nearest point lies at z 0, 60 away and beyond the reach of 50.
    start->transform->SetPosition({0, 0, -60});
    placer->IntTarget(start->transform);
    EXPECT_EQ(placer->Target.Get(), nullptr) << "no point within 50 of the start";
    EXPECT_TRUE(Logged().Contains("no road point near the start"));
    // Now the points at z 0 and z 50 are 20 and 30 away, both within reach, and the closer one is
    // expected.
    start->transform->SetPosition({0, 0, 20});
    placer->IntTarget(start->transform);
    ASSERT_EQ(placer->Target.Get(), first->ControlPointAt(0));

    placer->GetNextPoint(120, {});
    // 50 + 50, then on past the road's end: the continuation's next point.
    EXPECT_EQ(placer->Target.Get(), second->ControlPointAt(1));
    // Only 50 of road are left after this point, so a walk of 500 must run into the end.
    placer->GetNextPoint(500, {});
    EXPECT_EQ(placer->Target.Get(), second->ControlPointAt(2)) << "the last road has no way on: the walk stops there";
    EXPECT_TRUE(Logged().Contains("has no TrafficPointInfo"));
}

TEST_F(RingPlacerTest, SmallRings_RunEvenlyFromThePreviousRingWithTheirTurn) {
    auto* road = Road({{0, 0, 0}, {0, 30, 90}});
    // Yaw goes from 350 to 10. A third of the plain difference is (10 - 350) / 3 = -113.33, so the
    // first small ring is expected at 236.67.
    road->ControlPointAt(0)->transform->SetEulerAngles({0, 350, 0});
    road->ControlPointAt(1)->transform->SetEulerAngles({0, 10, 0});
    auto* placer = Placer<RandomCheckPoint>({road});
    placer->smallRingTemplate = smallTemplate;
    placer->CreatSmallPoints(road->ControlPointAt(0), road->ControlPointAt(1), 3);
    std::vector<Ring*> small;
    for (Ring* ring : placer->gameObject->GetComponentsInChildren<Ring>(true)) small.push_back(ring);
    ASSERT_EQ(small.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Ring i sits at (i + 1) / 3 of the way: the first at (0, 10, 30), the last on the end
        // point (0, 30, 90). None is placed on the start, where the previous ring is.
        Vector3 expected{0, 10.0f * (i + 1), 30.0f * (i + 1)};
        EXPECT_LT(Vector3::Distance(small[static_cast<size_t>(i)]->transform->Position(), expected), 1e-3f) << i;
    }
    // 350 to 10 by plain subtraction runs back through 180.
    EXPECT_NEAR(small[0]->transform->EulerAngles().y, 350 - 340.0f / 3, 0.01f);
    // Without a previous ring there is no trail.
    placer->CreatSmallPoints(nullptr, road->ControlPointAt(1), 3);
    // Still the three from the first call, so the call without a start added nothing.
    EXPECT_EQ(placer->gameObject->GetComponentsInChildren<Ring>(true).size(), 3u);
}

}  // namespace
