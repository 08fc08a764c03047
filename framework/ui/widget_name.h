#pragma once
#include <cstdint>
#include <string>

namespace Orbix::Widget {

// Ids of the stacked screens. The numbers are stored in scenes and in the widget table, so they
// never change; 13, 14, 21 and 22 name no screen.
enum class WidgetName : std::int32_t {
    MainMenu = 0,
    Setting = 1,
    AudioSetting = 2,
    GameSetting = 3,
    SaveSetting = 4,
    MiniGame = 5,
    TopBar = 6,
    DailyPanle = 7,
    AchievementPanel = 8,
    ModesPanel = 9,
    ShopPanle = 10,
    SidePanel = 11,
    SettingPanel = 12,
    CareerModePanel = 15,
    CraneModePanel = 16,
    EndlessModePanel = 17,
    LevelSelectPanel = 18,
    ConstructionCraneMode_Pro = 19,
    FreemodeRewardPanel = 20,
    None = 23,
};

// The id's name as logs print it ("ShopPanle"); a number that names no screen prints as the number.
std::string ToString(WidgetName id);

}  // namespace Orbix::Widget
