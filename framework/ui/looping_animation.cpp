/*
 * Runs looping tweens with shared timing settings and a float variant that animates one number.
 * FloatLoopAnimation takes the number from Current and displays it through Refresh, both supplied
 * by the derived component, while the base class adds delay, loops and ease through Configure. The
 * running tween is kept in tween_ so that a restart or EndTween can stop it.
 */
#include "framework/ui/looping_animation.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(LoopingAnimation)
void LoopingAnimation::Reflect(engine::TypeBuilder<LoopingAnimation>& t) {
    t.Field("delay", &LoopingAnimation::delay)
        .Field("duration", &LoopingAnimation::duration)
        .Field("easeType", &LoopingAnimation::easeType)
        .Field("loopCount", &LoopingAnimation::loopCount)
        .Field("loopType", &LoopingAnimation::loopType)
        .Method("StartTween", &LoopingAnimation::StartTween)
        .Method("EndTween", &LoopingAnimation::EndTween);
}

engine::Tweener& LoopingAnimation::Configure(engine::Tweener& tween) const {
    return tween.SetDelay(delay)
        .SetLoops(loopCount, loopType)
        .SetEase(static_cast<int>(easeType))
        .SetUpdate(true);
}

bool LoopingAnimation::HasItem(bool present) {
    if (present) return true;
    // The flag is never reset, so restarting an animation without an element does not repeat the
    // warning.
    if (!reportedMissing_) {
        reportedMissing_ = true;
        engine::Log::Warning(std::string(GetType()->name) + ": nothing to animate on " + Name(), this);
    }
    return false;
}

ENGINE_REGISTER(FloatLoopAnimation)
void FloatLoopAnimation::Reflect(engine::TypeBuilder<FloatLoopAnimation>& t) {
    t.Field("startValue", &FloatLoopAnimation::startValue).Field("endValue", &FloatLoopAnimation::endValue);
}

void FloatLoopAnimation::StartTween() {
    // Without this a second call would leave two tweens writing the same number.
    tween_.Kill();
    Current() = startValue;
    // Refresh shows the start value straight away, so it is visible during the delay too, and its
    // result tells whether a tween is worth creating.
    if (!HasItem(Refresh())) return;
    // The callbacks hold a Ref instead of a bare this, so a step that comes after the component's
    // destruction does nothing.
    engine::Ref<FloatLoopAnimation> self(this);
    engine::Tweener tween = engine::Tweens::To([self] { return self ? self->Current() : 0.0f; },
                                               [self](float value) {
                                                   if (!self) return;
                                                   self->Current() = value;
                                                   self->Refresh();
                                               },
                                               endValue, duration);
    tween.SetTarget(this);
    Configure(tween);
    tween_ = tween;
}

void FloatLoopAnimation::EndTween() {
    // The number stays where the tween left it; only StartTween sets it back to startValue.
    tween_.Kill();
}
