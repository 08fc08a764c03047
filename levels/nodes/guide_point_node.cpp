/*
 * Drives a waypoint by trigger instead of by polling: MissionInit hides the view, MissionStart
 * shows it and lists the node, and OnTriggerEnter completes the step. Completion hides the view
 * again and unlists the node.
 */
#include "levels/nodes/guide_point_node.h"

#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "levels/nodes/mission_targets.h"
#include "levels/ui/minimap/mini_map_point.h"

ENGINE_REGISTER(GuidePointNode)
void GuidePointNode::Reflect(engine::TypeBuilder<GuidePointNode>& t) {
    t.Field("view", &GuidePointNode::view);
    ExDataField(t, "isOther", &GuidePointNode::isOther);
    t.Method("FreashColor", &GuidePointNode::FreashColor);
}

void GuidePointNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
}

void GuidePointNode::Awake() { Invoke("FreashColor", 0.1f); }

void GuidePointNode::FreashColor() {
    if (!isOther || !view) return;
    const engine::Color red(1, 0, 0, 1);
    if (auto* point = view->GetComponent<MiniMapPoint>()) point->uiColor = red;
    if (auto* renderer = view->GetComponent<engine::Renderer>())
        if (auto* material = renderer->GetMaterial()) material->SetColor("_Color", red);
}

void GuidePointNode::MissionInit() {
    MissionNode::MissionInit();
    if (view) view->SetActive(false);
}

void GuidePointNode::MissionStart() {
    MissionNode::MissionStart();
    if (view) view->SetActive(true);
    // The listed target is the node's own transform, not the view's, so it does not depend on a
    // view being set.
    mission_targets::Add(transform, isOther);
}

void GuidePointNode::OnTriggerEnter(engine::Collider* other) {
    // The match is on the exact name of the object that carries the collider; other colliders, and
    // entries while the step is inactive, are ignored.
    if (isActive && other && other->gameObject->Name() == "ParkCube") MissionComplete();
}

void GuidePointNode::MissionComplete() {
    if (view) view->SetActive(false);
    MissionNode::MissionComplete();
    mission_targets::Remove(transform, isOther);
}
