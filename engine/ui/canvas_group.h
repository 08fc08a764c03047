#pragma once
#include "engine/core/behaviour.h"

namespace engine {

class Transform;

// Fades and gates a whole subtree. Nested groups multiply their alpha and combine their switches,
// up to a group that ignores its parents. `interactable` false keeps selectables under it from
// reacting; `blocksRaycasts` false lets the pointer pass through to whatever lies below.
class CanvasGroup : public Behaviour {
    ENGINE_COMPONENT(CanvasGroup, Behaviour)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float value) { alpha = value; }
    float GetAlpha() const { return alpha; }

    // The combined effect of every enabled group on `transform` and its ancestors.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State StateAt(Transform* transform);

    // A group made or destroyed changes what every object below it finds above itself.
    CanvasGroup();
    ~CanvasGroup() override;
};

}  // namespace engine
