#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "vehicles/axis_button.h"
#include "vehicles/two_state_button.h"

// The forward/reverse switch of the drive pedal: forward sets the pedal's multiplier to +1 and
// shows "D", reverse sets -1 and shows "R".
class DirCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(DirCtrl, engine::Behaviour)
public:
    engine::Ref<AxisButton> button;
    engine::Ref<TwoStateButton> dButton;
    engine::Ref<TwoStateButton> rButton;

    void OnUp();
    void OnDown();

    void Awake() override { OnUp(); }
};
