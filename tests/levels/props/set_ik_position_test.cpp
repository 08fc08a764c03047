// A figure's hand kept on a rail: the limb goal eases in over half a second from enabling, sits
// at the offset in the rail's space with the rail's rotation, and starts again from nothing when
// re-enabled; on a passenger figure the stiff arm points at the rail while its idle clip plays.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "levels/props/set_ik_position.h"
#include "tests/support/scene_fixture.h"

namespace {

constexpr double kFrame = 0.02;

class SetIKPositionTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto* prefab = engine::Resources::Load<engine::GameObject>("Persons/Student1");
        ASSERT_NE(prefab, nullptr);
        figure = engine::Instantiate(prefab);
        animator = figure->GetComponent<engine::Animator>();
        shoulder = figure->transform->Find("ArmL");
        ASSERT_NE(shoulder, nullptr);
        animator->leftHand = shoulder->Find("Mesh");
        animator->ikBones = 1;
        rail = Create("Rail")->transform;
        rail->SetPosition(shoulder->Position() + engine::Vector3(0, 0, 2));
        rail->SetEulerAngles({0, 90, 0});
    }
    SetIKPosition* Hold() {
        auto* holder = Create("Holder");
        holder->SetActive(false);
        auto* hold = holder->AddComponent<SetIKPosition>();
        hold->animator = animator;
        hold->target = rail;
        hold->type = engine::AvatarIKGoal::LeftHand;
        hold->offset = {0, 0, 0.5f};
        holder->SetActive(true);
        return hold;
    }
    // How far the arm points toward `point`: 1 straight at it.
    float Aim(engine::Vector3 point) const {
        engine::Vector3 arm = animator->leftHand->Position() - shoulder->Position();
        return engine::Vector3::Dot(arm.Normalized(), (point - shoulder->Position()).Normalized());
    }
    engine::GameObject* figure = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* shoulder = nullptr;
    engine::Transform* rail = nullptr;
};

TEST_F(SetIKPositionTest, Hold_EasesInOverHalfASecondOntoTheOffsetInTheTargetsSpace) {
    SetIKPosition* hold = Hold();
    EXPECT_FLOAT_EQ(hold->weight, 0);
    StepSeconds(0.26, kFrame);
    EXPECT_NEAR(hold->weight, 0.5f, 0.03f) << "two a second";
    EXPECT_NEAR(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), hold->weight, 1e-6f);
    const engine::Vector3 goal = rail->Position() + engine::Vector3(0.5f, 0, 0);  // (0, 0, 0.5) turned by 90° yaw
    EXPECT_LT(engine::Vector3::Distance(hold->pos, goal), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(animator->GetIKRotation(engine::AvatarIKGoal::LeftHand), rail->Rotation()), 0.01f);
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(engine::AvatarIKGoal::LeftHand), 0) << "left as the animator has it";

    StepSeconds(0.3, kFrame);
    EXPECT_FLOAT_EQ(hold->weight, 1);
    for (int frame = 0; frame < 20; ++frame) {
        Step(1, kFrame);
        ASSERT_GT(Aim(goal), 0.9999f) << "the arm stays on the rail while the idle clip plays, frame " << frame;
    }

    hold->SetEnabled(false);
    Step(1, kFrame);
    EXPECT_LT(Aim(goal), 0.9f) << "let go, the arm hangs again";
    hold->SetEnabled(true);
    EXPECT_FLOAT_EQ(hold->weight, 0) << "each enabling eases in again";
}

TEST_F(SetIKPositionTest, Hold_WithoutATargetLeavesTheLimbAlone) {
    SetIKPosition* hold = Hold();
    hold->target = nullptr;
    StepSeconds(0.5, kFrame);
    EXPECT_FLOAT_EQ(hold->weight, 0);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0);
}

}  // namespace
