#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "framework/core/sound_setting.h"
#include "framework/ui/three_state_button.h"
#include "framework/ui/widget.h"
#include "menus/daily/daily_bonus_control.h"

// The top panel of the mode-select screen: its buttons show one of the screen's own panels
// (daily bonus, achievements, settings, shop) with their tweens. The achievement and daily buttons
// appear once the first level has been completed; that first time the daily panel opens and
// claims the day's normal reward.
class TopPanel : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(TopPanel, Orbix::Widget::Widget)
public:
    static constexpr const char* kHaveShowAchievementButtonKey = "HaveShowAchievementButton";

    engine::Ref<ThreeStateButton> settingButton;
    engine::Ref<ThreeStateButton> dailyButton;
    engine::Ref<ThreeStateButton> achievementButton;
    engine::Ref<engine::Button> cashButton;
    engine::Ref<engine::Button> diamondButton;
    engine::Ref<engine::Button> tokenKeyButton;
    engine::Ref<engine::GameObject> shopPanel;
    engine::Ref<DailyBonusControl> dailyPanel;
    engine::Ref<SoundSetting> settingPanel;
    // The achievements panel's object.
    engine::Ref<engine::GameObject> achievementPanel;
    engine::Ref<engine::GameObject> nowShowPanel;

    void Start() override;

    void SetPanelShow();
    void CheckLevelIsCompleted();
    void OnDailyClick();
    void OnAchievementClick();
    void OnSettingClick();
    void OnShopClick();
    void OnCashClick() { OnShopClick(); }
    void OnDaimondClick() { OnShopClick(); }
    void OnTokenKeyClick() { OnShopClick(); }
    void SetAllTopButtonUnchoosed();
    void OnPanelBack();
    static void HideMainBackButton(bool hide);

private:
    void ShowPanel(engine::GameObject* panel, ThreeStateButton* button);
    static void HidePanelTweens(engine::GameObject* panel);
};
