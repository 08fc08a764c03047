#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/spline/spline_path.h"

// A checkpoint ring: the player's vehicle passing through it (its root tagged "Player") reports
// the pass upward by `EnterSendMassage`, leaves an effect and a sound, leaves the guide arrow and
// the minimap, and removes the ring. It counts once.
class Ring : public engine::Behaviour {
    ENGINE_COMPONENT(Ring, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> eatEffect;
    std::string eatSound = "Checkpoint";
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::SplineControlPoint> target;
    std::string EnterSendMassage = "EnterMessage";
    bool useArrow = true;
    bool doOnce = true;

    void SendEnterMessage();
    // The first control point of `road` whose relative position is at least `tf`; unchanged when none.
    void GetTarget(engine::SplinePath* road, float tf);

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

// The pass effect: shrinks to nothing over 0.2 s and goes.
class RingEffectAnim : public engine::Behaviour {
    ENGINE_COMPONENT(RingEffectAnim, engine::Behaviour)
public:
    void Start() override;
};
