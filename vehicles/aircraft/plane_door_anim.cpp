/*
 * Plays the door's open and close animations when the matching notifications arrive. Start finds
 * the animator and subscribes; without an animator both handlers do nothing.
 */
#include "vehicles/aircraft/plane_door_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"

ENGINE_REGISTER(PlaneDoorAnim)
void PlaneDoorAnim::Reflect(engine::TypeBuilder<PlaneDoorAnim>& t) {
    t.Method("OpenPlaneDoor", &PlaneDoorAnim::OpenPlaneDoor).Method("ClosePlaneDoor", &PlaneDoorAnim::ClosePlaneDoor);
}

namespace {

constexpr float kCrossFade = 0.1f;

}  // namespace

void PlaneDoorAnim::Start() {
    animator = GetComponent<engine::Animator>();
    // The message names equal the method names registered in Reflect; keep the two in step when
    // renaming.
    NotificationCenter::DefaultCenter()->AddObserver(this, "OpenPlaneDoor");
    NotificationCenter::DefaultCenter()->AddObserver(this, "ClosePlaneDoor");
}

void PlaneDoorAnim::OpenPlaneDoor() {
    if (animator) animator->CrossFade("DoorAnimation_Open", kCrossFade);
}

void PlaneDoorAnim::ClosePlaneDoor() {
    if (animator) animator->CrossFade("DoorAnimation_Close", kCrossFade);
}
