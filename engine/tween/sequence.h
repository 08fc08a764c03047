#pragma once
#include "engine/tween/tween.h"

namespace engine {

// A handle to a sequence: tweens, intervals and callbacks laid out on one timeline, played as one
// tween (its own delay, loops, easing, callbacks). A tween goes in before it has started and
// belongs to the sequence from then on; an endless one plays once there. Entries are added before
// the sequence starts playing. Sequences ease linearly unless told otherwise.
class Sequence final : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Room at the start: everything added so far moves later.
    Sequence& PrependInterval(float seconds);
    // Called when the timeline passes the end as it is now (in either direction in a yoyo).
    Sequence& AppendCallback(TweenCallback callback);

private:
    enum class Place { End, WithLast, At };
    void Add(Place place, float atSeconds, const Tween& tween);
};

}  // namespace engine
