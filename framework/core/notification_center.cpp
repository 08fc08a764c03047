#include "framework/core/notification_center.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/data/spend_cash_hooks.h"

ENGINE_REGISTER(NotificationCenter)
void NotificationCenter::Reflect(engine::TypeBuilder<NotificationCenter>&) {}

namespace {
// Main::SpendCash tells the wallet displays about a payment through the bus; the data layer has no
// bus of its own, so the bus installs the hook when its library loads.
[[maybe_unused]] const bool kCashScaleHooked = [] {
    SpendCashHooks::postCashScale = [](engine::Component* sender) {
        NotificationCenter::DefaultCenter()->PostNotification(sender, "DoCashScale");
    };
    return true;
}();
}  // namespace

NotificationCenter* NotificationCenter::DefaultCenter() {
    if (!defaultCenter) {
        auto* object = engine::GameObject::Create("Default Notification Center");
        defaultCenter = object->AddComponent<NotificationCenter>();
    }
    return defaultCenter.Get();
}

void NotificationCenter::AddObserver(engine::Component* observer, const std::string& name) {
    if (name.empty()) {
        engine::Log::Info("Null name specified for notification in AddObserver.");
        return;
    }
    if (!observer) return;
    auto& list = notifications[name];
    if (std::find(list.begin(), list.end(), engine::Ref<engine::Component>(observer)) == list.end())
        list.emplace_back(observer);
}

void NotificationCenter::AddObserver(engine::Component* observer, const std::string& name, engine::Component*) {
    AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, const std::string& name) {
    auto it = notifications.find(name);
    if (it == notifications.end()) return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), engine::Ref<engine::Component>(observer));
    if (found != list.end()) list.erase(found);
    if (list.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(engine::Component* aSender, const std::string& aName) {
    PostNotification(Notification(aSender, aName));
}

void NotificationCenter::PostNotification(engine::Component* aSender, const std::string& aName,
                                          std::shared_ptr<const Payload> aData) {
    PostNotification(Notification(aSender, aName, std::move(aData)));
}

void NotificationCenter::PostNotification(const Notification& aNotification) {
    if (aNotification.name.empty()) {
        engine::Log::Info("Null name sent to PostNotification.");
        return;
    }
    auto it = notifications.find(aNotification.name);
    if (it == notifications.end()) {
        engine::Log::Info("Notify list not found in PostNotification: " + aNotification.name);
        return;
    }
    // Handlers may register or remove observers of this very name: walk a copy, so delivery follows
    // the list as it was when the post began.
    const std::vector<engine::Ref<engine::Component>> observers = it->second;
    const engine::Variant argument = engine::Variant::Record(aNotification);
    engine::Ref<NotificationCenter> self(this);
    bool sawDestroyed = false;
    for (const auto& observer : observers) {
        if (!observer) {
            sawDestroyed = true;
            continue;
        }
        // Hidden panels and dashboards still hear their messages, so an inactive observer is called too.
        observer->gameObject->DeliverMessage(aNotification.name, argument);
        if (!self) return;  // a handler changed the scene under us
    }
    if (!sawDestroyed) return;
    // The entry stays, even when its list becomes empty.
    auto again = notifications.find(aNotification.name);
    if (again != notifications.end()) std::erase_if(again->second, [](const auto& o) { return o == nullptr; });
}

size_t NotificationCenter::ObserverCount(const std::string& name) const {
    auto it = notifications.find(name);
    return it == notifications.end() ? 0 : it->second.size();
}
