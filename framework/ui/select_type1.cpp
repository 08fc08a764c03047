/*
 * Routes both a lifted finger and the reflected SendDragEnd method into one TellPage call, which
 * takes the receiver's method name and the upward flag as set at that moment.
 */
#include "framework/ui/select_type1.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(SelectType1)
void SelectType1::Reflect(engine::TypeBuilder<SelectType1>& t) {
    t.Field("SendMessageUpwards", &SelectType1::SendMessageUpwards)
        .Field("useSendMessageUpwards", &SelectType1::useSendMessageUpwards)
        .Method("SendDragEnd", &SelectType1::SendDragEnd);
}

void SelectType1::OnPointerUp(engine::PointerEventData&) { SendDragEnd(); }

void SelectType1::SendDragEnd() {
    TellPage(SendMessageUpwards, useSendMessageUpwards);
}
