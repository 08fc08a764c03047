/*
 * Finds the driven vehicle's crane when the step starts, then polls its open state each frame and
 * completes the step when it is open. DoOver is the direct way to complete, without the poll.
 */
#include "levels/crane/button_check_node.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "levels/ex_data_fields.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(ButtonCheckNode)
void ButtonCheckNode::Reflect(engine::TypeBuilder<ButtonCheckNode>& t) {
    ExDataField(t, "buttonName", &ButtonCheckNode::buttonName);
    t.Field("doOnce", &ButtonCheckNode::doOnce).Method("DoOver", &ButtonCheckNode::DoOver);
}

void ButtonCheckNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(buttonName, "buttonName");
}

void ButtonCheckNode::MissionStart() {
    MissionNode::MissionStart();
    UserVehicles* registry = UserVehicles::Existing();
    engine::GameObject* driven = registry ? registry->nowUserCar.Get() : nullptr;
    // The lookup happens only at the start, so a later change of vehicle is not followed.
    craneControl = driven ? driven->GetComponentInChildren<CraneControl>() : nullptr;
    if (!craneControl) engine::Log::Warning("ButtonCheckNode: the driven vehicle has no crane; the node waits for DoOver", gameObject);
}

void ButtonCheckNode::Update() {
    if (isActive && craneControl && craneControl->inOpenState && doOnce) {
        // Cleared before completing, so that a later Update cannot complete the step a second
        // time.
        doOnce = false;
        MissionComplete();
    }
}

// Does not look at isActive, the crane or doOnce.
void ButtonCheckNode::DoOver() { MissionComplete(); }
