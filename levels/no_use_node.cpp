/*
 * Completes within its own start call, with no frame in between.
 */
#include "levels/no_use_node.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(NoUseNode)
void NoUseNode::Reflect(engine::TypeBuilder<NoUseNode>&) {}

void NoUseNode::MissionStart() {
    MissionNode::MissionStart();
    MissionComplete();
}
