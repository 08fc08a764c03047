#pragma once
#include "engine/core/behaviour.h"

// The older help scene "Help" (not in the build): back to the title, or on to the older level
// selection.
class HelpCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(HelpCtrl, engine::Behaviour)
public:
    void OnEnable() override;
    void OnBack();
    void OnPlay();
};
