#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; unless `allowSwitchOff`, exactly one once any is on (the
// first one is switched on at start when none is).
class ToggleGroup : public Behaviour {
    ENGINE_COMPONENT(ToggleGroup, Behaviour)
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns the others off, notifying each.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* FirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // The toggles that joined, in the order they joined.
    std::vector<Toggle*> Toggles() const;

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
