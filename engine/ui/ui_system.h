#pragma once
#include "engine/core/engine_system.h"
#include "engine/ui/event_system.h"

namespace engine {

// The user interface's place in the frame, one per world (World::Current().Extension<UISystem>()):
// AfterUpdate rebuilds the dirty layouts, then dispatches pointer events; LateFrame rebuilds what
// became dirty since, for drawing; Render runs OnGUI and records the immediate-mode overlay. Its order (-50) puts
// events before tweens and the overlay before the renderer draws.
class World;

class UISystem : public EngineSystem {
public:
    UISystem();
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The current world's (made on first use).
    static UISystem& Current();

    int Order() const override { return -50; }
    void AfterUpdate() override;
    void LateFrame() override;
    void Render() override;

    EventSystem& Events() { return events_; }

private:
    World* world_;
    EventSystem events_;
};

}  // namespace engine
