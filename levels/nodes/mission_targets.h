#pragma once
#include "engine/core/transform.h"

// The guide arrow's target lists of the level rule's InGameMission, as the node kinds use them:
// a node lists its target while it runs. Without a level rule (a scene under test, an editor
// level) the calls are logged and do nothing.
namespace mission_targets {

void Add(engine::Transform* target, bool isOther);
// Removes the target and any destroyed entry left behind by content that removed a node.
void Remove(engine::Transform* target, bool isOther);

}  // namespace mission_targets
