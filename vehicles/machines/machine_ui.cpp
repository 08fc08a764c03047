/*
 * Registers the three dashboard types with the engine's reflection. CraneUI and ForkliftUI list
 * just the field each adds, while the two control groups are listed by MachineUI.
 */
#include "vehicles/machines/machine_ui.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(MachineUI)
void MachineUI::Reflect(engine::TypeBuilder<MachineUI>& t) {
    t.Field("runControlRoot", &MachineUI::runControlRoot).Field("craneControlRoot", &MachineUI::craneControlRoot);
}

ENGINE_REGISTER(CraneUI)
void CraneUI::Reflect(engine::TypeBuilder<CraneUI>& t) { t.Field("changeControlbutton", &CraneUI::changeControlbutton); }

ENGINE_REGISTER(ForkliftUI)
void ForkliftUI::Reflect(engine::TypeBuilder<ForkliftUI>& t) { t.Field("uIContrMover", &ForkliftUI::uIContrMover); }
