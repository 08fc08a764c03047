/*
 * Turns a press of the back button into one step back, choosing the first that applies: pop a
 * widget, hide the panel, or change scene. The click listener is added in Start and removed in
 * OnDestroy.
 */
#include "menus/levelselect/main_back_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/change_scene.h"
#include "framework/core/notification_center.h"
#include "framework/ui/widget_manager.h"
#include "menus/levelselect/level_and_scene_panel_control.h"

ENGINE_REGISTER(MainBackButton)
void MainBackButton::Reflect(engine::TypeBuilder<MainBackButton>& t) {
    t.Field("backButton", &MainBackButton::backButton)
        .Field("backSceneName", &MainBackButton::backSceneName)
        .Method("OnBackClick", &MainBackButton::OnBackClick);
}

void MainBackButton::Awake() {
    if (!backButton) backButton = gameObject->GetComponent<engine::Button>();
}

void MainBackButton::Start() {
    if (!backButton) {
        engine::Log::Warning("MainBackButton: no button to listen to", this);
        return;
    }
    engine::Ref<MainBackButton> self(this);
    // The returned handle is kept so that OnDestroy can remove exactly this listener; 0 means none
    // was added.
    listener_ = backButton->onClick.AddListener([self] {
        if (self) self->OnBackClick();
    });
}

void MainBackButton::OnDestroy() {
    if (backButton && listener_ != 0) backButton->onClick.RemoveListener(listener_);
    listener_ = 0;
}

void MainBackButton::OnBackClick() {
    auto* widgets = Orbix::Widget::WidgetManager::Instance();
    LevelAndScenePanelControl* panel = LevelAndScenePanelControl::instance();
    // Stacked widgets come first, so with a shop open over the shown panel, one press pops the
    // shop and leaves the panel shown.
    if (widgets && widgets->nowStackSize() > 0) {
        widgets->Pop(true);
    } else if (panel && panel->isShow) {
        panel->Hide();
    } else {
        // Without a panel controller there is nothing to close: the button goes back as with a
        // hidden panel.
        engine::Log::Info("Back To Cover!!");
        ChangeScene::StartChange(backSceneName, 2);
    }
    // Sent after whichever step was taken, not just on leaving the scene.
    NotificationCenter::DefaultCenter()->PostNotification(this, "SetAllUnchoosed");
}
