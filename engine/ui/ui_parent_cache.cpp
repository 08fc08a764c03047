/*
 * Remembers the results of walks up the transform tree and checks them against one global counter.
 * Invalidate bumps the counter; a look-up walks again when its own stamp differs, so no cache
 * needs to be registered or told. The three results carry separate stamps and refresh
 * independently. The argument is not part of the check, so one cache must serve one object.
 */
#include "engine/ui/ui_parent_cache.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

// Starts at 0 while the stamps start at kNever, so the first look-up walks.
std::uint64_t epoch = 0;

Canvas* FindCanvasAbove(Transform* transform) {
    for (Transform* t = transform ? transform->Parent() : nullptr; t; t = t->Parent())
        if (auto* above = t->gameObject->GetComponent<Canvas>()) return above;
    return nullptr;
}

// A cached canvas destroyed before it was ever woken sends no word; it must not be used.
bool Stale(Canvas* canvas) { return canvas && canvas->lifecycle.destroyed; }

}  // namespace

void UIParentCache::Invalidate() { ++epoch; }

Canvas* UIParentCache::RootCanvasOn(GameObject* object) {
    // The stamp, not the pointer, tells whether the answer is known, so finding no canvas is
    // cached too.
    if (rootCanvasEpoch_ != epoch || Stale(rootCanvas_)) {
        Canvas* canvas = object ? object->GetComponent<Canvas>() : nullptr;
        rootCanvas_ = canvas && !FindCanvasAbove(object->transform) ? canvas : nullptr;
        rootCanvasEpoch_ = epoch;
    }
    return rootCanvas_;
}

Canvas* UIParentCache::CanvasAbove(Transform* transform) {
    if (canvasAboveEpoch_ != epoch || Stale(canvasAbove_)) {
        canvasAbove_ = FindCanvasAbove(transform);
        canvasAboveEpoch_ = epoch;
    }
    return canvasAbove_;
}

const std::vector<UIParentCache::GroupAtLevel>& UIParentCache::GroupsFrom(Transform* transform) {
    // Groups on the object and its grandparent give levels 0 and 2. The returned reference changes
    // content at the next refresh.
    if (groupsEpoch_ != epoch) {
        groups_.clear();
        int level = 0;
        for (Transform* t = transform; t; t = t->Parent(), ++level)
            for (auto& c : t->gameObject->Components())
                if (auto* group = c && !c->lifecycle.destroyed ? ComponentCast<CanvasGroup>(c.get()) : nullptr)
                    groups_.push_back({group, level});
        groupsEpoch_ = epoch;
    }
    return groups_;
}

}  // namespace engine
