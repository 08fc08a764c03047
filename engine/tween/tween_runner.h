#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"

namespace engine {

namespace detail {
class TweenCore;
}

// The top-level tweens of one tween library in one world, advanced once a frame after Update and
// the due routines (scaled time, or real time for tweens set to unscaled). A tween's first step
// covers the time its clock moved on since the tween was made. Kept in
// World::Current().Extension<...>(); each library has its own type.
class TweenRunner : public EngineSystem {
public:
    TweenRunner();
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void AfterUpdate() override;

    void Add(std::shared_ptr<detail::TweenCore> core);
    // Takes a tween off the top level (it went into a sequence).
    void Release(const detail::TweenCore* core);
    // Completes (when asked) and kills every live top-level tween that `match` accepts; returns
    // how many.
    int KillWhere(const std::function<bool(const detail::TweenCore&)>& match, bool complete);
    bool AnyWhere(const std::function<bool(const detail::TweenCore&)>& match) const;

    // Completes a tween at once and kills it, as a natural end would.
    static void CompleteAndKill(detail::TweenCore& core);

private:
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> stepping_;  // the walk's copy of tweens_
};

}  // namespace engine
