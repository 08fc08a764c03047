/*
 * Shows one of the screen's own panels at a time. The click handlers go through ShowPanel, which
 * moves the button selection, hides the previous panel's tweens and records the new panel in
 * nowShowPanel; OnPanelBack undoes this and brings the "MainBack" tween back. Start wires the
 * buttons, hides all the panels, and may then open the shop or, after the first completed level,
 * the daily panel.
 */
#include "menus/topbar/top_panel.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "framework/ui/ui_tween.h"
#include "menus/modes/mode_scelect_scene_now_panel.h"

ENGINE_REGISTER(TopPanel)
void TopPanel::Reflect(engine::TypeBuilder<TopPanel>& t) {
    t.Field("settingButton", &TopPanel::settingButton)
        .Field("dailyButton", &TopPanel::dailyButton)
        .Field("achievementButton", &TopPanel::achievementButton)
        .Field("cashButton", &TopPanel::cashButton)
        .Field("diamondButton", &TopPanel::diamondButton)
        .Field("tokenKeyButton", &TopPanel::tokenKeyButton)
        .Field("shopPanel", &TopPanel::shopPanel)
        .Field("dailyPanel", &TopPanel::dailyPanel)
        .Field("settingPanel", &TopPanel::settingPanel)
        .Field("achievementPanel", &TopPanel::achievementPanel)
        .Method("OnDailyClick", &TopPanel::OnDailyClick)
        .Method("OnAchievementClick", &TopPanel::OnAchievementClick)
        .Method("OnSettingClick", &TopPanel::OnSettingClick)
        .Method("OnShopClick", &TopPanel::OnShopClick)
        .Method("OnCashClick", &TopPanel::OnCashClick)
        .Method("OnDaimondClick", &TopPanel::OnDaimondClick)
        .Method("OnTokenKeyClick", &TopPanel::OnTokenKeyClick)
        .Method("OnPanelBack", &TopPanel::OnPanelBack)
        .Method("SetAllTopButtonUnchoosed", &TopPanel::SetAllTopButtonUnchoosed);
}

namespace {

// Takes the handler as a member pointer, so one helper wires all six buttons; a button that is not
// set is skipped.
template <typename Call>
void OnClick(engine::Button* button, engine::Ref<TopPanel> self, Call call) {
    if (!button) return;
    button->onClick.AddListener([self, call] {
        if (self) (self.Get()->*call)();
    });
}

// Turns a missing three-state button into a null button, which OnClick accepts.
engine::Button* ButtonOf(ThreeStateButton* button) {
    return button ? button->_button.Get() : nullptr;
}

engine::GameObject* ObjectOf(engine::Component* component) {
    return component ? component->gameObject : nullptr;
}

}  // namespace

void TopPanel::Start() {
    NotificationCenter::DefaultCenter()->AddObserver(this, "OnPanelBack");
    engine::Ref<TopPanel> self(this);
    OnClick(ButtonOf(settingButton.Get()), self, &TopPanel::OnSettingClick);
    OnClick(ButtonOf(dailyButton.Get()), self, &TopPanel::OnDailyClick);
    OnClick(ButtonOf(achievementButton.Get()), self, &TopPanel::OnAchievementClick);
    OnClick(cashButton.Get(), self, &TopPanel::OnCashClick);
    OnClick(diamondButton.Get(), self, &TopPanel::OnDaimondClick);
    OnClick(tokenKeyButton.Get(), self, &TopPanel::OnTokenKeyClick);
    // Must come before the two calls below, since either may open a panel that this loop would
    // hide again.
    for (engine::GameObject* panel :
         {ObjectOf(settingPanel.Get()), shopPanel.Get(), ObjectOf(dailyPanel.Get()), achievementPanel.Get()})
        HidePanelTweens(panel);
    // Runs before the level check, so when both want to open something the daily panel replaces
    // the shop.
    SetPanelShow();
    CheckLevelIsCompleted();
}

void TopPanel::SetPanelShow() {
    if (ModeScelectSceneNowPanel::GetSington()->nowPanel == ModeScelectSceneNowPanel::NowPanel::Shop) OnCashClick();
}

