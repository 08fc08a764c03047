#pragma once
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

class TweenRunner;
using TweenCallback = std::function<void()>;

namespace detail {

// The timeline that property tweens and sequences share: delay, loops, easing settings, callbacks,
// and moving to a position while firing what that move crosses. Handles (Tween, Sequence) reach it
// through a weak pointer; the runner owns top-level ones, a sequence owns the ones it holds.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0;
    int loops = 1;  // below 0: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    float period = kDefaultPeriod;
    EaseFunction customEase;
    bool relative = false;
    bool unscaled = false;
    Ref<Object> target;
    bool hasTarget = false;
    // The object the callbacks belong to, when set: once it is destroyed they no longer fire.
    Ref<Object> callbackOwner;
    bool hasCallbackOwner = false;
    TweenCallback onStart, onUpdate, onComplete, onKill;

    // State.
    TweenRunner* runner = nullptr;  // the library it belongs to, also while nested
    bool nested = false;
    bool paused = false;
    bool started = false;  // the delay has passed once and the start values are taken
    bool complete = false;
    bool killed = false;
    // The clocks when it was made: its first step covers the time since then, so a tween made
    // early in a frame (in Start) already moves in that frame, as delayed calls by name do.
    double madeAtTime = 0;
    double madeAtUnscaledTime = 0;
    bool stepped = false;

    // One play, in seconds.
    virtual double Duration() const = 0;
    bool Endless() const { return loops < 0; }
    // Delay and every play; infinite when endless.
    double FullDuration() const;
    // Seconds since the start, delay included.
    double Position() const { return position_; }
    bool TargetLost() const { return hasTarget && !target; }
    bool CallbacksLive() const { return !hasCallbackOwner || callbackOwner; }
    // Eased progress at an elapsed fraction of one play.
    float EaseAt(double fraction) const;
    void SetTarget(Object* object);

    // Moves to `position` (seconds since the start, delay included), applying values and, when
    // `callbacks`, firing the callbacks crossed on the way.
    void Goto(double position, bool callbacks);
    // Back to the start values at position 0, no callbacks; the start values are kept.
    void Rewind();
    // Jumps to the end with callbacks; an endless one ends after its current play (on its end
    // value for Yoyo).
    void GotoEnd();
    // `silently` skips OnKill (for a target that went away, or tweens inside a sequence).
    void Kill(bool silently);

protected:
    // Takes the start values; once, when the delay first passes (after OnStart).
    virtual void Startup() {}
    // Shows `toTime` seconds into play `toLoop`, coming from `fromTime` into play `fromLoop`.
    virtual void MoveTo(long fromLoop, double fromTime, long toLoop, double toTime, bool callbacks) = 0;
    // Puts the start values back.
    virtual void RewindValues() = 0;
    virtual void KillChildren() {}

    // Play and time into it for `elapsed` seconds past the delay; `done` once every play is over.
    void Locate(double elapsed, long& loop, double& time, bool& done) const;

private:
    double position_ = 0;
};

}  // namespace detail
}  // namespace engine
