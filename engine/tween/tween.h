#pragma once
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_core.h"

namespace engine {

// A handle to a tween or a sequence of the tween library. Handles are cheap to copy and never own
// the tween: once it is killed (or completed, which kills it) every call is a no-op and IsActive
// is false. Tweens start playing by themselves. Tweens inside a sequence are played by the
// sequence and cannot be paused, completed or killed on their own.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(core) {}

    bool IsActive() const;
    // Active, not paused and not inside a sequence (a delay still counts as playing).
    bool IsPlaying() const;
    void Pause();
    void Play();
    // Back to the start values; plays again from the start, delay included.
    void Restart();
    // Jumps to the end, fires OnComplete and kills the tween.
    void Complete();
    // Stops the tween where it is (at its end, with OnComplete, when `complete`), firing OnKill.
    void Kill(bool complete = false);

    // Engine internals: the tween behind the handle, none once gone.
    detail::TweenCore* Core() const;
    std::shared_ptr<detail::TweenCore> SharedCore() const { return core_.lock(); }

protected:
    void ApplyDelay(float seconds);
    void ApplyEase(Ease ease, float overshootOrAmplitude, float period);
    void ApplyEaseNumber(int number);
    void ApplyEaseCurve(EaseFunction curve);
    void ApplyLoops(int count, LoopType type);
    void ApplyRelative(bool relative);
    void ApplyUnscaled(bool unscaled);
    void ApplyTarget(Object* target);
    void ApplyCallbackOwner(Object* owner);
    void ApplyCallback(TweenCallback detail::TweenCore::*slot, TweenCallback callback);

private:
    std::weak_ptr<detail::TweenCore> core_;
};

// The settings every kind of tween takes, returning the handle for chaining.
template <typename Self>
class TweenSettings : public Tween {
public:
    using Tween::Tween;

    // Seconds before the first play; the start values are taken when it has passed.
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return Me();
    }
    Self& SetEase(Ease ease) {
        ApplyEase(ease, kDefaultOvershoot, kDefaultPeriod);
        return Me();
    }
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = kDefaultPeriod) {
        ApplyEase(ease, overshootOrAmplitude, period);
        return Me();
    }
    // By the easing number content stores (0 to 35).
    Self& SetEase(int number) {
        ApplyEaseNumber(number);
        return Me();
    }
    Self& SetEase(EaseFunction curve) {
        ApplyEaseCurve(std::move(curve));
        return Me();
    }
    // `count` plays (below 0: endless, 0 counts as 1).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        ApplyLoops(count, type);
        return Me();
    }
    // The end value is added to the value the property has when the tween starts.
    Self& SetRelative(bool relative = true) {
        ApplyRelative(relative);
        return Me();
    }
    // True: real time, going on while the time scale is 0; false: scaled game time.
    Self& SetUpdate(bool unscaled) {
        ApplyUnscaled(unscaled);
        return Me();
    }
    // The object the tween belongs to: Tweens::Kill(object) finds it, and it stops silently once
    // the object is destroyed.
    Self& SetTarget(Object* target) {
        ApplyTarget(target);
        return Me();
    }
    // The object the callbacks belong to: once it is destroyed they no longer fire (the tween
    // plays on), so they may hold the object plainly instead of a handle.
    Self& SetCallbackOwner(Object* owner) {
        ApplyCallbackOwner(owner);
        return Me();
    }
    // When the delay has passed, once.
    Self& OnStart(TweenCallback call) {
        ApplyCallback(&detail::TweenCore::onStart, std::move(call));
        return Me();
    }
    // After every step that applied values.
    Self& OnUpdate(TweenCallback call) {
        ApplyCallback(&detail::TweenCore::onUpdate, std::move(call));
        return Me();
    }
    // When every play is over (not for endless tweens, unless completed by hand).
    Self& OnComplete(TweenCallback call) {
        ApplyCallback(&detail::TweenCore::onComplete, std::move(call));
        return Me();
    }
    // When the tween is killed, by hand or after it completed; not when its target went away.
    Self& OnKill(TweenCallback call) {
        ApplyCallback(&detail::TweenCore::onKill, std::move(call));
        return Me();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A tween of one property.
class Tweener final : public TweenSettings<Tweener> {
public:
    using TweenSettings::TweenSettings;
};

}  // namespace engine
