#pragma once
#include <string>

#include "engine/core/reflection.h"
#include "framework/ui/widget_name.h"

namespace Orbix::Widget {

// One row of the widget table: which template makes a screen and how the stack treats it.
struct WidgetData {
    WidgetName Id = WidgetName::None;
    std::string perfabPath;
    // Once made, the screen waits hidden for the next push of its id instead of being destroyed.
    bool PoolOnLoad = false;
    // A dialog pushed over a dialog replaces it.
    bool dialogWidget = false;

    bool operator==(const WidgetData&) const = default;
    static void Reflect(engine::RecordBuilder<WidgetData>& r);
};

}  // namespace Orbix::Widget
