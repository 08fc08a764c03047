#include "vehicles/machines/machine_ui.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(MachineUI)
void MachineUI::Reflect(engine::TypeBuilder<MachineUI>& t) {
    t.Field("runControlRoot", &MachineUI::runControlRoot)
        .Field("craneControlRoot", &MachineUI::craneControlRoot)
        .Field("twoFlashButton", &MachineUI::twoFlashButton)
        .Field("leftFlashButton", &MachineUI::leftFlashButton)
        .Field("rightFlashButton", &MachineUI::rightFlashButton)
        .Field("wiperButton", &MachineUI::wiperButton)
        .Field("carLightButton", &MachineUI::carLightButton)
        .Field("audioButton", &MachineUI::audioButton)
        .Field("audioMusicText", &MachineUI::audioMusicText)
        .Field("trumpetButton", &MachineUI::trumpetButton)
        .Field("engineButton", &MachineUI::engineButton)
        .Field("carRunDir", &MachineUI::carRunDir)
        .Field("speedArrow", &MachineUI::speedArrow)
        .Field("rpmArrow", &MachineUI::rpmArrow)
        .Field("waterArrow", &MachineUI::waterArrow)
        .Field("speedText", &MachineUI::speedText)
        .Field("dirText", &MachineUI::dirText)
        .Field("cameraButton", &MachineUI::cameraButton);
}

ENGINE_REGISTER(CraneUI)
void CraneUI::Reflect(engine::TypeBuilder<CraneUI>& t) { t.Field("changeControlbutton", &CraneUI::changeControlbutton); }

ENGINE_REGISTER(ForkliftUI)
void ForkliftUI::Reflect(engine::TypeBuilder<ForkliftUI>& t) { t.Field("uIContrMover", &ForkliftUI::uIContrMover); }
