#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/variant.h"

// The named-message bus of one scene. Observers register for a message name; a post calls, on every
// registered observer that still exists, the method named like the message on each component of
// the observer's object. The bus object is made on first use and dies with its scene, so
// registrations never carry over from one scene to the next.
class NotificationCenter : public engine::Behaviour {
    ENGINE_COMPONENT(NotificationCenter, engine::Behaviour)
public:
    using Payload = std::unordered_map<std::string, engine::Variant>;

    // The argument of every delivery.
    struct Notification {
        engine::Ref<engine::Component> sender;
        std::string name;
        std::shared_ptr<const Payload> data;  // none in every post of the game

        Notification() = default;
        Notification(engine::Component* aSender, std::string aName) : sender(aSender), name(std::move(aName)) {}
        Notification(engine::Component* aSender, std::string aName, std::shared_ptr<const Payload> aData)
            : sender(aSender), name(std::move(aName)), data(std::move(aData)) {}
    };

    // The bus of the current scene; made on an object "Default Notification Center" when there is none.
    static NotificationCenter* DefaultCenter();

    void AddObserver(engine::Component* observer, const std::string& name);
    // The sender is accepted for callers that name one, and ignored.
    void AddObserver(engine::Component* observer, const std::string& name, engine::Component* sender);
    void RemoveObserver(engine::Component* observer, const std::string& name);

    void PostNotification(engine::Component* aSender, const std::string& aName);
    void PostNotification(engine::Component* aSender, const std::string& aName, std::shared_ptr<const Payload> aData);
    void PostNotification(const Notification& aNotification);

    // Observers registered under a name (destroyed ones included until the next post); for tests.
    size_t ObserverCount(const std::string& name) const;
    bool HasEntry(const std::string& name) const { return notifications.contains(name); }

private:
    static inline engine::Ref<NotificationCenter> defaultCenter;
    std::unordered_map<std::string, std::vector<engine::Ref<engine::Component>>> notifications;
};
