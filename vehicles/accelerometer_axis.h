#pragma once
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "vehicles/virtual_axis_registry.h"

// Steering by tilt: a virtual axis that reads the device's sideways acceleration (x) times
// `gyroTiltMultiplier`, unclamped.
class AccelerometerAxis : public engine::Behaviour {
    ENGINE_COMPONENT(AccelerometerAxis, engine::Behaviour)
public:
    std::string axisName = "Horizontal";
    float gyroTiltMultiplier = 2;

    VirtualAxis* valueAxis() const { return axis_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    virtual float TiltComponent(engine::Vector3 acceleration) const { return acceleration.x; }

private:
    std::unique_ptr<VirtualAxis> axis_;
};

// The same on the fore-aft (z) acceleration.
class AccelerometerAxis_Z : public AccelerometerAxis {
    ENGINE_COMPONENT(AccelerometerAxis_Z, AccelerometerAxis)

protected:
    float TiltComponent(engine::Vector3 acceleration) const override { return acceleration.z; }
};
