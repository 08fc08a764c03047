#pragma once
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"
#include "vehicles/virtual_axis_registry.h"

// A touch button that holds its virtual axis at `axisMultiplier` while pressed and at 0 otherwise.
// Buttons of the same axis name share the axis the first one registered.
class AxisButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(AxisButton, engine::Behaviour)
public:
    std::string axisName = "Vertical";
    float axisMultiplier = 1;

    bool IsPressed() const { return pressed_; }
    // The press and release, for the pointer events and for code.
    void Press();
    void Release();
    // Releases every held button, as a pause that closes must.
    static void ForceReleaseAllItems();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    VirtualAxis* Axis();
    std::unique_ptr<VirtualAxis> ownAxis_;
    bool pressed_ = false;
};
