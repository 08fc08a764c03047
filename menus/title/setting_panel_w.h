#pragma once
#include "framework/ui/uiw.h"

// The settings screen (SettingPanel) pushed by the garage's top bar, with a shortcut into the
// career mode's garage.
class SettingPanelW : public UIW {
    ENGINE_COMPONENT(SettingPanelW, UIW)
public:
    void OnProMode();
};

// An empty side screen (SidePanel).
class SidePanelW : public UIW {
    ENGINE_COMPONENT(SidePanelW, UIW)
};
