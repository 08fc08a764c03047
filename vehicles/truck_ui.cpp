/*
 * Publishes the dashboard's widget references for reflection and does nothing else.
 */
#include "vehicles/truck_ui.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(TruckUi)
void TruckUi::Reflect(engine::TypeBuilder<TruckUi>& t) {
    // The strings are separate from the member names: renaming a member does not rename its field,
    // and changing a string cuts off whatever refers to the old one. A new widget needs an entry
    // here to be reachable by name.
    t.Field("twoFlashButton", &TruckUi::twoFlashButton)
        .Field("leftFlashButton", &TruckUi::leftFlashButton)
        .Field("rightFlashButton", &TruckUi::rightFlashButton)
        .Field("wiperButton", &TruckUi::wiperButton)
        .Field("carLightButton", &TruckUi::carLightButton)
        .Field("audioButton", &TruckUi::audioButton)
        .Field("audioMusicText", &TruckUi::audioMusicText)
        .Field("trumpetButton", &TruckUi::trumpetButton)
        .Field("engineButton", &TruckUi::engineButton)
        .Field("carRunDir", &TruckUi::carRunDir)
        .Field("speedArrow", &TruckUi::speedArrow)
        .Field("rpmArrow", &TruckUi::rpmArrow)
        .Field("waterArrow", &TruckUi::waterArrow)
        .Field("speedText", &TruckUi::speedText)
        .Field("dirText", &TruckUi::dirText)
        .Field("cameraButton", &TruckUi::cameraButton);
}
