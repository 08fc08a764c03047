/*
 * Subscribes the icon to the one message that matches its currency; the pulse itself comes from
 * the base class.
 */
#include "menus/wallet/button_scale.h"

#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"

ENGINE_REGISTER(ButtonScale)
void ButtonScale::Reflect(engine::TypeBuilder<ButtonScale>& t) {
    t.Field("_type", &ButtonScale::_type)
        .Method("DoCashScale", &ButtonScale::DoCashScale)
        .Method("DoKeyScale", &ButtonScale::DoKeyScale)
        .Method("DoDiamondScale", &ButtonScale::DoDiamondScale);
}

void ButtonScale::Start() {
    // Read once here, so a later change of _type does not move the subscription; values other than
    // key and diamond listen for cash.
    const char* message = _type == tokenType::key       ? "DoKeyScale"
                          : _type == tokenType::diamond ? "DoDiamondScale"
                                                        : "DoCashScale";
    NotificationCenter::DefaultCenter()->AddObserver(this, message);
}
