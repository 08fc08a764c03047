/*
 * Publishes device tilt as a virtual axis that is registered while the component is enabled and
 * refreshed every frame. Subclasses change only the acceleration component used, through
 * TiltComponent.
 */
#include "vehicles/accelerometer_axis.h"

#include "engine/core/reflection.h"
#include "engine/input/input.h"

ENGINE_REGISTER(AccelerometerAxis)
void AccelerometerAxis::Reflect(engine::TypeBuilder<AccelerometerAxis>& t) {
    t.Field("axisName", &AccelerometerAxis::axisName).Field("gyroTiltMultiplier", &AccelerometerAxis::gyroTiltMultiplier);
}

ENGINE_REGISTER(AccelerometerAxis_Z)
void AccelerometerAxis_Z::Reflect(engine::TypeBuilder<AccelerometerAxis_Z>&) {}

void AccelerometerAxis::OnEnable() {
    // Created on the first enable and reused afterwards, so changing axisName later doesn't
    // produce a new axis.
    if (!axis_) axis_ = std::make_unique<VirtualAxis>(axisName);
    VirtualAxisRegistry::RegisterVirtualAxis(axis_.get());
}

void AccelerometerAxis::OnDisable() {
    if (axis_) VirtualAxisRegistry::UnRegisterVirtualAxis(axis_.get());
}

void AccelerometerAxis::Update() {
    if (axis_) axis_->Update(TiltComponent(engine::Input::Acceleration()) * gyroTiltMultiplier);
}
