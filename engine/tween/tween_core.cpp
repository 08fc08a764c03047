/*
 * Moves a tween to a position in seconds, counted from the start of its delay. Goto is the centre:
 * it waits out the delay, takes the start values once, has Locate turn old and new positions into
 * play and time, and leaves applying values to MoveTo. Callbacks may kill the tween, so `killed`
 * is checked again after those that have work following them.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace engine::detail {

double TweenCore::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per play: delay 0.5 with three plays of 2 seconds gives 6.5.
    return delay + Duration() * loops;
}

float TweenCore::EaseAt(double fraction) const {
    float t = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    if (customEase) return customEase(t);
    return EvaluateEase(ease, t, overshoot, period);
}

void TweenCore::SetTarget(Object* object) {
    target = Ref<Object>(object);
    hasTarget = object != nullptr;
}

void TweenCore::Locate(double elapsed, long& loop, double& time, bool& done) const {
    double d = Duration();
    if (d <= 0) {
        loop = Endless() ? 0 : loops - 1;
        time = 0;
        done = true;
        return;
    }
    // The very end belongs to the last play: with d = 2 and 3 loops, elapsed 6 gives play 2 at
    // time 2, while elapsed 4 gives play 2 at time 0.
    if (!Endless() && elapsed >= d * loops) {
        loop = loops - 1;
        time = d;
        done = true;
        return;
    }
    double whole = std::floor(elapsed / d);
    loop = static_cast<long>(whole);
    time = std::clamp(elapsed - whole * d, 0.0, d);
    done = false;
}

void TweenCore::Goto(double position, bool callbacks) {
    if (killed || TargetLost()) return;
    position = std::max(0.0, position);
    double old = position_;
    if (position < delay) {
        position_ = position;
        if (started && old > position) RewindValues();
        complete = false;
        return;
    }
    bool justStarted = false;
    if (!started) {
        // Set before OnStart, so delay and loops are already locked inside the callback. Startup
        // follows it, so changes the callback makes to the property count towards the start value.
        started = true;
        justStarted = true;
        if (callbacks && onStart && CallbacksLive()) onStart();
        if (killed || TargetLost()) return;
        Startup();
        if (killed) return;
    }
    position_ = position;
    long fromLoop = 0, toLoop = 0;
    double fromTime = 0, toTime = 0;
    bool fromDone = false, done = false;
    if (!justStarted) Locate(std::max(0.0, old - delay), fromLoop, fromTime, fromDone);
    Locate(position - delay, toLoop, toTime, done);
    MoveTo(fromLoop, fromTime, toLoop, toTime, callbacks);
    if (killed) return;
    if (callbacks && onUpdate && CallbacksLive()) {
        onUpdate();
        if (killed) return;
    }
    if (!done) {
        complete = false;
    } else if (!complete) {
        // OnComplete fires only on the step that reaches the end; moving back clears the flag, so
        // it can fire again.
        complete = true;
        if (callbacks && onComplete && CallbacksLive()) onComplete();
    }
}

void TweenCore::Rewind() {
    if (started) RewindValues();
    position_ = 0;
    complete = false;
}

void TweenCore::GotoEnd() {
    if (killed) return;
    if (Endless()) {
        long loop = 0;
        double time = 0;
        bool done = false;
        if (started && position_ > delay) Locate(position_ - delay, loop, time, done);
        // An odd yoyo play is on its way back, so one more is added to finish on the end value: in
        // play 3, loops becomes 5.
        if (loopType == LoopType::Yoyo && loop % 2 != 0) ++loop;
        loops = static_cast<int>(std::min<long>(loop + 1, INT_MAX));
    }
    Goto(FullDuration(), true);
}

void TweenCore::Kill(bool silently) {
    if (killed) return;
    // Set first, so a Kill made from within OnKill returns at once.
    killed = true;
    KillChildren();
    if (!silently && onKill && CallbacksLive()) onKill();
}

}  // namespace engine::detail
