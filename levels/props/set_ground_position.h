#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

// Puts its object on the ground below it: a straight downward probe from `groundDetectOffset`
// above the object, twice as long, on `groundLayer`; the highest counting hit is the ground.
class SetGroundPosition : public engine::Behaviour {
    ENGINE_COMPONENT(SetGroundPosition, engine::Behaviour)
public:
    int groundLayer = -1;
    int groundDetectOffset = 1;
    float upOffset = 0.05f;
    bool setTOGroundInAwake = false;
    bool setTOGroundStart = false;
    engine::Vector3 groundPosiiton{0, 0, 0};

    void SetTOGround();
    void SetToGroundPosiiton(engine::GameObject* targetObject, float targetUpOffset);
    engine::Vector3 GetGroundPosition(engine::Vector3 sourcePosition) const {
        return GetGroundPosition(sourcePosition, static_cast<float>(groundDetectOffset), groundLayer);
    }
    // A hit counts when its collider is solid or named with "Ground" (a walkable trigger); with no
    // counting hit the point `detectOffset` below the source is returned.
    static engine::Vector3 GetGroundPosition(engine::Vector3 sourcePosition, float detectOffset,
                                             int layerMask);

    void Awake() override;
    void Start() override;
};
