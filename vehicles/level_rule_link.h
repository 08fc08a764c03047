#pragma once
#include <string>

#include "engine/core/component.h"

class SmoothFollow;

// What the vehicles ask of the level rule of the scene. The level rule (in levels, which builds
// on vehicles) implements it and registers itself at its creation, so vehicles reach it without
// depending on levels.
class LevelRuleLink {
public:
    virtual ~LevelRuleLink() = default;

    // The registered rule, or none outside levels (or once its object is destroyed).
    static LevelRuleLink* Current();
    // `rule` must be a component that implements this interface.
    static void Register(engine::Component* rule);
    static void Unregister(engine::Component* rule);

    virtual SmoothFollow* RuleFollowCamera() const = 0;
    // The next track of the level's music, or "" when the music stopped.
    virtual std::string PlayNextMuisc() = 0;
    // True while the level runs (not starting, paused or stopped).
    virtual bool IsRunning() const = 0;
};
