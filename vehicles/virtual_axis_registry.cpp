/*
 * Keeps a table of named axes and mirrors those away from rest into the engine's axis overrides.
 * Update maintains both the override and a count of displaced axes, which lets GetAxis skip the
 * name lookup while the count is zero.
 */
#include "vehicles/virtual_axis_registry.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"

namespace {

struct RegisteredAxes {
    std::map<std::string, VirtualAxis*> axes;
    int awayFromRest = 0;  // of the registered axes
};

// The table belongs to the current world, so axes registered in one world aren't found in another.
RegisteredAxes& Axes() { return engine::World::Current().Extension<RegisteredAxes>(); }

}  // namespace

void VirtualAxis::Update(float value) {
    const bool wasAway = value_ != 0;
    value_ = value;
    if (!registered_) return;
    // Counts only crossings of zero: 0 to 0.5 adds one, 0.5 to 0.8 nothing, 0.8 to 0 takes one
    // off.
    if (wasAway != (value != 0)) Axes().awayFromRest += value != 0 ? 1 : -1;
    if (value != 0) {
        engine::Input::SetAxisOverride(name_, value);
        ownsPlatformAxis_ = true;
    } else if (ownsPlatformAxis_) {
        // Cleared only if this axis set the override, so an axis resting at zero doesn't wipe one
        // set elsewhere.
        engine::Input::ClearAxisOverride(name_);
        ownsPlatformAxis_ = false;
    }
}

bool VirtualAxisRegistry::RegisterVirtualAxis(VirtualAxis* axis) {
    if (!axis) return false;
    auto& axes = Axes().axes;
    auto it = axes.find(axis->Name());
    if (it != axes.end()) {
        if (it->second == axis) return true;
        engine::Log::Warning("There is already a virtual axis named " + axis->Name() + " registered.");
        return false;
    }
    axes[axis->Name()] = axis;
    axis->registered_ = true;
    // Counted here because the Update below passes the value already stored and so sees no
    // crossing; that call only sets the override.
    if (axis->value_ != 0) ++Axes().awayFromRest;
    axis->Update(axis->value_);
    return true;
}

void VirtualAxisRegistry::UnRegisterVirtualAxis(VirtualAxis* axis) {
    // An axis may outlive its world; without one there is no table to clean.
    if (!axis || !engine::World::Exists()) return;
    auto& axes = Axes().axes;
    auto it = axes.find(axis->Name());
    // Only the holder of the name may remove it, so an axis whose registration was refused can't
    // evict the first.
    if (it == axes.end() || it->second != axis) return;
    if (axis->ownsPlatformAxis_) engine::Input::ClearAxisOverride(axis->Name());
    axis->ownsPlatformAxis_ = false;
    axis->registered_ = false;
    if (axis->value_ != 0) --Axes().awayFromRest;
    axes.erase(it);
}

bool VirtualAxisRegistry::AxisExists(const std::string& name) { return Axes().axes.contains(name); }

VirtualAxis* VirtualAxisRegistry::VirtualAxisReference(const std::string& name) {
    auto& axes = Axes().axes;
    auto it = axes.find(name);
    return it == axes.end() ? nullptr : it->second;
}

float VirtualAxisRegistry::GetAxis(const engine::InputAxis& axis) {
    if (Axes().awayFromRest > 0)
        if (VirtualAxis* registered = VirtualAxisReference(axis.Name()); registered && registered->GetValue() != 0)
            return registered->GetValue();
    return engine::Input::GetAxis(axis);
}
