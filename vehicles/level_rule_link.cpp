/*
 * Keeps a single level rule per world, so the latest valid registration replaces the one before.
 */
#include "vehicles/level_rule_link.h"

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace {

struct RegisteredRule {
    engine::Ref<engine::Component> rule;
};

RegisteredRule& Slot() { return engine::World::Current().Extension<RegisteredRule>(); }

}  // namespace

LevelRuleLink* LevelRuleLink::Current() {
    if (!engine::World::Exists()) return nullptr;
    engine::Component* rule = Slot().rule.Get();
    return rule ? dynamic_cast<LevelRuleLink*>(rule) : nullptr;
}

void LevelRuleLink::Register(engine::Component* rule) {
    if (rule && dynamic_cast<LevelRuleLink*>(rule)) Slot().rule = rule;
}

void LevelRuleLink::Unregister(engine::Component* rule) {
    if (!engine::World::Exists()) return;
    // Clears the slot only for its current holder, so an old rule leaving late cannot remove its
    // successor.
    if (Slot().rule.Get() == rule) Slot().rule = nullptr;
}
