/*
 * Sets up the world the widget tests share and reads screen state for their checks. Each test gets
 * the test content, a "Parent" canvas and then a manager, in that order. The counting components
 * are registered with the engine so that templates can carry them, and they record events for the
 * tests to read back.
 */
#include "tests/framework/ui/widget_test_support.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/widget_pop_and_cache_button.h"

ENGINE_REGISTER(CountingWidget)
void CountingWidget::Reflect(engine::TypeBuilder<CountingWidget>&) {}

void CountingWidget::Awake() {
    // The override replaces the base Awake, so it has to be called explicitly.
    Widget::Awake();
    OnShow.AddListener([this] { ++shows; });
    OnHide.AddListener([this] { ++hides; });
}

// Hit is registered by name so that a button in a template can call it.
ENGINE_REGISTER(ClickCounter)
void ClickCounter::Reflect(engine::TypeBuilder<ClickCounter>& t) { t.Method("Hit", &ClickCounter::Hit); }

namespace testing_support {

void WidgetStackFixture::SetUp() {
    SceneFixture::SetUp();
    MakeWorld(SourceDir() + "/tests/framework/ui/content");
    // The cache is static and outlives a test, so screens left in it would show up in the next
    // one.
    WidgetPopAndCacheButton::cacheWidgets.clear();
    canvas = MakeCanvas("Canvas", "Parent");
    manager = Create("WidgetManager")->AddComponent<Orbix::Widget::WidgetManager>();
}

// Gives -1 without a screen or a group, a value no real opacity takes.
float WidgetStackFixture::Alpha(Orbix::Widget::Widget* screen) {
    auto* group = screen ? screen->GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha : -1.0f;
}

bool WidgetStackFixture::Interactable(Orbix::Widget::Widget* screen) {
    auto* group = screen ? screen->GetComponent<engine::CanvasGroup>() : nullptr;
    return group && group->interactable;
}

ClickCounter* WidgetStackFixture::ButtonOf(Orbix::Widget::Widget* screen) {
    engine::Transform* button = screen ? screen->transform->Find("Button") : nullptr;
    return button ? button->gameObject->GetComponent<ClickCounter>() : nullptr;
}

void ClickObject(engine::GameObject* object) { engine::EventSystem::SimulateClick(object); }

}  // namespace testing_support
