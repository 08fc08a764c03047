#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;

// An on/off switch: a click flips it (within a group: turns it on, the others off). `graphic`
// (the check mark) shows while on. onValueChanged gets the new value.
class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle, Selectable)
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    UIEventBool onValueChanged;

    bool IsOn() const { return isOn; }
    // Notifies onValueChanged (and the group) when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    // Leaves the old group and joins the new one (none: no group).
    void SetGroup(ToggleGroup* newGroup);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    Ref<ToggleGroup> joined_;
};

}  // namespace engine