void TopPanel::CheckLevelIsCompleted() {
    // Once the key is stored, the two buttons are left as the scene has them and the levels are
    // not searched again.
    if (engine::Prefs::GetInt(kHaveShowAchievementButtonKey, 0) != 0) return;
    auto show = [this](bool shown) {
        if (achievementButton) achievementButton->gameObject->SetActive(shown);
        if (dailyButton) dailyButton->gameObject->SetActive(shown);
    };
    // Hidden up front, so they stay hidden if the loop finds no completed level.
    show(false);
    Main* data = Main::Sington();
    for (const std::string& key : data->GetKeysBySchema("LevelData")) {
        auto level = data->GetNowModeLevelData(key);
        if (!level || !level->GetIsCompleted()) continue;
        // Stored at the first completed level found, and the return below ends the search: the
        // daily panel opens by itself once, not once per level or per visit.
        engine::Prefs::SetInt(kHaveShowAchievementButtonKey, 1);
        show(true);
        OnDailyClick();
        engine::Log::Info("CheckLevelIsCompleted");
        return;
    }
}

void TopPanel::HidePanelTweens(engine::GameObject* panel) {
    if (!panel) return;
    if (auto* tween = panel->GetComponent<UITween>()) tween->HideAllThisName();
}

void TopPanel::ShowPanel(engine::GameObject* panel, ThreeStateButton* button) {
    HideMainBackButton(true);
    // Clears the old selection before the new one is set, so at most one button is selected; a
    // null button leaves none.
    SetAllTopButtonUnchoosed();
    if (button) button->SetChoosed(true);
    // Pressing the button of the panel already shown skips the hide, so its tweens are not hidden
    // and shown in one go.
    if (nowShowPanel && nowShowPanel.Get() != panel) HidePanelTweens(nowShowPanel.Get());
    if (!panel) {
        engine::Log::Warning("TopPanel: the panel to show is not set", this);
        nowShowPanel = nullptr;
        return;
    }
    // The object is activated before its tweens are asked to show; a panel without a UITween just
    // appears.
    panel->SetActive(true);
    if (auto* tween = panel->GetComponent<UITween>()) tween->ShowAllThisName();
    nowShowPanel = panel;
}

void TopPanel::OnDailyClick() {
    ShowPanel(ObjectOf(dailyPanel.Get()), dailyButton.Get());
    // Runs on every opening of the daily panel, both by a click and by CheckLevelIsCompleted,
    // which is how the first opening also claims a reward.
    if (dailyPanel) dailyPanel->OnClickGetRewards_Delay(0.3f);
}

void TopPanel::OnAchievementClick() {
    // Posted before the panel is shown, to have its data refreshed for this opening.
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreshAchievementPanelData");
    ShowPanel(achievementPanel.Get(), achievementButton.Get());
}

void TopPanel::OnSettingClick() {
    ShowPanel(ObjectOf(settingPanel.Get()), settingButton.Get());
}

void TopPanel::OnShopClick() {
    // The shop has no three-state button, so null is passed and all the top buttons end up
    // unselected. The cash, diamond and token key buttons all come here.
    ShowPanel(shopPanel.Get(), nullptr);
}

void TopPanel::SetAllTopButtonUnchoosed() {
    for (ThreeStateButton* button : {settingButton.Get(), dailyButton.Get(), achievementButton.Get()})
        if (button) button->SetChoosed(false);
}

void TopPanel::OnPanelBack() {
    SetAllTopButtonUnchoosed();
    // The tweens are hidden while nowShowPanel still names the panel; clearing it afterwards keeps
    // the next ShowPanel from hiding this one again.
    if (nowShowPanel) HidePanelTweens(nowShowPanel.Get());
    nowShowPanel = nullptr;
    HideMainBackButton(false);
}

void TopPanel::HideMainBackButton(bool hide) {
    if (hide)
        UITween::HideTween("MainBack");
    else
        UITween::ShowTween("MainBack");
}
