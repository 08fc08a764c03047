#pragma once
#include "framework/ui/uiw.h"

// The widget shells of the screens that carry the daily bonus panel (the garage's DailyPanle).
class DailyPanelW : public UIW {
    ENGINE_COMPONENT(DailyPanelW, UIW)
};

class DailyW : public UIW {
    ENGINE_COMPONENT(DailyW, UIW)
};
