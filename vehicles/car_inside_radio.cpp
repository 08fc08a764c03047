/*
 * Animates the level bars with endless height tweens and lets them sink to zero on stop.
 */
#include "vehicles/car_inside_radio.h"

#include "engine/core/reflection.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(CarInsideRadio)
void CarInsideRadio::Reflect(engine::TypeBuilder<CarInsideRadio>& t) {
    t.Field("bars", &CarInsideRadio::bars).Method("StartPlay", &CarInsideRadio::StartPlay).Method("StopPlay", &CarInsideRadio::StopPlay);
}

void CarInsideRadio::StartPlay() {
    for (auto& bar : bars) {
        if (!bar) continue;
        bar->sizeDelta = {15, static_cast<float>(engine::Random::Range(0, 30))};
        // A separate random duration and peak for each bar keep them from moving in step.
        float seconds = engine::Random::Range(0.3f, 0.5f);
        engine::Tweens::SizeDelta(bar.Get(), {15, static_cast<float>(engine::Random::Range(50, 113))}, seconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
}

void CarInsideRadio::StopPlay() {
    for (auto& bar : bars) {
        if (!bar) continue;
        // The bounce loops without end (-1), so it has to be killed first or it would go on
        // changing the same size during the fall.
        engine::Tweens::Kill(bar.Get());
        engine::Tweens::SizeDelta(bar.Get(), {15, 0}, 0.5f);
    }
}
