#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "framework/ui/widget_push_data.h"

class ThreeStateButton;
namespace engine {
class Button;
}

// Opens a screen from a stored push request and, when its screen is on top, closes it again.
class WidgetButton : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetButton, engine::Behaviour)
public:
    // A click pops when the button's screen is on top.
    bool togglePushAndPopClick = true;
    // Real-time seconds between the click and the action.
    float actionDelayTime = 0;
    // By default the button on the same object.
    engine::Ref<engine::Button> button;
    // Looks selected while the button's screen (or a composite's current tab) is on top.
    engine::Ref<ThreeStateButton> widgetStateItem;
    Orbix::Widget::WidgetPushData widgetData;

    void OnButtonClickWithDelay();
    void OnButtonClick();
    void OnPopClick();
    void OnPushClick();
    // The scene manager's CheckTopWidget; false without a manager.
    static bool CheckTopWidget(Orbix::Widget::WidgetName id);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int listenerId_ = 0;
};
