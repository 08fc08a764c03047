/*
 * Runs init before start, once: doOnce is cleared afterwards, and when it is already false Start
 * does nothing.
 */
#include "levels/node_start.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(NodeStart)
void NodeStart::Reflect(engine::TypeBuilder<NodeStart>& t) { ExDataField(t, "doOnce", &NodeStart::doOnce); }

void NodeStart::Start() {
    if (!doOnce) return;
    MissionInit();
    MissionStart();
    doOnce = false;
}

void NodeStart::MissionStart() {
    MissionNode::MissionStart();
    Invoke("MissionComplete", 0.05f);
}
