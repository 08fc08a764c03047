// Scene singletons: found, never made; the first registered stays; a second one removes its object.
#include "framework/ui/w_singleton.h"

#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "framework/ui/singleton.h"
#include "tests/support/scene_fixture.h"

namespace {

// Test singleton on the wSingleton base that notes, during its own Awake, whether lookup already
// returns it. The tests create it on active, inactive and duplicate objects and then compare
// Instance() with the component they expect.
class ScreenStack : public wSingleton<ScreenStack> {
    ENGINE_COMPONENT(ScreenStack, wSingleton<ScreenStack>)
public:
    bool seenInstanceAtCreation = false;
    void Awake() override {
        // The base Awake must come first, so the flag records what Instance() gives once the base
        // has done its part.
        wSingleton<ScreenStack>::Awake();
        seenInstanceAtCreation = Instance() == this;
    }
};
ENGINE_REGISTER(ScreenStack)
void ScreenStack::Reflect(engine::TypeBuilder<ScreenStack>&) {}

// A second singleton type on the other base class. It serves both as an unrelated neighbour on one
// object and as proof that each type has its own instance.
class OtherStack : public KTQGames::Singleton<OtherStack> {
    ENGINE_COMPONENT(OtherStack, KTQGames::Singleton<OtherStack>)
};
ENGINE_REGISTER(OtherStack)
void OtherStack::Reflect(engine::TypeBuilder<OtherStack>&) {}

using WSingletonTest = testing_support::SceneFixture;

TEST_F(WSingletonTest, Instance_FindsOnlyActiveComponentsAndMakesNone) {
    EXPECT_EQ(ScreenStack::Instance(), nullptr);
    auto* hidden = Create("Hidden");
    hidden->SetActive(false);
    // Added while its object is inactive, so Instance() still gives null, although the search that
    // includes inactive objects counts 1.
    hidden->AddComponent<ScreenStack>();
    EXPECT_EQ(ScreenStack::Instance(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<ScreenStack>(true).size(), 1u);
}

TEST_F(WSingletonTest, InstanceAskedBeforeCreation_StaysRegisteredThroughItsOwnCreation) {
    // An inactive object's components are created when it is first activated.
    auto* object = Create("Stack");
    object->SetActive(false);
    auto* stack = object->AddComponent<ScreenStack>();
    object->SetActive(true);
    EXPECT_TRUE(stack->seenInstanceAtCreation);
    EXPECT_EQ(ScreenStack::Instance(), stack);
}

TEST_F(WSingletonTest, SecondLiveInstance_DestroysItsWholeObject) {
    auto* first = Create("First")->AddComponent<ScreenStack>();
    auto* secondObject = Create("Second");
    // This neighbour is no duplicate, yet it shares the object, so the missing "Second" below
    // shows that the object goes and not just the extra component.
    auto* extra = secondObject->AddComponent<OtherStack>();
    secondObject->AddComponent<ScreenStack>();
    Step();
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    EXPECT_EQ(ScreenStack::Instance(), first);
    (void)extra;
}

TEST_F(WSingletonTest, DestroyedInstance_IsReplacedByTheNextOne) {
    auto* first = Create("First")->AddComponent<ScreenStack>();
    // The first must be gone before "Next" is made. With both alive, "Next" would be the duplicate
    // and lose its object.
    engine::Destroy(first->gameObject);
    Step();
    auto* next = Create("Next")->AddComponent<ScreenStack>();
    EXPECT_EQ(ScreenStack::Instance(), next);
    EXPECT_NE(engine::GameObject::Find("Next"), nullptr);
}

TEST_F(WSingletonTest, KtqSingleton_FollowsTheSameRulesPerType) {
    auto* stack = Create("Stack")->AddComponent<ScreenStack>();
    auto* other = Create("Other")->AddComponent<OtherStack>();
    EXPECT_EQ(ScreenStack::Instance(), stack);
    EXPECT_EQ(OtherStack::Instance(), other);
    // Only a second OtherStack triggers the removal; the living ScreenStack on "Stack" has no
    // bearing on it.
    Create("OtherTwin")->AddComponent<OtherStack>();
    Step();
    EXPECT_EQ(engine::GameObject::Find("OtherTwin"), nullptr);
}

}  // namespace
