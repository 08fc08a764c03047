#pragma once
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine::detail {

// A timeline of tweens and callbacks placed at times. Its own position (eased, looped) is mapped
// onto each entry; moving forward visits entries in the order they were added, moving back in
// reverse, so that tweens of one property hand over to each other the way they were laid out.
class SequenceCore final : public TweenCore {
public:
    struct Entry {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // none for a callback
        TweenCallback call;
        bool fired = false;
    };

    SequenceCore() { ease = Ease::Linear; }

    double Duration() const override { return duration_; }
    // Seconds where the last added tween starts (Join places the next one there).
    double LastStart() const { return lastStart_; }
    void AddTween(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, TweenCallback call);
    void AddInterval(double seconds) { duration_ += seconds; }
    // Moves every entry later by `seconds` (room at the start).
    void Shift(double seconds);

protected:
    void MoveTo(long fromLoop, double fromTime, long toLoop, double toTime, bool callbacks) override;
    void RewindValues() override;
    void KillChildren() override;

private:
    // Timeline seconds shown at `time` into play `loop` (yoyo and easing applied).
    double Shown(long loop, double time) const;
    void MoveEntries(double from, double to, bool callbacks);

    std::vector<Entry> entries_;
    double duration_ = 0;
    double lastStart_ = 0;
};

}  // namespace engine::detail
