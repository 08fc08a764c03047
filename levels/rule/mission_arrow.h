#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"

// The 3D guide arrow: sits on its anchor `target` and points at `lookTarget` (picked by the level
// rule once a second), tilted by how far it turns from the anchor's heading. Hidden while it has
// no target, while the target is nearer than 20 or farther than 5000 units, or while `show` is off.
class MissionArrow : public engine::Behaviour {
    ENGINE_COMPONENT(MissionArrow, engine::Behaviour)
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> lookTarget;
    engine::Vector3 angleOffset;
    float value1 = 15;
    float value2 = 20;
    bool show = true;
    engine::Ref<engine::Material> arrowMat;
    engine::Vector3 point;
    engine::Vector3 point2;

    // Sets the material's "_Color".
    void ChangeColor(engine::Color color);

    void LateUpdate() override;
};

// A contact volume that marks where the arrow may show; its contact does nothing.
class MissionArrowTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(MissionArrowTrigger, engine::Behaviour)
public:
    bool show = false;
};
