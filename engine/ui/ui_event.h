#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/variant.h"
#include "engine/math/vector.h"

namespace engine {

// A call bound in content: `method` by name on the first component of `target` that has it (or
// the object's own "SetActive"). With no `argument`, an event that carries a value passes it.
struct EventBinding {
    Ref<GameObject> target;
    std::string method;
    Variant argument;

    static void Reflect(RecordBuilder<EventBinding>& b);
    // Calls it; a target that is gone or lacks the method is logged and skipped.
    void Invoke(const Variant& eventValue) const;
};

// An event of the user interface (a click, a changed value): calls bound in content, then the
// listeners added in code, in the order added. Invoking works on copies, so a listener may add
// or remove listeners, or destroy the event's owner.
template <typename... Args>
class BasicUIEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::vector<EventBinding> bindings;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    // Removes the code listeners; bindings from content stay.
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        auto boundCalls = bindings;
        auto calls = listeners_;
        Variant value = ToVariant(args...);
        for (auto& binding : boundCalls) binding.Invoke(value);
        for (auto& entry : calls)
            if (entry.second) entry.second(args...);
    }

private:
    static Variant ToVariant() { return {}; }
    template <typename A>
    static Variant ToVariant(const A& a) {
        if constexpr (std::is_same_v<A, Vector2>) return Variant::Record(a);
        else return Variant(a);
    }

    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

using UIEvent = BasicUIEvent<>;
using UIEventBool = BasicUIEvent<bool>;
using UIEventFloat = BasicUIEvent<float>;
using UIEventVector2 = BasicUIEvent<Vector2>;

// In content an event is a list of bindings:
//   "onClick": [ { "target": {"ref": "menu"}, "method": "Load_Scene", "argument": "Garage" } ]
// Instantiate copies the bindings (their targets mapped into the copy), never the code listeners.
template <typename... Args>
struct FieldCodec<BasicUIEvent<Args...>> {
    static bool Read(const nlohmann::json& j, BasicUIEvent<Args...>& out, ReadContext& c) {
        return FieldCodec<std::vector<EventBinding>>::Read(j, out.bindings, c);
    }
    static void Copy(const BasicUIEvent<Args...>& source, BasicUIEvent<Args...>& target, CopyContext& c) {
        FieldCodec<std::vector<EventBinding>>::Copy(source.bindings, target.bindings, c);
    }
};

template <typename... Args>
struct FieldShow<BasicUIEvent<Args...>> {
    static nlohmann::json Show(const BasicUIEvent<Args...>& event) {
        return FieldShow<std::vector<EventBinding>>::Show(event.bindings);
    }
};

}  // namespace engine
