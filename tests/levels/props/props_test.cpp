// Props: the grid snap, the ground probe that counts solid colliders and "Ground" triggers only,
// the roadside item that turns physical near a vehicle and is removed once struck, and the
// material pulse that puts the colour back when stopped.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "levels/props/break_collision_item.h"
#include "levels/props/mat_color_anim.h"
#include "levels/props/set_ground_position.h"
#include "levels/props/snap_transform_value.h"
#include "tests/support/scene_fixture.h"

namespace {

// The snap and the ground probe are static functions, called directly with chosen numbers. The
// roadside item is driven by calling its trigger and collision handlers by hand, after which time
// is stepped across its 5 s delays. The pulse runs by itself and is read from the material's
// colour at known moments of its cycle.
constexpr double kFrame = 0.02;

class PropsTest : public testing_support::SceneFixture {
protected:
    // The box is 0.1 thick and its centre lies 0.05 below the given height, so its upper face is
    // exactly at top: 0.3 gives a slab from 0.2 to 0.3.
    engine::BoxCollider* Slab(const std::string& name, float top, bool trigger) {
        auto* slab = Create(name);
        slab->transform->SetPosition({0, top - 0.05f, 0});
        auto* box = slab->AddComponent<engine::BoxCollider>();
        box->size = {4, 0.1f, 4};
        box->isTrigger = trigger;
        return box;
    }
};

TEST_F(PropsTest, SnapFloat_GoesToTheNearestMultipleAndHalvesTowardZero) {
    struct Case {
        float value, unit, expected;
    };
    // 1.26 / 0.25 is 5.04, which rounds to 5 units, or 1.25. 0.75 / 0.5 is exactly 1.5, a true
    // tie, and goes to 1 unit and not 2; its negative goes to -1 in the same way. A unit of 0
    // gives the value back unchanged.
    const Case kCases[] = {{1.26f, 0.25f, 1.25f}, {-0.74f, 0.5f, -0.5f}, {3.0f, 0, 3.0f},
                           {0.75f, 0.5f, 0.5f},   {-0.75f, 0.5f, -0.5f}, {0.8f, 0.5f, 1.0f},
                           {-2.9f, 1, -3.0f}};
    for (const Case& c : kCases)
        EXPECT_NEAR(SnapTransformValue::snapFloat(c.value, c.unit), c.expected, 1e-5)
            << c.value << " by " << c.unit;
}

TEST_F(PropsTest, GetGroundPosition_CountsSolidsAndGroundTriggersAndTakesTheHighest) {
    Slab("Road", 0.0f, false);
    Slab("SpeedBumpGround", 0.3f, true);
    Slab("ParkTrigger", 0.6f, true);
    Step(2, kFrame);
    // Road at 0 and SpeedBumpGround at 0.3 both count and the higher wins. ParkTrigger at 0.6 is
    // higher still, so the answer would show it if it were counted.
    engine::Vector3 ground = SetGroundPosition::GetGroundPosition({0, 0.5f, 0}, 1, -1);
    EXPECT_NEAR(ground.y, 0.3f, 1e-3) << "the trigger named Ground counts, the other is looked through";
    // The slabs reach only to x 2, so at x 20 nothing is hit and the answer is the start height
    // less the depth: 0.5 - 1 = -0.5.
    engine::Vector3 none = SetGroundPosition::GetGroundPosition({20, 0.5f, 0}, 1, -1);
    EXPECT_NEAR(none.y, -0.5f, 1e-4) << "nothing below: the probe's own depth";
}

TEST_F(PropsTest, BreakCollisionItem_IsPhysicalWhileAVehicleIsNearAndGoesOnceStruck) {
    auto* item = Create("Barrel")->AddComponent<BreakCollisionItem>();
    auto* truck = Create("Truck");
    truck->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* part = Create("Bumper");
    part->transform->SetParent(truck->transform, false);
    auto* bumper = part->AddComponent<engine::BoxCollider>();
    Step(1, kFrame);
    // The bumper has no rigidbody of its own, only its parent truck has one, and it must still
    // count as a vehicle.
    EXPECT_TRUE(BreakCollisionItem::Condition(bumper));

    item->OnTriggerEnter(bumper);
    EXPECT_NE(item->GetComponent<engine::Rigidbody>(), nullptr) << "knockable while the truck is near";
    EXPECT_FLOAT_EQ(item->GetComponent<engine::Rigidbody>()->Mass(), 10);
    item->OnTriggerExit(bumper);
    StepSeconds(4.9, kFrame);
    EXPECT_NE(item->GetComponent<engine::Rigidbody>(), nullptr);
    StepSeconds(0.2, kFrame);
    EXPECT_EQ(item->GetComponent<engine::Rigidbody>(), nullptr) << "static again 5 s after the truck left";

    engine::Collision hit;
    hit.rigidbody = truck->GetComponent<engine::Rigidbody>();
    hit.collider = bumper;
    hit.gameObject = truck;
    // The item's rigidbody has just been removed again, so this strike has to count while the item
    // is static.
    item->OnCollisionEnter(hit);
    EXPECT_TRUE(item->isHit);
    // The Ref is taken before the wait because it compares equal to null once the object is
    // destroyed, whereas the plain item pointer would dangle.
    engine::Ref<engine::GameObject> barrel = item->gameObject;
    StepSeconds(5.1, kFrame);
    EXPECT_EQ(barrel, nullptr) << "struck, it is removed 5 s later";
}

TEST_F(PropsTest, MatColorAnim_PulsesTheAlphaAndStoppingPutsTheColourBack) {
    auto* lamp = Create("Lamp");
    lamp->AddComponent<engine::MeshRenderer>();
    auto* pulse = lamp->AddComponent<MatColorAnim>();
    pulse->autoPlay = true;
    pulse->time = 1;
    Step(1, kFrame);
    ASSERT_NE(pulse->material, nullptr);
    // The material and tempColor get the same colour, and the pulse is stopped and started again,
    // so the timed checks begin from a known colour at a known moment.
    pulse->material->SetColor("_TintColor", engine::Color(1, 0.5f, 0, 1));
    pulse->tempColor = engine::Color(1, 0.5f, 0, 1);
    pulse->StopMaterialAnimation();
    pulse->StartMaterialAnimation();
    StepSeconds(1.0, kFrame);
    EXPECT_NEAR(pulse->material->GetColor("_TintColor").a, 0.1f, 0.03f);
    StepSeconds(1.0, kFrame);
    EXPECT_NEAR(pulse->material->GetColor("_TintColor").a, 1, 0.03f) << "and back";
    // Half a second into the next fall the alpha is between 1 and 0.1, so stopping here has a
    // changed colour to put back.
    StepSeconds(0.5, kFrame);
    pulse->StopMaterialAnimation();
    EXPECT_EQ(pulse->material->GetColor("_TintColor"), engine::Color(1, 0.5f, 0, 1));
    StepSeconds(0.5, kFrame);
    EXPECT_EQ(pulse->material->GetColor("_TintColor"), engine::Color(1, 0.5f, 0, 1)) << "stopped for good";
}

}  // namespace
