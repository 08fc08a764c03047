/*
 * Runs one batch of tween shows or hides in answer to a single kind of pointer event. All three
 * pointer events arrive here, but only the handler that matches `type` goes on to Trigger, which
 * can also be called directly by its reflected name.
 */
#include "framework/ui/uit_btn_trigger.h"

#include "engine/core/reflection.h"
#include "framework/ui/ui_tween.h"

ENGINE_REGISTER(UITBtnTrigger)
void UITBtnTrigger::Reflect(engine::TypeBuilder<UITBtnTrigger>& t) {
    t.Field("type", &UITBtnTrigger::type)
        .Field("useShow", &UITBtnTrigger::useShow)
        .Field("ids", &UITBtnTrigger::ids)
        .Method("Trigger", &UITBtnTrigger::Trigger);
}

void UITBtnTrigger::OnPointerClick(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnClick) Trigger();
}

void UITBtnTrigger::OnPointerUp(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnUp) Trigger();
}

void UITBtnTrigger::OnPointerDown(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnDown) Trigger();
}

void UITBtnTrigger::Trigger() {
    // A show may switch objects on or off and so change this list's owner; walk a copy.
    auto list = ids;
    for (const auto& id : list) {
        if (useShow)
            UITween::ShowTween(id);
        else
            UITween::HideTween(id);
    }
}
