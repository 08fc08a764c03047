#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/math/mathf.h"

namespace engine {

ENGINE_REGISTER(CanvasGroup)

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Method("SetAlpha", &CanvasGroup::SetAlpha);
}

CanvasGroup::State CanvasGroup::StateAt(Transform* transform) {
    State state;
    for (Transform* t = transform; t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            state.alpha *= Mathf::Clamp01(group->alpha);
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

}  // namespace engine
