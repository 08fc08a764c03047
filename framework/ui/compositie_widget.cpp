/*
 * Switches between tab screens by hiding the current one, showing the next and storing a copy of
 * its entry in currentElement. Lookup by id, the fallback to the first active button and the
 * toggling of a button all end in the same four-argument ChangeToWidget. The order of tabWidgets
 * matters: searches take the first match, and SortTabWidgets can change which one that is.
 */
#include "framework/ui/compositie_widget.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/ui/three_state_button.h"

ENGINE_REGISTER_AS(Orbix::Widget::CompositieWidget, "CompositieWidget")

namespace Orbix::Widget {

void CompositieWidget::TabWidgetElement::Reflect(engine::RecordBuilder<TabWidgetElement>& r) {
    r.Field("id", &TabWidgetElement::id)
        .Field("tabButton", &TabWidgetElement::tabButton)
        .Field("tabWidget", &TabWidgetElement::tabWidget);
}

void CompositieWidget::Reflect(engine::TypeBuilder<CompositieWidget>& t) {
    t.Field("tabWidgets", &CompositieWidget::tabWidgets)
        .Field("autoUpdateWidgets", &CompositieWidget::autoUpdateWidgets)
        .Method("ChangeToTopAavaiableWidget", &CompositieWidget::ChangeToTopAavaiableWidget)
        .Method("CheckInitTabWidgets", &CompositieWidget::CheckInitTabWidgets)
        .Method("SortTabWidgets", &CompositieWidget::SortTabWidgets);
}

void CompositieWidget::CheckInitTabWidgets() {
    if (hasInited) return;
    // The flag is set before the loop, so a nested call made while the screens are being hidden
    // returns at once.
    hasInited = true;
    for (auto& entry : tabWidgets) {
        if (entry.tabWidget) {
            entry.tabWidget->SetId(entry.id);
            entry.tabWidget->Hide(false);
        }
        if (entry.tabButton) entry.tabButton->SetChoosed(false);
    }
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
    CheckInitTabWidgets();
    if (currentElement.tabWidget && currentElement.tabWidget->Id() == id) return;
    TabWidgetElement* next = GetTabWidget(id);
    if (!next) {
        engine::Log::Error(Name() + " -> Didn't contain target widget :" + ToString(id) + " -> " +
                               std::to_string(engine::Time::time),
                           this);
        return;
    }
    // The switch replaces currentElement, so it gets a copy of the previous one.
    TabWidgetElement previous = currentElement;
    ChangeToWidget(&previous, *next, isPlayHideTween, isPlayShowTween);
}

void CompositieWidget::ChangeToWidget(const TabWidgetElement* preElement, const TabWidgetElement& nextElement,
                                      bool isPlayHideTween, bool isPlayShowTween) {
    // The copy stays usable if Hide or Show leads to a change of tabWidgets or currentElement,
    // either of which nextElement may refer to.
    TabWidgetElement next = nextElement;
    if (preElement && preElement->tabWidget) {
        preElement->tabWidget->Hide(isPlayHideTween);
        if (preElement->tabButton) preElement->tabButton->SetChoosed(false);
    }
    if (next.tabButton) next.tabButton->SetChoosed(true);
    if (next.tabWidget) {
        next.tabWidget->transform->SetAsLastSibling();
        next.tabWidget->Show(isPlayShowTween);
    }
    currentElement = next;
}

CompositieWidget::TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) {
    for (auto& entry : tabWidgets)
        if (entry.id == id) return &entry;
    return nullptr;
}

void CompositieWidget::ToggleTabWidget(Widget* tabWidget, bool flag) {
    // The search below compares screen ids, and those are handed out by the first initialisation.
    CheckInitTabWidgets();
    if (!tabWidget) return;
    for (auto& entry : tabWidgets) {
        if (entry.id != tabWidget->Id()) continue;
        if (entry.tabButton && entry.tabButton->gameObject->ActiveSelf() != flag)
            entry.tabButton->gameObject->SetActive(flag);
        break;
    }
    // The button has already been switched off here, so the search for the first active button
    // cannot pick the tab that is being hidden.
    if (!flag && currentElement.tabWidget.Get() == tabWidget) ChangeToTopAavaiableWidget();
}

// With no active button the loop ends without a switch, and the current tab stays as it is.
void CompositieWidget::ChangeToTopAavaiableWidget() {
    for (auto& entry : tabWidgets) {
        if (entry.tabButton && entry.tabButton->gameObject->ActiveSelf()) {
            TabWidgetElement previous = currentElement;
            ChangeToWidget(&previous, entry, true, true);
            return;
        }
    }
}

void CompositieWidget::SortTabWidgets() {
    // An entry without a button counts as -1 and sorts to the front: positions 2, none, 0 become
    // none, 0, 2. Entries with equal positions keep their order.
    auto position = [](const TabWidgetElement& e) { return e.tabButton ? e.tabButton->transform->GetSiblingIndex() : -1; };
    std::stable_sort(tabWidgets.begin(), tabWidgets.end(),
                     [&](const TabWidgetElement& a, const TabWidgetElement& b) { return position(a) < position(b); });
}

void CompositieWidget::UpdateWidget() {
    // The loop runs over a copy, so a screen may add to or remove from autoUpdateWidgets during
    // its own update.
    auto screens = autoUpdateWidgets;
    for (auto& screen : screens)
        if (screen) screen->UpdateWidget();
}

}  // namespace Orbix::Widget
