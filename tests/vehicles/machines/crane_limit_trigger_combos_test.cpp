/*
 * Checks a box of six trigger slabs that keeps a crane from driving into obstacles. Each slab
 * collects the colliders touching it, and the combos component reads those counts to zero the
 * parts of an input that push into a touched side. One rule covers slewing and the boom, the other
 * the telescope and the cord. Sides are relabelled when the box is turned against the crane body.
 * The tests call the trigger callback directly and then pass an input through a rule, which
 * changes it in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/machines/crane_limit_trigger_combos.h"

namespace {

class CraneLimitBoxTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        machine = Create("Machine");
        box = Create("LimitBox");
        box->transform->SetParent(machine->transform);
        combos = box->AddComponent<CraneLimitTriggerCombos>();
        // The slabs are alike except for name and order, and are parented to the box before
        // SearchChildLimitTrigger fills the six side references.
        for (const char* name : {"Forward", "Backward", "Left", "Right", "Up", "Down"}) {
            engine::GameObject* slab = Create(name);
            slab->transform->SetParent(box->transform);
            slab->AddComponent<engine::BoxCollider>()->isTrigger = true;
            slab->AddComponent<CraneLimitTrigger>();
        }
        combos->SearchChildLimitTrigger();
        // Stands outside the machine's hierarchy, so the slabs count it as foreign.
        obstacle = Create("Stack")->AddComponent<engine::BoxCollider>();
    }
    // Calls the callback by hand, so a touch needs neither overlapping shapes nor a physics step.
    void Touch(const engine::Ref<CraneLimitTrigger>& slab) { slab->OnTriggerEnter(obstacle); }

    engine::GameObject* machine = nullptr;
    engine::GameObject* box = nullptr;
    CraneLimitTriggerCombos* combos = nullptr;
    engine::BoxCollider* obstacle = nullptr;
};

TEST_F(CraneLimitBoxTest, Slab_CountsForeignSolidsAndWaterButNotItsOwnMachineOrOtherTriggers) {
    struct Case {
        const char* name;
        bool trigger;
        bool ownMachine;
        int expected;
    };
    // A trigger counts only when its name contains Water, with a capital: SeaWaterEdge counts,
    // water does not. A solid counts unless it belongs to the machine.
    const Case kCases[] = {
        {"Stack", false, false, 1},      {"Boom", false, true, 0},         {"Water", true, false, 1},
        {"SeaWaterEdge", true, false, 1}, {"water", true, false, 0},       {"ParkArea", true, false, 0},
    };
    for (const Case& c : kCases) {
        CraneLimitTrigger* slab = combos->down.Get();
        // Emptied for each row, so the expected count is that of one collider alone.
        slab->colliderList.clear();
        engine::GameObject* other = Create(c.name);
        // Parented before the touch, because membership of the machine decides whether the touch
        // counts.
        if (c.ownMachine) other->transform->SetParent(machine->transform);
        auto* collider = other->AddComponent<engine::BoxCollider>();
        collider->isTrigger = c.trigger;
        slab->OnTriggerEnter(collider);
        EXPECT_EQ(slab->hitCount(), c.expected) << c.name;
    }
}

// No exit callback is sent here; the count itself must leave out colliders that no longer qualify.
TEST_F(CraneLimitBoxTest, Slab_DropsCollidersThatAreDisabledDestroyedOrNowPartOfTheMachine) {
    Touch(combos->down);
    EXPECT_EQ(combos->down->hitCount(), 1);
    obstacle->SetEnabled(false);
    EXPECT_EQ(combos->down->hitCount(), 0);
    obstacle->SetEnabled(true);
    // Touched again after re-enabling, so that the reparenting below has a counted collider to
    // drop.
    Touch(combos->down);
    obstacle->transform->SetParent(machine->transform);  // a container hung under the spreader
    EXPECT_EQ(combos->hitCount(), 0);
}

// With forward and right touched, {1, -1} loses both parts, while the opposite input {-1, 1}
// passes untouched so the crane can back away. The null body means no relabelling by yaw.
TEST_F(CraneLimitBoxTest, BodyRule_ZeroesOnlyTheComponentsPushingIntoATouchedSide) {
    Touch(combos->forward);
    Touch(combos->right);
    engine::Vector2 input{1, -1};
    combos->ClampBodyRotationInput(input, nullptr);
    EXPECT_EQ(input.x, 0) << "slewing right into the right side";
    EXPECT_EQ(input.y, 0) << "lowering the boom into the front side";
    input = {-1, 1};
    combos->ClampBodyRotationInput(input, nullptr);
    EXPECT_EQ(input.x, -1);
    EXPECT_EQ(input.y, 1);
}

// If touched opposites each blocked their own direction, a crane with a grounded container could
// neither slew nor move its boom.
TEST_F(CraneLimitBoxTest, BothRules_ASideTouchedTogetherWithItsOppositeHoldsNeitherWay) {
    // The ground under a hooked container reaches the foot of all four sides at once.
    for (auto* side : {&combos->forward, &combos->backward, &combos->left, &combos->right}) Touch(*side);
    for (float way : {-1.0f, 1.0f}) {
        engine::Vector2 input{way, way};
        combos->ClampBodyRotationInput(input, nullptr);
        EXPECT_EQ(input.x, way) << "slewing";
        EXPECT_EQ(input.y, way) << "the boom";
        // The second part stays 0 because it drives the cord, which the four sides are not meant
        // to decide here.
        input = {way, 0};
        combos->ClampStretchInput(input, nullptr);
        EXPECT_EQ(input.x, way) << "the telescope";
    }
    // The down side still stops lowering.
    Touch(combos->down);
    engine::Vector2 input{0, -1};
    combos->ClampBodyRotationInput(input, nullptr);
    EXPECT_EQ(input.y, 0);
}

// Up alone stops extending (x = 1) and the cord at y = -1, and lets the reverse of both through.
TEST_F(CraneLimitBoxTest, StretchRule_UpAndDownSlabsBlockTheTelescopeAndCordAsDocumented) {
    Touch(combos->up);
    engine::Vector2 input{1, -1};
    combos->ClampStretchInput(input, nullptr);
    EXPECT_EQ(input.x, 0);
    EXPECT_EQ(input.y, 0);
    input = {-1, 1};
    combos->ClampStretchInput(input, nullptr);
    EXPECT_EQ(input.x, -1);
    EXPECT_EQ(input.y, 1);

    // With up still touched, the cord is now held both ways: y = -1 by up as before, and y = 1 by
    // down.
    Touch(combos->down);
    input = {1, 1};
    combos->ClampStretchInput(input, nullptr);
    EXPECT_EQ(input.x, 1) << "with both hit the telescope is free of them";
    EXPECT_EQ(input.y, 0);
    input = {-1, -1};
    combos->ClampStretchInput(input, nullptr);
    EXPECT_EQ(input.x, -1);
    EXPECT_EQ(input.y, 0);
}

TEST_F(CraneLimitBoxTest, Relabel_ByTheYawBetweenCraneBodyAndBox) {
    engine::GameObject* craneBody = Create("CraneBody");
    struct Case {
        float yaw;
        const char* touched;
        engine::Vector2 input;
        engine::Vector2 expected;
    };
    // The quarter turns meet at 45 and 135 degrees: at 45 the forward slab still plays forward,
    // while at 135 the backward slab already does. Only between the two does the left slab take
    // that part.
    const Case kCases[] = {
        // Turned 90 degrees clockwise: the left side plays forward, the forward side plays right.
        {90, "Left", {0, -1}, {0, 0}},
        {90, "Forward", {1, 0}, {0, 0}},
        {90, "Forward", {0, -1}, {0, -1}},
        {45, "Forward", {0, -1}, {0, 0}},
        {135, "Backward", {0, -1}, {0, 0}},
        {-90, "Right", {0, -1}, {0, 0}},
    };
    for (const Case& c : kCases) {
        // Drops the previous row's touch, which would otherwise block inputs under the new yaw.
        combos->ClearTriggerColliderList();
        box->transform->SetEulerAngles({0, c.yaw, 0});
        std::string name = c.touched;
        CraneLimitTrigger* slab = name == "Left"       ? combos->left.Get()
                                  : name == "Forward"  ? combos->forward.Get()
                                  : name == "Backward" ? combos->backward.Get()
                                                       : combos->right.Get();
        slab->OnTriggerEnter(obstacle);
        engine::Vector2 input = c.input;
        // The crane body is never turned, so the yaw between it and the box equals the box's own
        // yaw.
        combos->ClampBodyRotationInput(input, craneBody->transform);
        EXPECT_NEAR(combos->forwardAngle, c.yaw, 1e-3);
        EXPECT_EQ(input.x, c.expected.x) << c.yaw << " " << c.touched;
        EXPECT_EQ(input.y, c.expected.y) << c.yaw << " " << c.touched;
    }
}

TEST_F(CraneLimitBoxTest, Size_PlacesTheSlabsAndKeepsAReversedBoxReversed) {
    combos->limitSize = {2.4f, 2.6f, 6};
    combos->limitInterval = {0.1f, 0.1f};
    // Taken before the reversal, since afterwards the same slab is reached through backward.
    CraneLimitTrigger* physicalFront = combos->forward.Get();
    combos->SetInverDiretion(true);
    combos->SetTriggerCombosSize();
    EXPECT_TRUE(combos->inReverse);
    EXPECT_EQ(combos->backward.Get(), physicalFront);
    // Half the length plus the gap: 6 / 2 + 0.1 = 3.1. The height below works alike: -(2.6 / 2 +
    // 0.1) = -1.4.
    EXPECT_FLOAT_EQ(physicalFront->transform->LocalPosition().z, 3.1f);
    EXPECT_FLOAT_EQ(combos->down->transform->LocalPosition().y, -1.4f);
    EXPECT_FLOAT_EQ(combos->down->transform->LocalScale().z, 6);
    combos->SetInverDiretion(false);
    // Reads the size back from the placed slabs, so setting and getting must agree.
    combos->GetTriggerCombosSize();
    EXPECT_NEAR(combos->limitSize.x, 2.4f, 1e-5);
    EXPECT_NEAR(combos->limitSize.z, 6, 1e-5);
}

}  // namespace
