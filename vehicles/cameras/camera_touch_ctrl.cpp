/*
 * Each frame passes the two touch axes to OrbitAngles::Step, which moves the goal `angle` and
 * eases `nowAngle` after it; the object then shows `nowAngle`. Start has to save the goal before
 * the first step, since the automatic turn changes it from then on.
 */
#include "vehicles/cameras/camera_touch_ctrl.h"

#include <cmath>

#include "catalogue/sr_input.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/screen.h"
#include "framework/core/notification_center.h"
#include "vehicles/cameras/orbit_angles.h"

ENGINE_REGISTER(CameraTouchCtrl)
void CameraTouchCtrl::Reflect(engine::TypeBuilder<CameraTouchCtrl>& t) {
    t.Field("speed", &CameraTouchCtrl::speed)
        .Field("angle", &CameraTouchCtrl::angle)
        .Field("nowAngle", &CameraTouchCtrl::nowAngle)
        .Field("scale", &CameraTouchCtrl::scale)
        .Field("useAutoRota", &CameraTouchCtrl::useAutoRota)
        .Method("ResetCamera", &CameraTouchCtrl::ResetCamera);
}

void CameraTouchCtrl::Start() {
    oldAngle = angle;
    NotificationCenter::DefaultCenter()->AddObserver(this, "ResetCamera");
    // Scales the field in place, so a second run would scale it twice.
    speed = OrbitAngles::ScreenSpeed(speed, engine::Screen::width);
}

void CameraTouchCtrl::Update() {
    OrbitAngles::Step(angle, nowAngle, engine::Input::GetAxis(SRInput::TX), engine::Input::GetAxis(SRInput::TY), speed,
                      engine::Time::deltaTime, useAutoRota, kMaxPitch);
    transform->SetEulerAngles(nowAngle);
}

void CameraTouchCtrl::ResetCamera() {
    // The goal jumps back at once while the shown yaw keeps its remainder: 800 becomes 80 and
    // Update eases it from there.
    angle = oldAngle;
    // Drop whole turns only, so the view eases back over less than one turn.
    nowAngle.y -= 360.0f * std::trunc(nowAngle.y / 360.0f);
}
