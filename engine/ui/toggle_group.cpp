/*
 * Keeps the list of joined toggles and switches the others off when one goes on. Control runs back
 * and forth with Toggle::Set: each switch-off made here enters Set, which asks AnyTogglesOn
 * whether it may stand. Loops that switch toggles run over the copy from Toggles(), so one that
 * joins or leaves during a callback does not disturb the iteration.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/ui/toggle.h"

namespace engine {

ENGINE_REGISTER(ToggleGroup)

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff).Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    // Joining twice keeps the first entry and its place in the order.
    for (auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (auto& t : toggles_)
        if (t) live.push_back(t.Get());
    return live;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* other : Toggles()) {
        if (other == toggle) continue;
        if (sendCallback) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return FirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Toggles())
        if (t->isOn) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : Toggles())
        if (t->isOn) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool saved = allowSwitchOff;
    // Without this, Set would turn the last toggle on again. The saved value returns after the
    // loop.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = saved;
}

void ToggleGroup::Start() {
    // Content may leave none or several on: settle on exactly one (or none when allowed).
    auto on = ActiveToggles();
    if (on.empty()) {
        auto all = Toggles();
        if (!allowSwitchOff && !all.empty()) all.front()->SetIsOn(true);
    } else if (on.size() > 1) {
        // The earliest to join wins: with B and C on, B stays on and C is switched off with its
        // event.
        NotifyToggleOn(on.front());
    }
}

void ToggleGroup::OnDestroy() {
    // Toggles forget the group here, so their own OnDisable has nothing left to unregister from.
    for (Toggle* t : Toggles()) t->joined_ = nullptr;
    toggles_.clear();
}

}  // namespace engine
