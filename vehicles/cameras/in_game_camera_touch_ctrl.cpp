/*
 * Reads two axes each frame, lets OrbitAngles::Step update the goal `angle` and the shown
 * `nowAngle`, and writes the result to a separate rig instead of its own object. Start must run
 * first, because it resolves the axes and saves the start angles.
 */
#include "vehicles/cameras/in_game_camera_touch_ctrl.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/screen.h"
#include "framework/core/notification_center.h"
#include "vehicles/cameras/orbit_angles.h"

ENGINE_REGISTER(InGameCameraTouchCtrl)
void InGameCameraTouchCtrl::Reflect(engine::TypeBuilder<InGameCameraTouchCtrl>& t) {
    t.Field("rotaCamera", &InGameCameraTouchCtrl::rotaCamera)
        .Field("speed", &InGameCameraTouchCtrl::speed)
        .Field("angle", &InGameCameraTouchCtrl::angle)
        .Field("nowAngle", &InGameCameraTouchCtrl::nowAngle)
        .Field("scale", &InGameCameraTouchCtrl::scale)
        .Field("axisName_X", &InGameCameraTouchCtrl::axisName_X)
        .Field("axisName_Y", &InGameCameraTouchCtrl::axisName_Y)
        .Field("useRota", &InGameCameraTouchCtrl::useRota)
        .Method("ResetCamera", &InGameCameraTouchCtrl::ResetCamera);
}

void InGameCameraTouchCtrl::Start() {
    oldAngle = angle;
    // The names are resolved once, so changing them later has no effect on the axes read.
    inputX_ = engine::InputAxis(axisName_X);
    inputY_ = engine::InputAxis(axisName_Y);
    NotificationCenter::DefaultCenter()->AddObserver(this, "ResetCamera");
    speed = OrbitAngles::ScreenSpeed(speed, engine::Screen::width);
}

void InGameCameraTouchCtrl::Update() {
    OrbitAngles::Step(angle, nowAngle, engine::Input::GetAxis(inputX_), engine::Input::GetAxis(inputY_), speed,
                      engine::Time::deltaTime, useRota, kMaxPitch);
    // The angles advance even without a rig, so one assigned later takes up the current view.
    if (rotaCamera) rotaCamera->SetEulerAngles(nowAngle);
}

void InGameCameraTouchCtrl::ResetCamera() {
    // Setting both goal and shown angles leaves nothing to ease, hence the snap.
    angle = oldAngle;
    nowAngle = oldAngle;
}
