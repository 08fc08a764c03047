#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Camera;
class Light;
class Renderer;

// The enabled cameras, lights and renderers of the current world, in the order they were
// enabled: what the renderer walks each frame instead of searching the scenes.
class RenderRegistry {
public:
    static RenderRegistry& Current();

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Light>> lights;
    std::vector<Ref<Renderer>> renderers;

    template <typename T>
    static void Add(std::vector<Ref<T>>& list, T* item) {
        if (std::find(list.begin(), list.end(), Ref<T>(item)) == list.end()) list.emplace_back(item);
    }
    template <typename T>
    static void Remove(std::vector<Ref<T>>& list, T* item) {
        std::erase_if(list, [item](const Ref<T>& entry) { return entry == nullptr || entry.Get() == item; });
    }
};

}  // namespace engine
