#pragma once
#include "engine/core/behaviour.h"

// The canvas of the scene "ModeSelect": opens the mode selection on the widget stack at start and
// leads back to the title.
class ModeSelectCanvas : public engine::Behaviour {
    ENGINE_COMPONENT(ModeSelectCanvas, engine::Behaviour)
public:
    void OnBack();
    void Start() override;
};
