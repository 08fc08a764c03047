/*
 * Works out the alpha, interactability and raycast blocking that canvas groups impose on a
 * transform. StateAt gathers the groups on the object and its ancestors, numbered by level from
 * the object upwards, and Combine folds them into one state. Creating or destroying a group
 * invalidates the parent cache the lookup relies on.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parent_cache.h"

namespace engine {

ENGINE_REGISTER(CanvasGroup)

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Method("SetAlpha", &CanvasGroup::SetAlpha);
}

CanvasGroup::CanvasGroup() { UIParentCache::Invalidate(); }

CanvasGroup::~CanvasGroup() { UIParentCache::Invalidate(); }

namespace {

// Folds in the enabled groups level by level, up to the level of a group that ignores its parents.
template <typename Groups>
CanvasGroup::State Combine(const Groups& groups) {
    CanvasGroup::State state;
    int stopAfter = -1;
    for (const UIParentCache::GroupAtLevel& at : groups) {
        // Needs groups in ascending level order. Others on the same object as the ignoring group
        // still count; only higher levels are cut off.
        if (stopAfter >= 0 && at.level > stopAfter) break;
        CanvasGroup* group = at.group;
        // Skipped before its flags are read, so a disabled group cannot cut off its parents
        // either.
        if (group->lifecycle.destroyed || !group->Enabled()) continue;
        // Alphas multiply: 0.5 under a parent's 0.5 gives 0.25.
        state.alpha *= Mathf::Clamp01(group->alpha);
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        if (group->ignoreParentGroups && stopAfter < 0) stopAfter = at.level;
    }
    return state;
}

}  // namespace

CanvasGroup::State CanvasGroup::StateAt(Transform* transform) {
    if (auto* rect = ComponentCast<RectTransform>(transform)) return Combine(rect->Parents().GroupsFrom(rect));
    // Without a RectTransform there is no cache to ask, so the hierarchy is walked on each call.
    std::vector<UIParentCache::GroupAtLevel> groups;
    int level = 0;
    for (Transform* t = transform; t; t = t->Parent(), ++level)
        for (CanvasGroup* group : t->gameObject->GetComponents<CanvasGroup>()) groups.push_back({group, level});
    return Combine(groups);
}

}  // namespace engine
