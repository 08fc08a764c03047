#pragma once
#include "engine/core/behaviour.h"

namespace engine {

// Sizes its own RectTransform to its min or preferred size along each axis (a list's content
// growing with its rows, a label with its text), keeping the pivot where it is.
class ContentSizeFitter : public Behaviour {
    ENGINE_COMPONENT(ContentSizeFitter, Behaviour)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();

    void Awake() override;
};

}  // namespace engine
