/*
 * Polls the more-games page each frame, swaps the two objects by its readiness and replays an
 * attention animation on a timer. A play ends through the sequence's callback or, for a looping
 * one, through the deadline in endAt_; both lead to EndPlayAnimation, which restarts the wait.
 */
#include "services/ads/more_game_animation.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/ui/ui_tween.h"
#include "services/promotion/promot_more_games_list.h"

ENGINE_REGISTER(MoreGameAnimation)
void MoreGameAnimation::Reflect(engine::TypeBuilder<MoreGameAnimation>& t) {
    t.Field("hasObject", &MoreGameAnimation::hasObject)
        .Field("noObject", &MoreGameAnimation::noObject)
        .Field("timeDuration", &MoreGameAnimation::timeDuration)
        .Field("buttonAnimation", &MoreGameAnimation::buttonAnimation)
        .Field("uitweenname", &MoreGameAnimation::uitweenname)
        .Method("EndPlayAnimation", &MoreGameAnimation::EndPlayAnimation);
}

namespace {
void SetActiveIfDifferent(engine::GameObject* item, bool flag) {
    if (item && item->ActiveSelf() != flag) item->SetActive(flag);
}
}  // namespace

// Starting with a full timer makes the first play come as soon as the object is shown, not one
// interval later.
void MoreGameAnimation::Start() { timer = timeDuration; }

void MoreGameAnimation::Update() {
    const bool ready = Lumora::PromotMoreGamesList::Instance()->readyToShow();
    SetActiveIfDifferent(hasObject.Get(), ready);
    SetActiveIfDifferent(noObject.Get(), !ready);
    // Checked before the visibility test, so a looping play still ends if the page stops being
    // ready meanwhile.
    if (endAt_ >= 0 && engine::Time::realtimeSinceStartup >= endAt_ - 1e-9) {
        endAt_ = -1;
        EndPlayAnimation();
    }
    if (!hasObject || !hasObject->ActiveSelf()) return;
    timer += engine::Time::unscaledDeltaTime;
    // The timer is reset when a play ends, so timeDuration is the pause between plays.
    if (isPlaying || timer <= timeDuration) return;
    isPlaying = true;
    UiAnimation* animation = buttonAnimation.Get();
    if (!animation) {
        EndPlayAnimation();
        return;
    }
    const bool loops = animation->loop != 1;
    // The callback may run after this component is gone, hence the reference in place of a bare
    // this.
    engine::Ref<MoreGameAnimation> self(this);
    animation->PlayOnce(
        [self, loops] {
            if (!loops)
                if (auto* owner = self.Get()) owner->EndPlayAnimation();
        },
        true);
    // A looping sequence never ends by itself: it counts as ended half a second of real time later.
    if (loops) endAt_ = engine::Time::realtimeSinceStartup + 0.5;
}

void MoreGameAnimation::EndPlayAnimation() {
    isPlaying = false;
    timer = 0;
    UITween::ShowTween(uitweenname);
}
