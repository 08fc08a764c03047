#pragma once
#include <string>

#include "engine/core/reflection.h"
#include "framework/ui/widget_name.h"

namespace Orbix::Widget {

class Widget;

// A push request as scenes and buttons store it.
struct WidgetPushData {
    // The composite screen that holds `id` as a tab, or None.
    WidgetName compositieId = WidgetName::None;
    WidgetName id = WidgetName::None;
    // The old top hides with its tween.
    bool isPlayHideTween = true;
    // The old top stays shown and on the stack.
    bool lastActive = false;
    // The old top's canvas group stays interactable.
    bool lastInteractive = false;
    // The new screen is placed first among its siblings (drawn beneath them).
    bool firstChild = false;
    // The new screen shows with its tween.
    bool isPlayShowTween = true;

    WidgetPushData() = default;
    WidgetPushData(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                   bool isPlayShowTween);

    // Hands the request to the scene's manager; none (and a log line) in a scene without one.
    Widget* Push() const;
    // "compositieId, id, isPlayHideTween, lastActive, lastInteractive" with names and True/False.
    std::string ToString() const;

    bool operator==(const WidgetPushData&) const = default;
    static void Reflect(engine::RecordBuilder<WidgetPushData>& r);
};

}  // namespace Orbix::Widget
