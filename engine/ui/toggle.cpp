/*
 * Flips a boolean, shows it through a graphic's alpha and keeps it consistent with a group.
 * `group` is the group wanted, while joined_ is the one this toggle is registered with. Enabling
 * joins the group; disabling or destruction leaves it. Both setters go through Set, which settles
 * the group before the listeners hear of the change.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine {

ENGINE_REGISTER(Toggle)

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::Awake() { Selectable::Awake(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group.Get());
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = joined_.Get()) g->UnregisterToggle(this);
    joined_ = nullptr;
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = joined_.Get()) g->UnregisterToggle(this);
    joined_ = nullptr;
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // isOn is a public field, so a direct write to it shows here without passing through Set.
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = joined_.Get()) old->UnregisterToggle(this);
    joined_ = nullptr;
    group = newGroup;
    // An inactive toggle only records the group; OnEnable calls this again to join.
    if (!newGroup || !IsActiveAndEnabled()) return;
    newGroup->RegisterToggle(this);
    joined_ = newGroup;
    if (isOn) newGroup->NotifyToggleOn(this);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    bool old = isOn;
    // Must be stored before the group is told: turning the others off runs their own Set, which
    // asks AnyTogglesOn and would switch them back on if this one did not yet count.
    isOn = value;
    ToggleGroup* g = joined_.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // In a group that may not be left empty, the last toggle on stays on.
        if (isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    // A refused switch-off has put isOn back to true by now, so it equals old and no event goes
    // out.
    if (notify && isOn != old) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetCrossFadeAlpha(isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

}  // namespace engine
