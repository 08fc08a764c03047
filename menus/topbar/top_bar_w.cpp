/*
 * Connects the garage's top-bar buttons to the widget stack. The three selectable buttons work as
 * toggles: IsOpen decides whether a click closes the screen through OnBack or pushes it and moves
 * the selection, and a delayed check then tidies up if the top screen has closed itself. The cash
 * button pushes the shop and leaves nothing selected. Awake keeps the listener ids and Start
 * subscribes to the notifications and the reward event; OnDestroy gives the listeners back.
 */
#include "menus/topbar/top_bar_w.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"
#include "framework/core/notification_center.h"
#include "framework/ui/ui_tween.h"
#include "framework/ui/widget_manager.h"
#include "menus/daily/daily_bonus_control.h"

using Orbix::Widget::WidgetManager;
using Orbix::Widget::WidgetName;

ENGINE_REGISTER(TopBarW)
void TopBarW::Reflect(engine::TypeBuilder<TopBarW>& t) {
    t.Field("settingButton", &TopBarW::settingButton)
        .Field("dailyButton", &TopBarW::dailyButton)
        .Field("cashButton", &TopBarW::cashButton)
        .Field("achievementButton", &TopBarW::achievementButton)
        .Method("SetAllUnchoosed", &TopBarW::SetAllUnchoosed)
        .Method("FreshRedPointSymbol", &TopBarW::FreshRedPointSymbol)
        .Method("OnBack", &TopBarW::OnBack)
        .Method("OnShopClick", &TopBarW::OnShopClick)
        .Method("OnCashClick", &TopBarW::OnCashClick)
        .Method("OnDailyClick", &TopBarW::OnDailyClick)
        .Method("OnSettingClick", &TopBarW::OnSettingClick)
        .Method("OnAchievementClick", &TopBarW::OnAchievementClick)
        .Method("OnPanelBack", &TopBarW::OnPanelBack)
        .Method("ChechTweenOverButtonState", &TopBarW::ChechTweenOverButtonState);
}

void TopBarW::Awake() {
    // Each listener tests this reference before calling, and each id is kept because OnDestroy
    // needs it to remove that same listener.
    engine::Ref<TopBarW> self(this);
    if (dailyButton && dailyButton->_button)
        dailyListener_ = dailyButton->_button->onClick.AddListener([self] {
            if (self) self->OnDailyClick();
        });
    if (cashButton)
        cashListener_ = cashButton->onClick.AddListener([self] {
            if (self) self->OnCashClick();
        });
    if (settingButton && settingButton->_button)
        settingListener_ = settingButton->_button->onClick.AddListener([self] {
            if (self) self->OnSettingClick();
        });
    if (achievementButton && achievementButton->_button)
        achievementListener_ = achievementButton->_button->onClick.AddListener([self] {
            if (self) self->OnAchievementClick();
        });
}

void TopBarW::Start() {
    SetAllUnchoosed();
    // The three notification names are also names of methods registered in Reflect, so renaming
    // one means changing both places and whoever posts it.
    NotificationCenter::DefaultCenter()->AddObserver(this, "SetAllUnchoosed");
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreshRedPointSymbol");
    NotificationCenter::DefaultCenter()->AddObserver(this, "OnPanelBack");
    engine::Ref<TopBarW> self(this);
    rewardHandler_ = DailyBonusControl::OnGetReward.AddListener([self] {
        if (self) self->FreshRedPointSymbol();
    });
    ShowRedPoint();
}

void TopBarW::OnDestroy() {
    // The same null tests as in Awake: a button that was not set there has no listener to give
    // back.
    if (dailyButton && dailyButton->_button) dailyButton->_button->onClick.RemoveListener(dailyListener_);
    if (cashButton) cashButton->onClick.RemoveListener(cashListener_);
    if (settingButton && settingButton->_button)
        settingButton->_button->onClick.RemoveListener(settingListener_);
    if (achievementButton && achievementButton->_button)
        achievementButton->_button->onClick.RemoveListener(achievementListener_);
    // The reward event belongs to the class, not to one panel, so it can outlive this bar and
    // would otherwise keep its listener.
    DailyBonusControl::OnGetReward.RemoveListener(rewardHandler_);
    DestroyWidget();
}

