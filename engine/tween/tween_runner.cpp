/*
 * Advances the top-level tweens once a frame, and kills or queries them by a predicate. Add stamps
 * both clocks, so that the first AfterUpdate can measure time since creation instead of using the
 * frame's delta. Killing only marks a tween; the list itself shrinks in AfterUpdate or Release.
 * Callbacks run in the middle of these walks, so both walks go over a copy.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween_core.h"

namespace engine {

TweenRunner::TweenRunner() {
    World::Current().AddSystem(this);
}

TweenRunner::~TweenRunner() {
    if (World::Exists()) World::Current().RemoveSystem(this);
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> core) {
    core->runner = this;
    core->madeAtTime = Time::time;
    core->madeAtUnscaledTime = Time::unscaledTime;
    tweens_.push_back(std::move(core));
}

void TweenRunner::Release(const detail::TweenCore* core) {
    std::erase_if(tweens_, [core](const auto& t) { return t.get() == core; });
}

void TweenRunner::CompleteAndKill(detail::TweenCore& core) {
    core.GotoEnd();
    core.Kill(false);
}

void TweenRunner::AfterUpdate() {
    // Callbacks may add, nest or kill tweens: walk a copy, which also keeps each one alive (its
    // storage kept, so that a frame allocates nothing).
    stepping_.assign(tweens_.begin(), tweens_.end());
    for (auto& core : stepping_) {
        if (core->killed || core->nested || core->complete) continue;
        if (core->TargetLost()) {
            core->Kill(true);
            continue;
        }
        double step = core->unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        if (!core->stepped) {
            core->stepped = true;
            // Made at 5.00 and first stepped at 5.02, a tween moves 0.02; if its clock has not
            // moved since, the step is 0 and it waits for the next frame.
            step = core->unscaled ? Time::unscaledTime - core->madeAtUnscaledTime
                                  : Time::time - core->madeAtTime;
        }
        if (core->paused || step <= 0) continue;
        core->Goto(core->Position() + step, true);
        if (core->complete) core->Kill(false);
    }
    stepping_.clear();
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->nested; });
}

int TweenRunner::KillWhere(const std::function<bool(const detail::TweenCore&)>& match, bool complete) {
    // A local copy rather than stepping_, which AfterUpdate may be walking when a callback gets
    // here.
    auto snapshot = tweens_;
    int count = 0;
    for (auto& core : snapshot) {
        if (core->killed || core->nested || !match(*core)) continue;
        // A tween with a lost target is never completed, since its setter would write to a
        // destroyed object.
        if (complete && !core->TargetLost())
            CompleteAndKill(*core);
        else
            core->Kill(core->TargetLost());
        ++count;
    }
    return count;
}

bool TweenRunner::AnyWhere(const std::function<bool(const detail::TweenCore&)>& match) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& core) {
        return !core->killed && !core->nested && !core->TargetLost() && match(*core);
    });
}

}  // namespace engine
