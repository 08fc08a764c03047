/*
 * Carries the options of one screen push as a plain value, hands them to the manager, prints them
 * for logs and registers them with reflection. The manager is looked up at each Push and not
 * stored, so a request made in one scene can be pushed in another.
 */
#include "framework/ui/widget_push_data.h"

#include "engine/core/log.h"
#include "framework/ui/widget_manager.h"

namespace Orbix::Widget {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

// The composite id is not a parameter and stays None; a request for a tab needs that field set
// separately.
WidgetPushData::WidgetPushData(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                               bool firstChild, bool isPlayShowTween)
    : id(id),
      isPlayHideTween(isPlayHideTween),
      lastActive(lastActive),
      lastInteractive(lastInteractive),
      firstChild(firstChild),
      isPlayShowTween(isPlayShowTween) {}

Widget* WidgetPushData::Push() const {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) {
        engine::Log::Error("No WidgetManager in the scene: push of " + ToString() + " skipped");
        return nullptr;
    }
    return manager->Push(compositieId, id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
}

std::string WidgetPushData::ToString() const {
    // The calls are qualified because the member ToString hides the free function. firstChild and
    // isPlayShowTween are not printed, so unequal requests can give the same text.
    return Orbix::Widget::ToString(compositieId) + ", " + Orbix::Widget::ToString(id) + ", " +
           BoolText(isPlayHideTween) + ", " + BoolText(lastActive) + ", " + BoolText(lastInteractive);
}

void WidgetPushData::Reflect(engine::RecordBuilder<WidgetPushData>& r) {
    r.Field("compositieId", &WidgetPushData::compositieId)
        .Field("id", &WidgetPushData::id)
        .Field("isPlayHideTween", &WidgetPushData::isPlayHideTween)
        .Field("lastActive", &WidgetPushData::lastActive)
        .Field("lastInteractive", &WidgetPushData::lastInteractive)
        .Field("firstChild", &WidgetPushData::firstChild)
        .Field("isPlayShowTween", &WidgetPushData::isPlayShowTween);
}

}  // namespace Orbix::Widget
