#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "framework/ui/widget_push_data.h"

namespace engine {
class Button;
}

// One click clears the whole stack into a cache, the next restores it. The cache is one for the
// whole run, so a click in another scene restores the cached screens there.
class WidgetPopAndCacheButton : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetPopAndCacheButton, engine::Behaviour)
public:
    // By default the button on the same object.
    engine::Ref<engine::Button> button;
    // The cached stack, bottom screen first.
    static inline std::vector<Orbix::Widget::WidgetPushData> cacheWidgets;

    void OnButtonClick();
    static int cacheWidgetCount() { return static_cast<int>(cacheWidgets.size()); }
    // Caches a request for every screen on the stack and pops it, top first.
    static void CacheWidgets();
    // True when the cache holds requests and the stack is empty; restores the cache when pushCache,
    // whatever it gives.
    static bool CheckPushCacheWidgets(bool pushCache);
    static void PushCacheWidgets();

    void Start() override;
    void OnDestroy() override;

private:
    int listenerId_ = 0;
};
