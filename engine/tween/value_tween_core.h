#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/tween/core_storage.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_runner.h"

namespace engine::detail {

// A tween of one value read and written through a getter and a setter. T needs +, - and * float
// (float, the vectors, Color).
template <typename T>
class ValueTweenCore final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T endValue{};
    double duration = 0;
    // The change from `start` to `end`; the plain difference unless set (angles take the short way).
    std::function<T(const T& start, const T& end)> changeFor;
    // Jumped to when the tween starts, instead of starting from the current value.
    std::optional<T> from;

    double Duration() const override { return duration; }

protected:
    void Startup() override {
        // Read even when a start value is given: some getters note what they turn from.
        start_ = getter();
        if (from) {
            setter(*from);
            start_ = *from;
        }
        if (relative)
            change_ = endValue;
        else if (changeFor)
            change_ = changeFor(start_, endValue);
        else
            change_ = endValue - start_;
    }

    void MoveTo(long, double, long loop, double time, bool) override {
        bool backward = loopType == LoopType::Yoyo && loop % 2 != 0;
        double played = backward ? duration - time : time;
        float progress = EaseAt(duration > 0 ? played / duration : 1.0);
        T value = start_ + change_ * progress;
        if (loopType == LoopType::Incremental) value = value + change_ * static_cast<float>(loop);
        setter(value);
    }

    void RewindValues() override { setter(start_); }

private:
    T start_{};
    T change_{};
};

// Makes a value tween in `runner` and hands it over to the runner's list. `target`, when given,
// is the object the getter and setter touch: once it is destroyed the tween stops silently.
template <typename T>
std::shared_ptr<ValueTweenCore<T>> MakeValueTween(TweenRunner& runner, Object* target,
                                                  std::function<T()> getter,
                                                  std::function<void(const T&)> setter, T endValue,
                                                  float seconds) {
    auto core = MakeCore<ValueTweenCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = endValue;
    core->duration = seconds > 0 ? seconds : 0;
    core->SetTarget(target);
    runner.Add(core);
    return core;
}

}  // namespace engine::detail
