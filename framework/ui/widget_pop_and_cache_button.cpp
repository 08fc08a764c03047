/*
 * Empties the screen stack into a static list of push requests and later replays that list to
 * rebuild the stack. A click picks the direction from the list alone: requests in it mean restore,
 * an empty list means cache. The list belongs to no instance, so all buttons share it and it
 * outlives the manager it was filled from.
 */
#include "framework/ui/widget_pop_and_cache_button.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/widget_manager.h"

using Orbix::Widget::Widget;
using Orbix::Widget::WidgetManager;
using Orbix::Widget::WidgetName;
using Orbix::Widget::WidgetPushData;

ENGINE_REGISTER(WidgetPopAndCacheButton)
void WidgetPopAndCacheButton::Reflect(engine::TypeBuilder<WidgetPopAndCacheButton>& t) {
    t.Field("button", &WidgetPopAndCacheButton::button).Method("OnButtonClick", &WidgetPopAndCacheButton::OnButtonClick);
}

void WidgetPopAndCacheButton::Start() {
    if (!button) button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("WidgetPopAndCacheButton needs a Button: " + Name(), this);
        return;
    }
    // The listener captures a Ref instead of a bare this and tests it, so a click does nothing
    // once the Ref is empty.
    engine::Ref<WidgetPopAndCacheButton> self = this;
    listenerId_ = button->onClick.AddListener([self] {
        if (self) self->OnButtonClick();
    });
}

void WidgetPopAndCacheButton::OnDestroy() {
    // A zero id means Start registered no listener.
    if (button && listenerId_) button->onClick.RemoveListener(listenerId_);
}

void WidgetPopAndCacheButton::OnButtonClick() {
    if (cacheWidgetCount() > 0) CheckPushCacheWidgets(true);
    else CacheWidgets();
}

void WidgetPopAndCacheButton::CacheWidgets() {
    if (cacheWidgetCount() > 0)
        engine::Log::Error("Already Cache widgets before, Please push it before cache widgets again");
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) return;
    while (manager->nowStackSize() > 0) {
        Widget* top = manager->GetWidget(0);
        Widget* beneath = manager->GetWidget(1);
        if (top) {
            // Read before the Pop below, which makes the screen beneath interactable and would
            // overwrite the flag. When this request is replayed, that screen is the old top, so
            // its state becomes lastInteractive; the bottom screen has none beneath and gets
            // false.
            engine::CanvasGroup* group = beneath ? beneath->CanvasGroup() : nullptr;
            WidgetPushData request(top->Id(), false, true, group && group->interactable,
                                   top->transform->GetSiblingIndex() == 0, true);
            // The walk runs from the top down, so inserting at the front leaves the bottom screen
            // first: a stack of Setting over MainMenu is cached as MainMenu, Setting, the order
            // the pushes need.
            cacheWidgets.insert(cacheWidgets.begin(), request);
        }
        manager->Pop(false);
    }
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
    WidgetManager* manager = WidgetManager::Instance();
    // Worked out before the restore, which clears the list and fills the stack.
    bool restorable = cacheWidgetCount() > 0 && (!manager || manager->nowStackSize() == 0);
    if (pushCache) PushCacheWidgets();
    return restorable;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) {
        engine::Log::Error("No WidgetManager in the scene: the cached widgets stay cached");
        return;
    }
    // The list is copied and cleared before the pushes, so code that runs during them already
    // finds the cache empty.
    std::vector<WidgetPushData> requests = cacheWidgets;
    cacheWidgets.clear();
    manager->PushWidgets(requests);
}
