#pragma once
// Shared pieces of the widget tests: a screen that counts what the stack asks of it, a click
// counter for buttons in test templates, and a fixture with a "Parent" canvas and a manager over
// the test content in tests/framework/ui/content.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "framework/ui/widget.h"
#include "framework/ui/widget_manager.h"
#include "tests/support/root_canvas.h"
#include "tests/support/scene_fixture.h"

class CountingWidget : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(CountingWidget, Orbix::Widget::Widget)
public:
    int inits = 0;
    int updates = 0;
    int shows = 0;
    int hides = 0;

    void Awake() override;
    void Init() override { ++inits; }
    void UpdateWidget() override { ++updates; }
};

class ClickCounter : public engine::Behaviour {
    ENGINE_COMPONENT(ClickCounter, engine::Behaviour)
public:
    int hits = 0;
    void Hit() { ++hits; }
};

namespace testing_support {

// Clicks the centre of an object through the event system.
void ClickObject(engine::GameObject* object);

class WidgetStackFixture : public SceneFixture {
protected:
    void SetUp() override;

    engine::GameObject* MakeCanvas(const std::string& name, const std::string& tag) { return MakeRootCanvas(name, tag); }
    // The opacity of the screen's canvas group (what its fade tween animates).
    static float Alpha(Orbix::Widget::Widget* screen);
    static bool Interactable(Orbix::Widget::Widget* screen);
    static bool Shown(Orbix::Widget::Widget* screen) { return screen && screen->gameObject->ActiveSelf(); }
    // The click counter of the screen's child "Button".
    static ClickCounter* ButtonOf(Orbix::Widget::Widget* screen);
    static void Click(engine::GameObject* object) { ClickObject(object); }

    engine::GameObject* canvas = nullptr;
    Orbix::Widget::WidgetManager* manager = nullptr;
};

}  // namespace testing_support
