/*
 * Carries out what a handle is asked to do on the tween core behind it. The handle holds only a
 * weak pointer, so each call looks the core up again and does nothing when it is gone or killed.
 * Two guards refuse calls with a log line: LayoutLocked for delay and loops, ControlledBySequence
 * for playback of a nested tween.
 */
#include "engine/tween/tween.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

// Delay and loops fix where a tween sits in a sequence and when it starts, so they are settled
// before it plays or goes into a sequence.
bool LayoutLocked(const detail::TweenCore& core, const char* what) {
    if (!core.started && !core.nested) return false;
    Log::Warning(std::string("Tween ") + what +
                 " ignored: the tween has already started or is inside a sequence");
    return true;
}

bool ControlledBySequence(const detail::TweenCore& core, const char* what) {
    if (!core.nested) return false;
    Log::Warning(std::string("Tween ") + what + " ignored: the tween is played by its sequence");
    return true;
}

}  // namespace

// The lock ends on return, so the plain pointer is good only while someone else owns the core; use
// it at once and do not store it.
detail::TweenCore* Tween::Core() const {
    auto core = core_.lock();
    return core && !core->killed ? core.get() : nullptr;
}

bool Tween::IsActive() const {
    auto* core = Core();
    return core && !core->TargetLost();
}

bool Tween::IsPlaying() const {
    auto* core = Core();
    return core && !core->TargetLost() && !core->nested && !core->paused && !core->complete;
}

void Tween::Pause() {
    if (auto* core = Core(); core && !ControlledBySequence(*core, "pause")) core->paused = true;
}

void Tween::Play() {
    if (auto* core = Core(); core && !ControlledBySequence(*core, "play")) core->paused = false;
}

void Tween::Restart() {
    auto* core = Core();
    if (!core || ControlledBySequence(*core, "restart") || core->TargetLost()) return;
    // Rewind leaves `started` set, so the start values taken the first time are used again and
    // OnStart does not fire a second time.
    core->Rewind();
    core->paused = false;
}

void Tween::Complete() {
    // The shared pointer is held through the call because completing runs user callbacks and kills
    // the tween, which may drop the other owners.
    auto core = core_.lock();
    if (!core || core->killed || ControlledBySequence(*core, "complete") || core->TargetLost()) return;
    TweenRunner::CompleteAndKill(*core);
}

void Tween::Kill(bool complete) {
    auto core = core_.lock();
    if (!core || core->killed || ControlledBySequence(*core, "kill")) return;
    // With its target lost a tween cannot be brought to its end, so `complete` is passed over and
    // the kill is silent.
    if (complete && !core->TargetLost())
        TweenRunner::CompleteAndKill(*core);
    else
        core->Kill(core->TargetLost());
}

void Tween::ApplyDelay(float seconds) {
    if (auto* core = Core(); core && !LayoutLocked(*core, "delay")) core->delay = seconds > 0 ? seconds : 0;
}

void Tween::ApplyEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto* core = Core()) {
        core->ease = ease;
        core->overshoot = overshootOrAmplitude;
        core->period = period;
        // EaseAt prefers a custom curve, so one left in place would hide the ease just chosen.
        core->customEase = nullptr;
    }
}

void Tween::ApplyEaseNumber(int number) {
    ApplyEase(EaseFromNumber(number), kDefaultOvershoot, kDefaultPeriod);
}

void Tween::ApplyEaseCurve(EaseFunction curve) {
    // An empty function makes the tween fall back to the ease set before.
    if (auto* core = Core()) core->customEase = std::move(curve);
}

void Tween::ApplyLoops(int count, LoopType type) {
    auto* core = Core();
    if (!core || LayoutLocked(*core, "loops")) return;
    // Any negative count is stored as -1, and 0 becomes one play.
    core->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    core->loopType = type;
}

void Tween::ApplyRelative(bool relative) {
    auto* core = Core();
    if (!core) return;
    // Only `started` matters here: relative mode does not change the tween's length, so a nested
    // tween that has not begun still takes it.
    if (core->started) {
        Log::Warning("Tween relative mode ignored: the tween has already taken its start values");
        return;
    }
    core->relative = relative;
}

void Tween::ApplyUnscaled(bool unscaled) {
    if (auto* core = Core()) core->unscaled = unscaled;
}

void Tween::ApplyTarget(Object* target) {
    if (auto* core = Core()) core->SetTarget(target);
}

void Tween::ApplyCallbackOwner(Object* owner) {
    if (auto* core = Core()) {
        core->callbackOwner = Ref<Object>(owner);
        // The flag tells a tween that never had an owner from one whose owner has been destroyed.
        core->hasCallbackOwner = owner != nullptr;
    }
}

// `slot` picks which callback member is set; each holds one, so a second call replaces the first.
void Tween::ApplyCallback(TweenCallback detail::TweenCore::*slot, TweenCallback callback) {
    if (auto* core = Core()) core->*slot = std::move(callback);
}

}  // namespace engine
