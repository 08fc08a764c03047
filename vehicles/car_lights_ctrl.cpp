/*
 * Polls the input each frame and writes the result straight to the lamps. The state kept between
 * frames is isBackPlaying, which goes to ReversingBeep together with the current reversing
 * verdict.
 */
#include "vehicles/car_lights_ctrl.h"

#include "catalogue/sr_input.h"
#include "engine/core/reflection.h"
#include "vehicles/platform_input.h"
#include "vehicles/reversing_beep.h"

ENGINE_REGISTER(CarLightsCtrl)
void CarLightsCtrl::Reflect(engine::TypeBuilder<CarLightsCtrl>& t) {
    t.Field("breakLight", &CarLightsCtrl::breakLight)
        .Field("rightLight", &CarLightsCtrl::rightLight)
        .Field("leftLight", &CarLightsCtrl::leftLight)
        .Field("isBackPlaying", &CarLightsCtrl::isBackPlaying)
        .Method("PlayBackSound", &CarLightsCtrl::PlayBackSound);
}

void CarLightsCtrl::SetLightsOn(const std::vector<engine::Ref<engine::GameObject>>& lights, bool isOn) {
    for (auto& light : lights)
        if (light) light->SetActive(isOn);
}

void CarLightsCtrl::Update() {
    float horizontal = PlatformInput::GetAxis(SRInput::Horizontal);
    float vertical = PlatformInput::GetAxis(SRInput::Vertical);
    // Steering alone lights nothing: horizontal 0.5 with vertical 0 leaves both sides dark, while
    // with vertical -1 it lights the right side.
    SetLightsOn(rightLight, horizontal > 0 && vertical != 0);
    SetLightsOn(leftLight, horizontal < 0 && vertical != 0);
    SetLightsOn(breakLight, PlatformInput::GetButton(SRInput::Jump));

    ReversingBeep::Follow(*this, ReversingBeep::IsReversing(*this, vertical), isBackPlaying);
}

void CarLightsCtrl::PlayBackSound() { ReversingBeep::Play(*this); }
