/*
 * Switches the objects that make up the button's look; a reference that is unset is skipped, so
 * the same calls serve buttons without a dot or highlight. Selecting and lighting change separate
 * flags, so their order does not matter for the final look.
 */
#include "framework/ui/three_state_button.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

ENGINE_REGISTER(ThreeStateButton)
void ThreeStateButton::Reflect(engine::TypeBuilder<ThreeStateButton>& t) {
    t.Field("_button", &ThreeStateButton::_button)
        .Field("redPoint", &ThreeStateButton::redPoint)
        .Field("selectedObj", &ThreeStateButton::selectedObj)
        .Field("selectedObj2", &ThreeStateButton::selectedObj2)
        .Field("choosed", &ThreeStateButton::choosed)
        .Method("SetChoosed", &ThreeStateButton::SetChoosed)
        .Method("SetResPoint", &ThreeStateButton::SetResPoint)
        .Method("SetLight", &ThreeStateButton::SetLight)
        .Method("Reset", &ThreeStateButton::Reset);
}

void ThreeStateButton::SetChoosed(bool setChoosed) {
    if (selectedObj) selectedObj->SetActive(setChoosed);
    if (selectedObj2) selectedObj2->SetActive(!setChoosed);
    if (redPoint) redPoint->SetEnabled(!setChoosed);
    choosed = setChoosed;
}

void ThreeStateButton::SetResPoint(bool setEnable) {
    if (redPoint) redPoint->gameObject->SetActive(setEnable);
}

void ThreeStateButton::SetLight(bool isLight) {
    // ActiveSelf is the dot's own flag, so an inactive parent does not count as a difference.
    if (redPoint && redPoint->gameObject->ActiveSelf() != isLight) redPoint->gameObject->SetActive(isLight);
}

void ThreeStateButton::Reset() {
    _button = GetComponent<engine::Button>();
    // The children must bear these exact names; one that is not found clears its reference, while
    // selectedObj2 is not touched and has to be assigned separately.
    engine::Transform* dot = transform->Find("RedPoint");
    redPoint = dot ? dot->gameObject->GetComponent<engine::Image>() : nullptr;
    engine::Transform* selected = transform->Find("SelectedImage");
    selectedObj = selected ? selected->gameObject : nullptr;
}
