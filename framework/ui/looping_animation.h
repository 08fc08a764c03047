#pragma once
#include "engine/core/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween.h"

// The settings shared by the ambient looping animations. They run on real time, so they go on
// while the game is frozen; the first loop waits `delay`, later ones start at once.
class LoopingAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(LoopingAnimation, engine::Behaviour)
public:
    float delay = 0;
    float duration = 1;
    engine::Ease easeType = engine::Ease::Linear;
    int loopCount = -1;
    engine::LoopType loopType = engine::LoopType::Restart;

    // Stops what runs, sets the start state at once and plays towards the end value.
    virtual void StartTween() = 0;
    virtual void EndTween() = 0;

    void Start() override { StartTween(); }

protected:
    engine::Tweener& Configure(engine::Tweener& tween) const;
    // Logs once that the element to animate is missing; false then.
    bool HasItem(bool present);

private:
    bool reportedMissing_ = false;
};

// A looping animation of a number that the component turns into what it shows.
class FloatLoopAnimation : public LoopingAnimation {
    ENGINE_COMPONENT(FloatLoopAnimation, LoopingAnimation)
public:
    float startValue = 0;
    float endValue = 0;

    void StartTween() override;
    void EndTween() override;

protected:
    virtual float& Current() = 0;
    // Shows the current value; false when there is nothing to show it in.
    virtual bool Refresh() = 0;

    engine::Tween tween_;
};
