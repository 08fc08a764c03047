#include "vehicles/car_inside_radio.h"

#include <random>

#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(CarInsideRadio)
void CarInsideRadio::Reflect(engine::TypeBuilder<CarInsideRadio>& t) {
    t.Field("bars", &CarInsideRadio::bars).Method("StartPlay", &CarInsideRadio::StartPlay).Method("StopPlay", &CarInsideRadio::StopPlay);
}

namespace {

std::mt19937& Random() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int RandomInt(int from, int toExclusive) { return std::uniform_int_distribution<int>(from, toExclusive - 1)(Random()); }

}  // namespace

void CarInsideRadio::StartPlay() {
    for (auto& bar : bars) {
        if (!bar) continue;
        bar->sizeDelta = {15, static_cast<float>(RandomInt(0, 30))};
        float seconds = std::uniform_real_distribution<float>(0.3f, 0.5f)(Random());
        engine::Tweens::SizeDelta(bar.Get(), {15, static_cast<float>(RandomInt(50, 113))}, seconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
}

void CarInsideRadio::StopPlay() {
    for (auto& bar : bars) {
        if (!bar) continue;
        engine::Tweens::Kill(bar.Get());
        engine::Tweens::SizeDelta(bar.Get(), {15, 0}, 0.5f);
    }
}
