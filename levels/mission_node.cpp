/*
 * Runs mission steps laid out in the object hierarchy: children are the sub-steps of their parent,
 * and sibling order is the order of play. Starting a step may start its first child or all of
 * them; completing it may complete the parent and then start a sibling. These calls nest directly
 * inside one another, so a whole run of self-completing steps can pass within a single call, and a
 * depth limit ends a chain that loops.
 */
#include "levels/mission_node.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"

ENGINE_REGISTER(MissionNode)
void MissionNode::Reflect(engine::TypeBuilder<MissionNode>& t) {
    ExDataField(t, "isParent", &MissionNode::isParent);
    ExDataField(t, "isParallel", &MissionNode::isParallel);
    ExDataField(t, "isAutoComplete", &MissionNode::isAutoComplete);
    ExDataField(t, "isCompleteParent", &MissionNode::isCompleteParent);
    ExDataField(t, "nodeName", &MissionNode::nodeName);
    ExDataField(t, "isActive", &MissionNode::isActive);
    ExDataField(t, "useJump", &MissionNode::useJump);
    ExDataField(t, "jumpType", &MissionNode::jumpType);
    ExDataField(t, "JumpTo", &MissionNode::JumpTo);
    t.Method("MissionInit", &MissionNode::MissionInit)
        .Method("MissionStart", &MissionNode::MissionStart)
        .Method("MissionComplete", &MissionNode::MissionComplete)
        .Method("MissionJump", &MissionNode::MissionJump);
}

void MissionNode::Start() { MissionInit(); }

void MissionNode::GetExData() {
    EasyTemplateExData::GetExData();
    // Read before the registrations below, so the registered name is the object's current one.
    nodeName = gameObject->Name();
    RegisterValue(jumpType, "jumpType");
    RegisterValue(JumpTo, "JumpTo");
    RegisterValue(isParent, "isParent");
    RegisterValue(isParallel, "isParallel");
    RegisterValue(isAutoComplete, "isAutoComplete");
    RegisterValue(isCompleteParent, "isCompleteParent");
    RegisterValue(nodeName, "nodeName");
    RegisterValue(useJump, "useJump");
}

void MissionNode::SetExData(const std::vector<EasyTemplateStringData>& list) {
    EasyTemplateExData::SetExData(list);
    for (const auto& data : list) {
        // The object is renamed as well, because GetExData takes the name from the object and
        // would otherwise return the old one.
        if (data.Name == "nodeName") gameObject->SetName(data.value);
        // A text other than the three names leaves jumpType unchanged.
        if (data.Name == "jumpType") {
            if (data.value == "BACK") jumpType = JumpType::BACK;
            else if (data.value == "JUMP") jumpType = JumpType::JUMP;
            else if (data.value == "NEXT") jumpType = JumpType::NEXT;
        }
    }
}

void MissionNode::MissionInit() { gameObject->SetName(nodeName); }

void MissionNode::StartNodeOn(engine::Transform* child) {
    if (!child) return;
    auto* node = child->gameObject->GetComponent<MissionNode>();
    if (!node) return;
    // Two self-completing steps that jump NEXT and BACK to each other would nest for ever; the
    // limit refuses the next start and logs it.
    if (chainDepth >= kMaxChainDepth) {
        engine::Log::Error("Mission chain loops without end at " + node->gameObject->Name() + ": start refused",
                           node->gameObject);
        return;
    }
    ++chainDepth;
    node->MissionStart();
    // Lowered once the start returns, so only nested starts add up, not children started one after
    // another.
    --chainDepth;
}

void MissionNode::MissionStart() {
    // Set before any child starts, since a child may complete this step from within its own start;
    // set afterwards, it would mark a finished step active again.
    isActive = true;
    gameObject->SetName(nodeName + "--Running...");
    if (isParent) {
        if (isParallel) {
            // A child's start may add or remove children, so the count is read at every step.
            for (int i = 0; i < transform->ChildCount(); ++i) StartNodeOn(transform->GetChild(i));
        } else if (transform->ChildCount() > 0) {
            // Only the first child starts here; the others depend on the jumps of their siblings.
            StartNodeOn(transform->GetChild(0));
        }
    }
    // Does not wait for the children, which have merely been started by now.
    if (isAutoComplete) MissionComplete();
}

void MissionNode::MissionComplete() {
    gameObject->SetName(nodeName + "--Done");
    // Cleared before the parent and the jump are handled, because either may start this same step
    // again, and clearing it later would switch that new run off.
    isActive = false;
    // One child with this flag is enough to complete the parent, whatever the state of its
    // siblings.
    if (isCompleteParent && transform->Parent())
        if (auto* parentNode = transform->Parent()->gameObject->GetComponent<MissionNode>()) parentNode->MissionComplete();
    if (useJump) MissionJump();
}

void MissionNode::MissionJump() {
    engine::Transform* parent = transform->Parent();
    if (!parent) {
        engine::Log::Warning(gameObject->Name() + " has no parent object: no sibling to start", gameObject);
        return;
    }
    int index = transform->GetSiblingIndex();
    int count = parent->ChildCount();
    // There is no wrap-around: of three siblings, index 2 with NEXT and index 0 with BACK start
    // nothing. JumpTo counts from 0, and a target without a MissionNode ends the chain.
    switch (jumpType) {
        case JumpType::NEXT:
            if (index + 1 < count) StartNodeOn(parent->GetChild(index + 1));
            break;
        case JumpType::BACK:
            if (index >= 1) StartNodeOn(parent->GetChild(index - 1));
            break;
        case JumpType::JUMP:
            if (JumpTo >= 0 && JumpTo < count) StartNodeOn(parent->GetChild(JumpTo));
            break;
    }
}
