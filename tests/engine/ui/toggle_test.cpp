// Toggles flip on click; in a group exactly one stays on unless the group allows none.
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Build makes three toggles in one ToggleGroup, each with a check mark and a listener that logs
// its changes as index plus sign, such as "1+". Tests click by index and compare the toggles'
// states and the log with what the group should allow. Build appends to `toggles`, so a test that
// calls it again has to clear the lists first. One test makes a lone toggle instead and does
// without Build.
class ToggleTest : public testing_support::UIFixture {
protected:
    // Three toggles side by side in a group; `on` says which start on.
    void Build(bool allowSwitchOff, std::vector<bool> on) {
        Canvas* canvas = MakeCanvas();
        group = canvas->gameObject->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < 3; ++i) {
            Image* image = MakeImage("Toggle" + std::to_string(i), canvas->transform, {i * 100.0f - 100, 0}, {80, 80});
            Image* check = MakeImage("Check", image->transform, {}, {40, 40});
            // The check lies over the toggle's middle, where a click lands, and must not take the
            // raycast itself.
            check->raycastTarget = false;
            // Inactive while it is set up, so that the toggle comes to life with its state, group
            // and listener already in place.
            image->gameObject->SetActive(false);
            auto* toggle = image->gameObject->AddComponent<Toggle>();
            toggle->isOn = on[i];
            toggle->graphic = check;
            toggle->group = group;
            // `i` is captured by value, since the loop variable is gone by the time a click calls
            // the listener.
            toggle->onValueChanged.AddListener([this, i](bool v) { changes.push_back(std::to_string(i) + (v ? "+" : "-")); });
            image->gameObject->SetActive(true);
            toggles.push_back(toggle);
        }
        Step();
    }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (Toggle* t : toggles) states.push_back(t->isOn);
        return states;
    }
    void Click(int i) { EventSystem::SimulateClick(toggles[i]->gameObject); }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, Group_SwitchesToTheClickedToggle) {
    Build(false, {true, false, false});
    Click(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    // The old toggle goes off before the new one reports on. The start-up logged nothing, as one
    // toggle was already on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    // Clicking the toggle that is on changes nothing and notifies nobody, because the group must
    // keep one on.
    Click(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(group->FirstActiveToggle(), toggles[1]);
}

TEST_F(ToggleTest, Group_AllowingSwitchOff_LetsTheLastOneGoOff) {
    Build(true, {false, false, true});
    Click(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, Group_SettlesOnExactlyOneAtStart) {
    struct Case {
        std::vector<bool> on;
        bool allowSwitchOff;
        std::vector<bool> expected;
    };
    // With none on, the first is switched on unless the group allows none. With several on, the
    // later one wins under either setting: {true, true, false} ends as {false, true, false}.
    const Case cases[] = {
        {{false, false, false}, false, {true, false, false}},
        {{false, false, false}, true, {false, false, false}},
        {{true, true, false}, false, {false, true, false}},
        {{false, true, true}, true, {false, false, true}},
    };
    for (const Case& c : cases) {
        MakeWorld(testing_support::SourceDir() + "/content");
        // These pointers belong to the world just replaced, and Build would add the new toggles
        // behind them.
        toggles.clear();
        changes.clear();
        Build(c.allowSwitchOff, c.on);
        EXPECT_EQ(States(), c.expected) << c.on[0] << c.on[1] << c.on[2] << " allow " << c.allowSwitchOff;
        EXPECT_LE(group->ActiveToggles().size(), 1u);
    }
}

TEST_F(ToggleTest, CheckMark_ShowsWhileOn) {
    Build(false, {true, false, false});
    EXPECT_FLOAT_EQ(toggles[0]->graphic->CrossFadeAlpha(), 1);
    EXPECT_FLOAT_EQ(toggles[1]->graphic->CrossFadeAlpha(), 0);
    Click(1);
    // Read as soon as the click returns, so the check mark has to switch at once rather than fade
    // over later frames.
    EXPECT_FLOAT_EQ(toggles[0]->graphic->CrossFadeAlpha(), 0);
    EXPECT_FLOAT_EQ(toggles[1]->graphic->CrossFadeAlpha(), 1);
}

TEST_F(ToggleTest, WithoutGroup_FlipsAndNotifiesOnlyOnChange) {
    Canvas* canvas = MakeCanvas();
    auto* toggle = MakeImage("Solo", canvas->transform, {}, {80, 80})->gameObject->AddComponent<Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool v) { values.push_back(v); });
    EventSystem::SimulateClick(toggle->gameObject);
    EventSystem::SimulateClick(toggle->gameObject);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    // The toggle starts on: the first click reports false and the second true. Both SetIsOn(true)
    // calls find it on already and stay silent, and the last call turns it off without a report.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle->isOn);
}

TEST_F(ToggleTest, DestroyedGroupOrToggle_LeavesTheRestWorking) {
    Build(false, {true, false, false});
    // toggles[0] dangles from here on, so the states are read one by one instead of through
    // States(), which would touch it.
    DestroyImmediate(toggles[0]->gameObject);
    EXPECT_EQ(group->Toggles().size(), 2u);
    Click(2);
    EXPECT_TRUE(toggles[2]->isOn);
    DestroyImmediate(group);
    Click(1);
    EXPECT_TRUE(toggles[1]->isOn);
    // With the group gone nothing switches the others off, so two toggles may be on together.
    EXPECT_TRUE(toggles[2]->isOn);
}

}  // namespace
