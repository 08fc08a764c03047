/*
 * Links the drive pedal to the fuel store: each check reports whether the drive axis is in use and
 * cuts the pedal's output while the tank is empty.
 */
#include "levels/ui/oil_use_check.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"
#include "progress/fuel/oil_adder.h"
#include "vehicles/virtual_axis_registry.h"

ENGINE_REGISTER(OilUseCheck)
void OilUseCheck::Reflect(engine::TypeBuilder<OilUseCheck>& t) {
    t.Field("oilAxis", &OilUseCheck::oilAxis)
        .Field("useOil", &OilUseCheck::useOil)
        .Method("CheckUse", &OilUseCheck::CheckUse);
}

void OilUseCheck::Start() {
    auto mode = Main::Sington()->GetNowModeData(false);
    // The current mode decides, replacing whatever value the field was given; no mode data means
    // no checks.
    useOil = mode && mode->GetModeName() == "ConstructionCrane";
    pad = gameObject->GetComponent<AxisButton>();
    oilInput_ = engine::InputAxis(oilAxis);
}

void OilUseCheck::CheckUse() {
    OilAdder* oil = OilAdder::GetSington();
    oil->MarkDriveControls();
    oil->decreaseOil = VirtualAxisRegistry::GetAxis(oilInput_) != 0;
    if (!pad) return;
    if (oil->OilPesent() > 0) {
        if (pad->axisMultiplier == 0) pad->axisMultiplier = savedMultiplier_;
    } else if (pad->axisMultiplier != 0) {
        // Saved only while nonzero, so repeated checks on an empty tank can't overwrite it with 0.
        // A multiplier of -1 becomes 0 when dry and -1 again after refuelling.
        savedMultiplier_ = pad->axisMultiplier;
        pad->axisMultiplier = 0;
    }
}
