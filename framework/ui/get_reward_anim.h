#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "framework/ui/final_position.h"

// Plays the flight of a copy of a reward text: it rises, flies into the counter anchor of its kind
// and fades out, on real time so that it plays on while the game is paused.
class GetRewardAnim : public engine::Behaviour {
    ENGINE_COMPONENT(GetRewardAnim, engine::Behaviour)
public:
    FinalPosition::PositionType positionType = FinalPosition::PositionType::Money;
    engine::Ref<engine::Transform> targetText;
    float animTime = 2;
    float moveUpDistance = 40;
    float moveUpTimePecent = 0.5f;
    float disappearTimepesent = 0.1f;
    engine::Ease loopType = engine::Ease::OutExpo;

    // One flight; each call flies its own copy.
    void PlayAnim();
    // The flight's second phase on `targetObj` (into the anchor of its kind, then the third phase),
    // and its third (the fade, then the copy is destroyed), with this component's settings.
    void Anim2(engine::Transform* targetObj);
    void Anim3(engine::Transform* targetObj);

private:
    struct Flight;
    Flight MakeFlight() const;
};
