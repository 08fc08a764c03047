#pragma once
// A world stepped in frames of a quarter second (exact in binary, so linear values come out exact)
// and a plain float to tween.
#include <vector>

#include "engine/tween/tweens.h"
#include "tests/support/scene_fixture.h"

namespace tweentest {

class TweenFixture : public testing_support::SceneFixture {
protected:
    static constexpr double kFrame = 0.25;

    // `value` from where it is to `end` over `seconds`, linear.
    engine::Tweener Value(float end, float seconds) { return ValueOf(value, end, seconds); }
    engine::Tweener ValueOf(float& slot, float end, float seconds) {
        return engine::Tweens::To([&slot] { return slot; }, [&slot](float v) { slot = v; }, end, seconds)
            .SetEase(engine::Ease::Linear);
    }
    void Frames(int count) { Step(count, kFrame); }
    // The value after each of `count` frames.
    std::vector<float> Samples(int count) {
        std::vector<float> out;
        for (int i = 0; i < count; ++i) {
            Frames(1);
            out.push_back(value);
        }
        return out;
    }

    float value = 0;
};

}  // namespace tweentest
