/*
 * Starts or stops an endless mirrored swing, 84 degrees about z for each wiper that is present.
 */
#include "vehicles/cab_wipers.h"

#include "engine/tween/tweens.h"

void SwingWipers(engine::Transform* right, engine::Transform* left, bool on) {
    if (!on) {
        for (engine::Transform* wiper : {right, left}) {
            if (!wiper) continue;
            // The swing loops forever, so it must be killed or it would keep turning the wiper
            // during the return.
            engine::Tweens::Kill(wiper);
            engine::Tweens::LocalRotate(wiper, {0, 0, 0}, 0.5f);
        }
        return;
    }
    if (right) engine::Tweens::LocalRotate(right, {0, 0, -84}, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    if (left) engine::Tweens::LocalRotate(left, {0, 0, 84}, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}
