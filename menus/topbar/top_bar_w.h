#pragma once
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "framework/ui/three_state_button.h"
#include "framework/ui/widget.h"

// The garage's top bar: its daily, achievement, setting and cash buttons push the daily panel,
// the achievements, the settings and the shop onto the widget stack; pressing a selected button
// again closes its screen. The daily button's red point is lit while today's advertisement bonus
// is still to be taken (the achievement button's is kept by a TopButtonsRedPointCheck beside it).
class TopBarW : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(TopBarW, Orbix::Widget::Widget)
public:
    static constexpr float kRedPointDelay = 3.0f;
    static constexpr float kTweenOverCheckDelay = 0.6f;

    engine::Ref<ThreeStateButton> settingButton;
    engine::Ref<ThreeStateButton> dailyButton;
    engine::Ref<engine::Button> cashButton;
    engine::Ref<ThreeStateButton> achievementButton;

    // Wires the buttons (the widget base's creation step is not used).
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetAllUnchoosed();
    // The red point again, 3 s of real time from now.
    void FreshRedPointSymbol();
    void OnBack();
    void OnShopClick();
    void OnCashClick() { OnShopClick(); }
    void OnDailyClick();
    void OnSettingClick();
    void OnAchievementClick();
    // The achievements panel's close button posts this: its screen leaves the stack.
    void OnPanelBack();
    // Drops a pushed screen that has closed itself and clears the selection.
    void ChechTweenOverButtonState();

private:
    void ShowRedPoint();
    // The button is selected and its screen is still on the stack.
    static bool IsOpen(ThreeStateButton* button, Orbix::Widget::WidgetName id);

    int dailyListener_ = 0;
    int cashListener_ = 0;
    int settingListener_ = 0;
    int achievementListener_ = 0;
    int rewardHandler_ = 0;
};