void TopBarW::ShowRedPoint() {
    // Lit means still to be taken, hence the negation: once HasGotAdsReward is true the light goes
    // off.
    if (dailyButton) dailyButton->SetLight(!DailyBonusControl::HasGotAdsReward());
}

void TopBarW::SetAllUnchoosed() {
    if (dailyButton) dailyButton->SetChoosed(false);
    if (settingButton) settingButton->SetChoosed(false);
    if (achievementButton) achievementButton->SetChoosed(false);
}

void TopBarW::FreshRedPointSymbol() {
    engine::Ref<TopBarW> self(this);
    engine::Tweens::DelayedCall(
        kRedPointDelay,
        [self] {
            // The bar may have been destroyed during the three seconds of waiting.
            if (self) self->ShowRedPoint();
        },
        true);
}

void TopBarW::OnBack() {
    SetAllUnchoosed();
    WidgetManager* manager = WidgetManager::Instance();
    // The selection is cleared even with an empty stack; only the pop needs a screen to remove.
    if (manager && manager->nowStackSize() > 0) manager->Pop(true);
}

void TopBarW::OnShopClick() {
    SetAllUnchoosed();
    if (WidgetManager* manager = WidgetManager::Instance())
        manager->Push(WidgetName::ShopPanle, true, false, false, false, true);
}

bool TopBarW::IsOpen(ThreeStateButton* button, WidgetName id) {
    // A screen closed by its own button leaves its top-bar button selected; that selection no
    // longer stands for an open screen.
    WidgetManager* manager = WidgetManager::Instance();
    return button && button->choosed && manager && manager->CheckWidget(id);
}

void TopBarW::OnDailyClick() {
    if (IsOpen(dailyButton.Get(), WidgetName::DailyPanle)) {
        OnBack();
    } else {
        if (WidgetManager* manager = WidgetManager::Instance())
            manager->Push(WidgetName::DailyPanle, true, true, false, false, true);
        // Clearing all three first leaves just this button selected. With the achievements open,
        // for example, a daily click finds dailyButton unselected, so it pushes the daily panel
        // and the selection moves from achievements to daily.
        SetAllUnchoosed();
        if (dailyButton) dailyButton->SetChoosed(true);
    }
    // Queued after opening and closing alike, and found by its name, so the string must match the
    // method registered in Reflect.
    Invoke("ChechTweenOverButtonState", kTweenOverCheckDelay);
}

void TopBarW::OnSettingClick() {
    if (IsOpen(settingButton.Get(), WidgetName::SettingPanel)) {
        OnBack();
        UITween::HideTween("SettingButton");
    } else {
        if (WidgetManager* manager = WidgetManager::Instance())
            manager->Push(WidgetName::SettingPanel, true, false, false, false, true);
        SetAllUnchoosed();
        if (settingButton) settingButton->SetChoosed(true);
        UITween::ShowTween("SettingButton");
    }
    Invoke("ChechTweenOverButtonState", kTweenOverCheckDelay);
}

void TopBarW::OnAchievementClick() {
    if (IsOpen(achievementButton.Get(), WidgetName::AchievementPanel)) {
        OnBack();
    } else {
        if (WidgetManager* manager = WidgetManager::Instance())
            manager->Push(WidgetName::AchievementPanel, true, false, false, false, true);
        // Posted only on opening, to have the achievements panel refresh its data; the closing
        // path has no need of it.
        NotificationCenter::DefaultCenter()->PostNotification(this, "FreshAchievementPanelData");
        SetAllUnchoosed();
        if (achievementButton) achievementButton->SetChoosed(true);
    }
    Invoke("ChechTweenOverButtonState", kTweenOverCheckDelay);
}

void TopBarW::OnPanelBack() {
    // Does nothing unless the achievements are selected and on the stack, so a late or repeated
    // post cannot pop some other screen.
    if (IsOpen(achievementButton.Get(), WidgetName::AchievementPanel)) OnBack();
}

void TopBarW::ChechTweenOverButtonState() {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager || manager->nowStackSize() == 0) return;
    Orbix::Widget::Widget* top = manager->GetTopWidget();
    // An active top screen is really open, so its selection stays. An inactive one has hidden
    // itself while still on the stack: it is marked as popped by its id, and then the buttons are
    // cleared.
    if (!top || top->gameObject->ActiveSelf()) return;
    manager->SetPopOver(top->Id());
    SetAllUnchoosed();
}
