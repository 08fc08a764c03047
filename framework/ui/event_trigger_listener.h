#pragma once
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_handlers.h"

// Turns the pointer events of one interface object into plain callbacks that code subscribes to,
// each called with the object that took the event.
class EventTriggerListener : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IUpdateSelectedHandler,
                             public engine::ISelectHandler {
    ENGINE_COMPONENT(EventTriggerListener, engine::Behaviour)
public:
    // Subscribers are chained: each one added is called after the earlier ones.
    class VoidDelegate {
    public:
        using Callback = std::function<void(engine::GameObject*)>;
        VoidDelegate& operator+=(Callback callback) {
            if (callback) subscribers_.push_back(std::move(callback));
            return *this;
        }
        void Clear() { subscribers_.clear(); }
        explicit operator bool() const { return !subscribers_.empty(); }
        // Calls a copy of the chain, so a subscriber may change it.
        void operator()(engine::GameObject* sender) const {
            auto chain = subscribers_;
            for (auto& call : chain) call(sender);
        }

    private:
        std::vector<Callback> subscribers_;
    };

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    // The listener on that object; one is added when it has none.
    static EventTriggerListener* Get(engine::GameObject* object);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnUpdateSelected(engine::BaseEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
};
