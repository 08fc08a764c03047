/*
 * Turns a button click into a stack operation. Start attaches a listener, a click waits for
 * actionDelayTime, and OnButtonClick then chooses pop or push by what is on top at that later
 * moment. Update runs the same test every frame to keep the state item in step.
 */
#include "framework/ui/widget_button.h"

#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/ui/three_state_button.h"
#include "framework/ui/widget_manager.h"

using Orbix::Widget::WidgetManager;

ENGINE_REGISTER(WidgetButton)
void WidgetButton::Reflect(engine::TypeBuilder<WidgetButton>& t) {
    t.Field("togglePushAndPopClick", &WidgetButton::togglePushAndPopClick)
        .Field("actionDelayTime", &WidgetButton::actionDelayTime)
        .Field("button", &WidgetButton::button)
        .Field("widgetStateItem", &WidgetButton::widgetStateItem)
        .Field("widgetData", &WidgetButton::widgetData)
        .Method("OnButtonClickWithDelay", &WidgetButton::OnButtonClickWithDelay)
        .Method("OnButtonClick", &WidgetButton::OnButtonClick)
        .Method("OnPopClick", &WidgetButton::OnPopClick)
        .Method("OnPushClick", &WidgetButton::OnPushClick);
}

void WidgetButton::Start() {
    if (!button) button = GetComponent<engine::Button>();
    if (!button) return;
    // The button may sit on another object and outlive this one, so the listener holds a checked
    // reference.
    engine::Ref<WidgetButton> self = this;
    listenerId_ = button->onClick.AddListener([self] {
        if (self) self->OnButtonClickWithDelay();
    });
}

void WidgetButton::OnDestroy() {
    // The id is still 0 when Start found no button or never ran, and there is nothing to remove.
    if (button && listenerId_) button->onClick.RemoveListener(listenerId_);
}

void WidgetButton::Update() {
    if (widgetStateItem) widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}

void WidgetButton::OnButtonClickWithDelay() {
    engine::Ref<WidgetButton> self = this;
    engine::Tweens::DelayedCall(
        actionDelayTime,
        [self] {
            if (self) self->OnButtonClick();
        },
        true);
}

void WidgetButton::OnButtonClick() {
    // The test also holds for the current tab of a composite on top, and the click then pops the
    // whole composite.
    if (togglePushAndPopClick && CheckTopWidget(widgetData.id)) OnPopClick();
    else OnPushClick();
}

void WidgetButton::OnPopClick() {
    WidgetManager* manager = WidgetManager::Instance();
    // Closes whatever is on top without comparing ids. The size test avoids the warning Pop logs
    // for an empty stack.
    if (manager && manager->nowStackSize() > 0) manager->Pop(true);
}

void WidgetButton::OnPushClick() { widgetData.Push(); }

bool WidgetButton::CheckTopWidget(Orbix::Widget::WidgetName id) {
    WidgetManager* manager = WidgetManager::Instance();
    return manager && manager->CheckTopWidget(id);
}
