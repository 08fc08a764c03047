#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

// A list of parameterless handlers raised together (the level's started and ended events).
// Add returns a token for Remove. A handler added with an owner is dropped once the owner is
// destroyed, so a component that forgets to remove itself is never called after its scene.
// Raising works on a copy, so a handler may add or remove handlers.
class GameEvent {
public:
    using Handler = std::function<void()>;

    int Add(Handler handler) { return Add(nullptr, std::move(handler)); }
    int Add(const engine::Object* owner, Handler handler) {
        Entry entry{++lastToken_, std::move(handler), owner != nullptr, {}};
        if (owner) entry.owner = owner->GetLifeline();
        handlers_.push_back(std::move(entry));
        return lastToken_;
    }
    void Remove(int token) {
        std::erase_if(handlers_, [token](const Entry& entry) { return entry.token == token; });
    }
    void Clear() { handlers_.clear(); }
    int HandlerCount() {
        Prune();
        return static_cast<int>(handlers_.size());
    }
    bool HasHandlers() { return HandlerCount() > 0; }

    void Raise() {
        Prune();
        auto calls = handlers_;
        for (const Entry& entry : calls)
            if (entry.handler && entry.Alive()) entry.handler();
    }

private:
    struct Entry {
        int token = 0;
        Handler handler;
        bool owned = false;
        std::weak_ptr<engine::Lifeline> owner;
        bool Alive() const {
            if (!owned) return true;
            auto life = owner.lock();
            return life && life->object;
        }
    };
    void Prune() {
        std::erase_if(handlers_, [](const Entry& entry) { return !entry.Alive(); });
    }

    std::vector<Entry> handlers_;
    int lastToken_ = 0;
};
