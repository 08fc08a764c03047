#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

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
    // The crash report: the level fails as crashed.
    virtual void CarDead() = 0;
    // The level-ended event: `handler` runs each time the level stops, until removed or until
    // `owner` is destroyed; the token removes it.
    virtual int AddGameEndedHandler(const engine::Object* owner, std::function<void()> handler) = 0;
    virtual void RemoveGameEndedHandler(int token) = 0;
    // True while the level runs (not starting, paused or stopped).
    virtual bool IsRunning() const = 0;
};
