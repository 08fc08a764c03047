/*
 * Switches control layouts by index: the stored preference, read on each "FreashCtrl"
 * notification, and direct calls both end in ChangeCtrl.
 */
#include "vehicles/car_control_ui.h"

#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"

ENGINE_REGISTER(CarControlUI)
void CarControlUI::Reflect(engine::TypeBuilder<CarControlUI>& t) {
    t.Field("contrls", &CarControlUI::contrls)
        .Field("nowId", &CarControlUI::nowId)
        .Method("FreashCtrl", &CarControlUI::FreashCtrl)
        .Method("ChangeCtrl", &CarControlUI::ChangeCtrl)
        .Method("ChangeTo1", &CarControlUI::ChangeTo1)
        .Method("ChangeTo2", &CarControlUI::ChangeTo2)
        .Method("ChangeTo3", &CarControlUI::ChangeTo3);
}

void CarControlUI::Awake() {
    NotificationCenter* bus = NotificationCenter::DefaultCenter();
    bus->AddObserver(this, "FreashCtrl");
    // Posted after registering, so the first layout is shown through the same handler as later
    // changes.
    bus->PostNotification(this, "FreashCtrl");
}

void CarControlUI::FreashCtrl() { ChangeCtrl(engine::Prefs::GetInt(kCtrlTypeKey, 0)); }

// Hides active layouts first, so two never show together. An id outside the list or an empty slot
// leaves none shown and nowId as it was.
void CarControlUI::ChangeCtrl(int id) {
    for (auto& layout : contrls)
        if (layout && layout->ActiveSelf()) layout->SetActive(false);
    if (id < 0 || id >= static_cast<int>(contrls.size()) || !contrls[static_cast<size_t>(id)]) return;
    engine::GameObject* chosen = contrls[static_cast<size_t>(id)].Get();
    if (!chosen->ActiveSelf()) chosen->SetActive(true);
    nowId = id;
}
