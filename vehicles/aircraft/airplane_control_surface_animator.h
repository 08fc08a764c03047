/*
 * Declares a component that keeps a list of control surfaces and the plane whose inputs drive
 * them. Each entry pairs a transform with its kind and strength, and also stores the rest rotation
 * that Start captures for Update to build on.
 */
#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "vehicles/aircraft/air_craft_controller.h"

// Ailerons, elevators, rudder and ruddervators deflect with the flight model's inputs, eased by
// `m_Smoothing`.
class AirplaneControlSurfaceAnimator : public engine::Behaviour {
    ENGINE_COMPONENT(AirplaneControlSurfaceAnimator, engine::Behaviour)
public:
    struct ControlSurface {
        // The written-out numbers keep each value fixed if the list is reordered.
        enum class Type { Aileron = 0, Elevator = 1, Rudder = 2, RuddervatorNegative = 3, RuddervatorPositive = 4 };
        engine::Ref<engine::Transform> transform;
        // The angle at an input of 1; a negative amount reverses the surface.
        float amount = 0;
        Type type = Type::Aileron;
        engine::Quaternion originalLocalRotation = engine::Quaternion::Identity();
        static void Reflect(engine::RecordBuilder<ControlSurface>& r);
    };

    float m_Smoothing = 5;
    std::vector<ControlSurface> m_ControlSurfaces;
    engine::Ref<AirCraftController> m_Plane;

    void Start() override;
    void Update() override;

private:
    // The offset from rest only; Update combines it with originalLocalRotation.
    engine::Quaternion Deflection(const ControlSurface& surface) const;
};
