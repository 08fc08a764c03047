/*
 * Wraps the call in a delayed tween that holds a Ref to the owner and tests it when the delay
 * ends.
 */
#include "levels/nodes/real_time_call.h"

#include <utility>

#include "engine/core/ref.h"
#include "engine/tween/tweens.h"

void CallAfterRealSeconds(engine::Behaviour* owner, float seconds, std::function<void()> call) {
    engine::Ref<engine::Behaviour> guard(owner);
    engine::Tweens::DelayedCall(seconds, [guard, call = std::move(call)] {
        if (guard) call();
    }, true);
}
