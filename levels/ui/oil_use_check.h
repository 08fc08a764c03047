#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "vehicles/axis_button.h"

// On the drive pedal of the construction crane's controls: tells the fuel singleton whether the
// drive input is held, and takes the pedal's drive away while the tank is empty.
class OilUseCheck : public engine::Behaviour {
    ENGINE_COMPONENT(OilUseCheck, engine::Behaviour)
public:
    std::string oilAxis = "Vertical";
    engine::Ref<AxisButton> pad;
    bool useOil = true;

    void CheckUse();

    void Start() override;
    void Update() override {
        if (useOil) CheckUse();
    }

private:
    // The pedal's multiplier before the tank ran dry (the reverse switch sets it to -1).
    float savedMultiplier_ = 1;
    // The pedal's axis, resolved at start.
    engine::InputAxis oilInput_{""};
};
