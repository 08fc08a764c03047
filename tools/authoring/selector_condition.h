#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/layer_mask.h"
#include "tools/authoring/scene_object_selector.h"

namespace engine {
class Image;
class Material;
class Renderer;
class Sprite;
class Texture2D;
}  // namespace engine

// Base of the conditions that cull a selector's results in place, keeping the survivors' order.
class SelectorCondition : public engine::Behaviour {
    ENGINE_COMPONENT(SelectorCondition, engine::Behaviour)
public:
    engine::Ref<SceneObjectSelector> targetSelector;

    // What the editor does when the condition is added: bind to the selector on the same object.
    virtual void BindToSelector();
    void CullResultWithResearch();
    virtual void CullResult() {}

    // Drops missing entries, then every entry that occurs again later (the last occurrence stays).
    template <typename T>
    static void CullDuplicateItems(std::vector<engine::Ref<T>>& list) {
        std::erase_if(list, [](const engine::Ref<T>& each) { return !each; });
        std::vector<engine::Ref<T>> kept;
        for (size_t i = 0; i < list.size(); ++i) {
            bool later = std::any_of(list.begin() + static_cast<long>(i) + 1, list.end(),
                                     [&](const engine::Ref<T>& other) { return other.Get() == list[i].Get(); });
            if (!later) kept.push_back(list[i]);
        }
        list = std::move(kept);
    }

protected:
    // The selector's results with missing entries dropped; none without a selector.
    std::vector<engine::Ref<engine::Component>>* PreparedResults();
    // Removes each result that matches the entry, once per entry of an except list.
    template <typename Entry>
    void Except(const std::vector<Entry>& entries, const std::function<bool(engine::Component*, const Entry&)>& matches) {
        for (const Entry& entry : entries)
            std::erase_if(targetSelector->results, [&](const engine::Ref<engine::Component>& r) { return matches(r.Get(), entry); });
    }
    // Keeps only the results that match one of the entries; nothing happens for an empty list.
    template <typename Entry>
    void Expect(const std::vector<Entry>& entries, const std::function<bool(engine::Component*, const Entry&)>& matches) {
        if (entries.empty()) return;
        std::erase_if(targetSelector->results, [&](const engine::Ref<engine::Component>& r) {
            return std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return matches(r.Get(), e); });
        });
    }
};
