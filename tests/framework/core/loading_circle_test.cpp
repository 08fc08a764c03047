// The loading spinner: one block shown, stepping on in real time, reversible.
#include "framework/core/loading_circle.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/scene_fixture.h"

namespace {

class LoadingCircleTest : public testing_support::SceneFixture {
protected:
    // Builds a spinner from child blocks. Speed, direction and blocks are set while the object is
    // inactive, because the component checks its speed on activation.
    LoadingCircle* MakeCircle(int blocks, float turnSpeed, bool inverse = false) {
        auto* object = Create("Spinner");
        object->SetActive(false);
        auto* circle = object->AddComponent<LoadingCircle>();
        circle->turnSpeed = turnSpeed;
        circle->inverseDirection = inverse;
        for (int i = 0; i < blocks; ++i) {
            auto* block = Create("Block" + std::to_string(i));
            block->transform->SetParent(object->transform);
            circle->circleblocks.emplace_back(block->transform);
            // The same order is kept for Shown(), so its result is the index at which a block was
            // created. A second circle in one test would add to this list.
            ordered.push_back(block->transform);
        }
        object->SetActive(true);
        return circle;
    }
    // A block counts as shown when its x scale is exactly 1. The result is -1 if none is, and a
    // second shown block fails the test.
    int Shown() {
        int shown = -1;
        for (size_t i = 0; i < ordered.size(); ++i)
            if (ordered[i]->LocalScale().x == 1) {
                EXPECT_EQ(shown, -1) << "two blocks shown";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    std::vector<engine::Transform*> ordered;
};

TEST_F(LoadingCircleTest, OneBlockAtATime_AdvancingInRealTimeAndWrapping) {
    // At speed 2 a block stays for 0.5 s. Each round steps 0.01 + 0.49 s, so the samples fall at
    // 0.01, 0.51, 1.01 s and so on, just after a change; the fifth, at 2.01 s, is back at block 0.
    MakeCircle(4, 2);
    engine::Time::timeScale = 0;
    const int expected[] = {0, 1, 2, 3, 0, 1};
    for (int shown : expected) {
        Step(1, 0.01);
        EXPECT_EQ(Shown(), shown);
        Step(1, 0.49);
    }
}

TEST_F(LoadingCircleTest, InverseDirection_RunsThroughTheBlocksBackwards) {
    MakeCircle(4, 2, true);
    // The reversed run begins at the last block, not at block 0, and wraps from 0 to 3.
    const int expected[] = {3, 2, 1, 0, 3};
    for (int shown : expected) {
        Step(1, 0.01);
        EXPECT_EQ(Shown(), shown);
        Step(1, 0.49);
    }
}

TEST_F(LoadingCircleTest, EmptyListShowsNothing_AndANonPositiveSpeedDisablesIt) {
    auto* empty = MakeCircle(0, 2);
    // Ten frames with no blocks must pass without trouble and leave the component enabled.
    Step(10);
    EXPECT_TRUE(empty->Enabled());
    // Zero is the limit case: the component turns itself off on activation, before any frame is
    // stepped.
    auto* stopped = MakeCircle(3, 0);
    EXPECT_FALSE(stopped->Enabled());
    EXPECT_TRUE(Logged().Contains("Turn speed value should to be bigger than zero"));
}

}  // namespace
