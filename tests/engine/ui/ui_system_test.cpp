// The UI system's place in the frame: layouts are rebuilt before events are dispatched, and
// handlers may bring new engine systems to life mid-frame.
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Counts its phases; made on first use like any engine module's per-world state.
template <int N>
struct ProbeSystem : EngineSystem {
    ProbeSystem() { World::Current().AddSystem(this); }
    ~ProbeSystem() override { World::Current().RemoveSystem(this); }
    int Order() const override { return -100 + N; }
    void AfterUpdate() override { ++afterUpdates; }
    void LateFrame() override { ++lateFrames; }
    int afterUpdates = 0;
    int lateFrames = 0;
};

template <int... N>
void MakeProbes(std::integer_sequence<int, N...>) {
    (World::Current().Extension<ProbeSystem<N>>(), ...);
}

class UISystemTest : public testing_support::UIFixture {};

TEST_F(UISystemTest, ClickThatMakesNewEngineSystems_RunsThemFromTheNextPhase) {
    Canvas* canvas = MakeCanvas();
    auto* button = MakeImage("Button", canvas->transform, {}, {100, 100})->gameObject->AddComponent<Button>();
    button->onClick.AddListener([] { MakeProbes(std::make_integer_sequence<int, 12>{}); });
    Input::SetMouse(Centre(), 0, true);
    Input::SetMouse(Centre(), 0, false);
    Step();
    auto& first = World::Current().Extension<ProbeSystem<0>>();
    auto& last = World::Current().Extension<ProbeSystem<11>>();
    EXPECT_EQ(first.afterUpdates, 0);
    EXPECT_EQ(first.lateFrames, 1);
    Step();
    EXPECT_EQ(first.afterUpdates, 1);
    EXPECT_EQ(last.lateFrames, 2);
}

TEST_F(UISystemTest, Layout_IsRebuiltBeforeEventsOfTheSameFrame) {
    Canvas* canvas = MakeCanvas();
    RectTransform* column = MakeRect("Column", canvas->transform, {}, {200, 400});
    column->gameObject->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = true;
    MakeImage("Top", column, {}, {10, 10});
    auto* bottom = MakeImage("Bottom", column, {}, {10, 10})->gameObject->AddComponent<Button>();
    int clicks = 0;
    bottom->onClick.AddListener([&] { ++clicks; });
    // The lower half of the column, where the layout puts the second row.
    Input::SetMouse(Centre({0, -100}), 0, true);
    Input::SetMouse(Centre({0, -100}), 0, false);
    Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
