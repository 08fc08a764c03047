/*
 * Completes itself on its first start and posts the win before the base class finishes the step.
 */
#include "levels/success_node.h"

#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"

ENGINE_REGISTER(SuccessNode)
void SuccessNode::Reflect(engine::TypeBuilder<SuccessNode>& t) { ExDataField(t, "doOnce", &SuccessNode::doOnce); }

void SuccessNode::MissionStart() {
    MissionNode::MissionStart();
    if (doOnce) {
        // Cleared before completing, so a start arriving during completion does not post again.
        doOnce = false;
        MissionComplete();
    }
}

void SuccessNode::MissionComplete() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "MissionComplete");
    MissionNode::MissionComplete();
}
