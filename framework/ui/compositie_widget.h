#pragma once
#include <vector>

#include "engine/core/reflection.h"
#include "framework/ui/widget.h"

class ThreeStateButton;

namespace Orbix::Widget {

// A screen that holds tab sub-screens, each with a tab button, and shows one tab at a time.
class CompositieWidget : public Widget {
    ENGINE_COMPONENT(CompositieWidget, Widget)
public:
    struct TabWidgetElement {
        WidgetName id = WidgetName::None;
        engine::Ref<ThreeStateButton> tabButton;
        engine::Ref<Widget> tabWidget;

        static void Reflect(engine::RecordBuilder<TabWidgetElement>& r);
    };

    bool hasInited = false;
    // The tab shown; an empty element until the first switch.
    TabWidgetElement currentElement;
    std::vector<TabWidgetElement> tabWidgets;
    // Screens whose UpdateWidget runs every frame while the composite is active.
    std::vector<engine::Ref<Widget>> autoUpdateWidgets;

    void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
    // The switch itself: hides the previous tab (when it has a screen) and shows the next one.
    void ChangeToWidget(const TabWidgetElement* preElement, const TabWidgetElement& nextElement,
                        bool isPlayHideTween, bool isPlayShowTween);
    // The first tab entry with that id; none when absent.
    TabWidgetElement* GetTabWidget(WidgetName id);
    // Shows or hides a tab's button; hiding the current tab's button moves to the first tab whose
    // button is still shown.
    void ToggleTabWidget(Widget* tabWidget, bool flag);
    // Switches, with both tweens, to the first tab whose button object is active.
    void ChangeToTopAavaiableWidget();
    // Once: gives every tab screen its id, hides it at once and unselects its button.
    void CheckInitTabWidgets();
    // By the sibling position of the tab buttons, ascending.
    void SortTabWidgets();

    void UpdateWidget() override;
    void Update() override { UpdateWidget(); }
};

}  // namespace Orbix::Widget
