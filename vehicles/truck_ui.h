/*
 * Groups the widget references of a road vehicle's dashboard, with no logic beyond the base
 * class's set-up call. The class never checks the references, so code that uses one has to cope
 * with a widget that was not assigned.
 */
#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "vehicles/axis_button.h"
#include "vehicles/two_state_button.h"
#include "vehicles/vehicle_ui_base.h"

// The road vehicles' dashboard: references to its buttons, needles and texts, which the road
// vehicle controller wires and drives.
class TruckUi : public VehicleUIBase {
    ENGINE_COMPONENT(TruckUi, VehicleUIBase)
public:
    engine::Ref<TwoStateButton> twoFlashButton;
    engine::Ref<TwoStateButton> leftFlashButton;
    engine::Ref<TwoStateButton> rightFlashButton;
    engine::Ref<TwoStateButton> wiperButton;
    engine::Ref<TwoStateButton> carLightButton;
    engine::Ref<TwoStateButton> audioButton;
    engine::Ref<engine::Text> audioMusicText;
    engine::Ref<engine::Button> trumpetButton;
    engine::Ref<TwoStateButton> engineButton;
    engine::Ref<AxisButton> carRunDir;
    engine::Ref<engine::Transform> speedArrow;
    engine::Ref<engine::Transform> rpmArrow;
    engine::Ref<engine::Transform> waterArrow;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> dirText;
    engine::Ref<engine::Button> cameraButton;

    // Overridden only to run the base class's intial(); a subclass that overrides Awake again has
    // to call it itself.
    void Awake() override { intial(); }
};
