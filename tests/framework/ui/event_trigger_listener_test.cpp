// Pointer events of one object turned into chained callbacks with the object.
#include "framework/ui/event_trigger_listener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/ui/widget_test_support.h"

namespace {

using EventTriggerListenerTest = testing_support::SceneFixture;

TEST_F(EventTriggerListenerTest, Get_ReturnsTheSameListenerAndEventsReachTheChainInOrder) {
    testing_support::MakeRootCanvas("Canvas", "Parent");
    engine::GameObject* raise = Create("Raise");
    auto* rect = engine::RectTransform::Ensure(raise);
    rect->SetParent(engine::GameObject::Find("Canvas")->transform, false);
    rect->SetSizeDelta({120, 120});
    raise->AddComponent<engine::Image>();

    EventTriggerListener* listener = EventTriggerListener::Get(raise);
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(EventTriggerListener::Get(raise), listener);

    std::vector<std::string> calls;
    listener->onDown += [&](engine::GameObject* o) { calls.push_back("down:" + o->Name()); };
    listener->onUp += [&](engine::GameObject* o) { calls.push_back("up:" + o->Name()); };
    listener->onUp += [&](engine::GameObject*) { calls.push_back("up2"); };
    Step();

    auto point = engine::EventSystem::ScreenPointOf(raise);
    ASSERT_TRUE(point.has_value());
    engine::EventSystem::SimulatePointerDown(*point);
    engine::EventSystem::SimulatePointerUp(*point);
    EXPECT_EQ(calls, (std::vector<std::string>{"down:Raise", "up:Raise", "up2"}));
}

TEST_F(EventTriggerListenerTest, EventWithoutSubscriber_DoesNothing) {
    testing_support::MakeRootCanvas("Canvas", "Parent");
    engine::GameObject* button = Create("Lonely");
    engine::RectTransform::Ensure(button)->SetParent(engine::GameObject::Find("Canvas")->transform, false);
    button->AddComponent<engine::Image>();
    EventTriggerListener::Get(button);
    Step();
    testing_support::ClickObject(button);
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace
