// Waypoint chains laid end to end join where their points touch.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/traffic/road_point.h"

namespace {

// Lays kinematic trigger points at chosen spots, links some through next and steps the scene so
// that contacts can act. A point without a successor takes that of the point it touches, which
// then disappears; a point that has one keeps it and removes nothing.
class RoadPointTest : public testing_support::SceneFixture {
protected:
    RoadPoint* Point(const std::string& name, engine::Vector3 at) {
        engine::GameObject* object = Create(name);
        object->transform->SetPosition(at);
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Kinematic, so the points stay where they are placed; the trigger collider lets two of
        // them overlap without being pushed apart.
        body->SetIsKinematic(true);
        object->AddComponent<engine::SphereCollider>()->isTrigger = true;
        return object->AddComponent<RoadPoint>();
    }
};

TEST_F(RoadPointTest, APointWithoutASuccessorTakesTheTouchingPointsAndRemovesIt) {
    RoadPoint* end = Point("EndOfFirstChain", {0, 0, 0});
    RoadPoint* head = Point("HeadOfSecondChain", {0, 0, 0.5f});
    RoadPoint* after = Point("AfterHead", {0, 0, 30});
    head->next = after;
    Step(3, 0.02);
    EXPECT_EQ(end->next.Get(), after);
    // Looked up by name because head may already point to a destroyed object.
    EXPECT_EQ(engine::GameObject::Find("HeadOfSecondChain"), nullptr);
    EXPECT_NE(engine::GameObject::Find("AfterHead"), nullptr);
}

TEST_F(RoadPointTest, APointThatHasASuccessorKeepsIt) {
    RoadPoint* first = Point("First", {0, 0, 0});
    RoadPoint* own = Point("Own", {0, 0, 40});
    RoadPoint* other = Point("Other", {0, 0, 0.5f});
    first->next = own;
    other->next = own;
    Step(3, 0.02);
    EXPECT_EQ(first->next.Get(), own);
    EXPECT_NE(engine::GameObject::Find("Other"), nullptr) << "a point with its own successor removes nothing";
}

}  // namespace
