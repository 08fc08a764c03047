/*
 * Turns a screen id into text for logs: a named id returns its literal from the switch, and a
 * number that matches no enumerator drops out of it and is printed in decimal.
 */
#include "framework/ui/widget_name.h"

namespace Orbix::Widget {

std::string ToString(WidgetName id) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // an id added to the enum but not here.
    switch (id) {
        case WidgetName::MainMenu: return "MainMenu";
        case WidgetName::Setting: return "Setting";
        case WidgetName::AudioSetting: return "AudioSetting";
        case WidgetName::GameSetting: return "GameSetting";
        case WidgetName::SaveSetting: return "SaveSetting";
        case WidgetName::MiniGame: return "MiniGame";
        case WidgetName::TopBar: return "TopBar";
        case WidgetName::DailyPanle: return "DailyPanle";
        case WidgetName::AchievementPanel: return "AchievementPanel";
        case WidgetName::ModesPanel: return "ModesPanel";
        case WidgetName::ShopPanle: return "ShopPanle";
        case WidgetName::SidePanel: return "SidePanel";
        case WidgetName::SettingPanel: return "SettingPanel";
        case WidgetName::CareerModePanel: return "CareerModePanel";
        case WidgetName::CraneModePanel: return "CraneModePanel";
        case WidgetName::EndlessModePanel: return "EndlessModePanel";
        case WidgetName::LevelSelectPanel: return "LevelSelectPanel";
        case WidgetName::ConstructionCraneMode_Pro: return "ConstructionCraneMode_Pro";
        case WidgetName::FreemodeRewardPanel: return "FreemodeRewardPanel";
        case WidgetName::None: return "None";
    }
    // Reached by values cast from stored numbers: 13 gives "13", while 23 is None and has already
    // returned "None".
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace Orbix::Widget
