#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Camera;
class Light;
class Renderer;

// Entries in the order they were added, each added or removed in constant time: an item keeps its
// place in its own `slot`; a removed one leaves an empty entry (readers skip empty entries, as they
// do destroyed ones), and the list closes its gaps, keeping the order, once they are half of it.
template <typename T>
class OrderedRegistryList {
public:
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);

    void Add(T* item, size_t& slot) {
        if (Holds(item, slot)) return;
        slot = items_.size();
        items_.emplace_back(item);
        slots_.push_back(&slot);
    }
    void Remove(T* item, size_t& slot) {
        if (!Holds(item, slot)) return;
        items_[slot] = nullptr;
        slot = kNoSlot;
        if (++gaps_ * 2 > items_.size()) Close();
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    bool Holds(T* item, size_t slot) const { return slot < items_.size() && items_[slot].Get() == item; }
    // Only a living entry's slot is renumbered: a destroyed one's slot went with its object.
    void Close() {
        size_t kept = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            items_[kept] = std::move(items_[i]);
            slots_[kept] = slots_[i];
            *slots_[kept] = kept;
            ++kept;
        }
        items_.resize(kept);
        slots_.resize(kept);
        gaps_ = 0;
    }

    std::vector<Ref<T>> items_;
    std::vector<size_t*> slots_;
    size_t gaps_ = 0;
};

// The enabled cameras, lights and renderers of the current world, in the order they were
// enabled: what the renderer walks each frame instead of searching the scenes.
class RenderRegistry {
public:
    static RenderRegistry& Current();

    OrderedRegistryList<Camera> cameras;
    OrderedRegistryList<Light> lights;
    OrderedRegistryList<Renderer> renderers;
};

}  // namespace engine
