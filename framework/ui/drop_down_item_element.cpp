/*
 * Holds the on/off state of one drop-down element and keeps its label and check image in step with
 * it. SetIsOn and Toggle store the state and pass through ToggleEvent, which notifies subscribers
 * and then redraws the check; SetToggleWithoutEvent redraws without notifying. Because isOn is a
 * plain field, writing it directly leaves the image unchanged until UpdateState runs.
 */
#include "framework/ui/drop_down_item_element.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

ENGINE_REGISTER(DropDownItemElement)
void DropDownItemElement::Reflect(engine::TypeBuilder<DropDownItemElement>& t) {
    // Toggle is overloaded, so the cast is needed to pick the version without a parameter.
    t.Field("checkImage", &DropDownItemElement::checkImage)
        .Field("elementText", &DropDownItemElement::elementText)
        .Field("elementRect", &DropDownItemElement::elementRect)
        .Field("toggleEvent", &DropDownItemElement::toggleEvent)
        .Field("isOn", &DropDownItemElement::isOn)
        .Method("Toggle", static_cast<void (DropDownItemElement::*)()>(&DropDownItemElement::Toggle))
        .Method("SetToggleWithoutEvent", &DropDownItemElement::SetToggleWithoutEvent)
        .Method("ToggleEvent", &DropDownItemElement::ToggleEvent);
}

std::string DropDownItemElement::text() const {
    engine::Text* label = elementText.Get();
    return label ? label->text : std::string();
}

void DropDownItemElement::SetText(const std::string& value) {
    if (engine::Text* label = elementText.Get()) label->text = value;
    gameObject->SetName(value);
}

engine::RectTransform* DropDownItemElement::ElementRect() {
    if (!elementRect) elementRect = engine::ComponentCast<engine::RectTransform>(transform);
    return elementRect.Get();
}

engine::Vector2 DropDownItemElement::size() {
    engine::RectTransform* rect = ElementRect();
    return rect ? rect->GetRect().Size() : engine::Vector2{};
}

void DropDownItemElement::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    ToggleEvent();
}

void DropDownItemElement::Toggle() {
    isOn = !isOn;
    ToggleEvent();
}

void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
    isOn = targetFlag;
    UpdateState();
}

// Subscribers run while isOn already holds the new state but the image still shows the old one.
// Refreshing afterwards means that a subscriber which changes isOn again still ends with a
// matching image.
void DropDownItemElement::ToggleEvent() {
    toggleEvent.Invoke();
    UpdateState();
}

void DropDownItemElement::UpdateState() {
    if (engine::Image* check = checkImage.Get()) check->SetEnabled(isOn);
}
