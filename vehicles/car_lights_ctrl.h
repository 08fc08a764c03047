#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Lamps and reversing beep straight from PlatformInput: indicators show the turn while driven,
// brake lamps while "Jump" is held, the beep while reversing faster than 2 units per second.
class CarLightsCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(CarLightsCtrl, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> breakLight;
    std::vector<engine::Ref<engine::GameObject>> rightLight;
    std::vector<engine::Ref<engine::GameObject>> leftLight;
    bool isBackPlaying = false;

    static void SetLightsOn(const std::vector<engine::Ref<engine::GameObject>>& lights, bool isOn);
    void PlayBackSound();

    void Update() override;
};
