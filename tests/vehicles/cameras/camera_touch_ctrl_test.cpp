/*
 * Exercises the three components that turn or zoom a view by touch, drag or wheel. Input arrives
 * by several routes: axis overrides, simulated touches, a scripted wheel and direct calls to the
 * event handlers. The touch controllers hold a wanted angle and a current nowAngle, and the tests
 * check them separately because the current one can lag behind. CameraRotation instead answers
 * within the handler call, so its results are read without stepping.
 */
#include "vehicles/cameras/camera_touch_ctrl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/screen.h"
#include "framework/core/notification_center.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/cameras/camera_rotation.h"
#include "vehicles/cameras/in_game_camera_touch_ctrl.h"

namespace {

class TouchOrbitTest : public testing_support::SceneFixture {
protected:
    // The screen size is static state that outlives a test, so the narrow case would otherwise
    // leak 640 pixels into later tests.
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        SceneFixture::TearDown();
    }
};

TEST_F(TouchOrbitTest, CameraTouchCtrl_TurnsFasterOnNarrowScreensAndPinsPitch) {
    struct Case {
        int screenWidth;
        float yawAfterOneSecond;
    };
    // Yaw speed scales with 1280 / width: 10 degrees a second at 1280 pixels, and 10 * 1280 / 640
    // = 20 at 640.
    const Case cases[] = {{1280, 10}, {640, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        engine::Screen::SetSize(c.screenWidth, 720);
        auto* orbit = Create("Orbit")->AddComponent<CameraTouchCtrl>();
        orbit->speed = 10;
        // The automatic turn would add its own yaw to the amount measured below.
        orbit->useAutoRota = false;
        orbit->angle = {30, 0, 0};
        engine::Input::SetAxisOverride("TX", 1);
        engine::Input::SetAxisOverride("TY", 1);
        StepSeconds(1);
        EXPECT_NEAR(orbit->angle.y, c.yawAfterOneSecond, 0.3f);
        // Positive TY lowers the pitch from 30 until it stops at 2. The exact comparison holds
        // only because the value is clamped there, and the long step makes sure the limit is
        // reached.
        StepSeconds(10);
        EXPECT_EQ(orbit->angle.x, 2.0f);
        engine::Input::SetAxisOverride("TY", -1);
        StepSeconds(20);
        EXPECT_EQ(orbit->angle.x, 70.0f);
        // The transform shows nowAngle, the eased value, rather than the wanted angle.
        EXPECT_NEAR(orbit->transform->LocalEulerAngles().x, orbit->nowAngle.x, 0.01f);
        // Stops this orbit from running on while the next case drives its own.
        orbit->gameObject->SetActive(false);
    }
}

TEST_F(TouchOrbitTest, ResetCamera_EasesBackWithoutUnwindingOrSnapsInGame) {
    auto* garage = Create("Garage")->AddComponent<CameraTouchCtrl>();
    garage->angle = garage->nowAngle = {20, 0, 0};
    auto* inGame = Create("TouchRotate")->AddComponent<InGameCameraTouchCtrl>();
    inGame->rotaCamera = inGame->transform;
    inGame->angle = inGame->nowAngle = {20, 0, 0};
    StepSeconds(150);  // the automatic turn: 3 degrees a second, without bound
    // 150 s * 3 degrees = 450 degrees, turned in the negative direction and not wrapped at 360.
    EXPECT_NEAR(garage->angle.y, -450.0f, 0.5f);
    EXPECT_NEAR(inGame->angle.y, -450.0f, 0.5f);

    const float before = garage->nowAngle.y;
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "ResetCamera");
    EXPECT_EQ(garage->angle.y, 0.0f);
    // The reset adds a whole turn to the current yaw, about -450 + 360 = -90, which looks the same
    // on screen. Easing to 0 then covers 90 degrees instead of unwinding 450.
    EXPECT_NEAR(garage->nowAngle.y, before + 360.0f, 1e-3f);
    // The in-game controller jumps straight to yaw 0, while its wanted pitch of 20 is kept.
    EXPECT_EQ(inGame->nowAngle.y, 0.0f);
    EXPECT_EQ(inGame->angle.x, 20.0f);
}

TEST_F(TouchOrbitTest, CameraRotation_DragTurnsWithinPitchLimitsAndScrollZooms) {
    auto* rotation = Create("Showroom")->AddComponent<CameraRotation>();
    rotation->X = 350;
    Step();
    engine::PointerEventData drag;
    // A drag of 100 turns 20 degrees, so X goes 350 + 20 = 370 and wraps to 10. The vertical 1000
    // is far more than needed to hit the upper pitch limit of 60.
    drag.delta = {100, 1000};
    rotation->OnDrag(drag);
    EXPECT_NEAR(rotation->X, 10.0f, 1e-3f);
    EXPECT_EQ(rotation->Y, 60.0f);
    engine::Vector3 forward = rotation->transform->Forward();
    // Forward is a unit vector, so the arcsine of its negated y gives back the downward pitch in
    // degrees.
    EXPECT_NEAR(std::asin(-forward.y) * 180 / 3.14159265f, 60.0f, 0.01f);
    drag.delta = {0, -2000};
    rotation->OnDrag(drag);
    EXPECT_EQ(rotation->Y, -10.0f);

    engine::PointerEventData wheel;
    wheel.scrollDelta = {0, -1};
    rotation->OnScroll(wheel);
    EXPECT_NEAR(rotation->transform->LocalScale().x, 0.99f, 1e-5f);
    // Zoom multiplies the scale. The first notch up cancels the earlier 0.99 and returns to 1, and
    // the second gives 1 / 0.99, about 1.0101.
    wheel.scrollDelta = {0, 1};
    rotation->OnScroll(wheel);
    rotation->OnScroll(wheel);
    EXPECT_NEAR(rotation->transform->LocalScale().x, 1 / 0.99f, 1e-5f);
}

TEST_F(TouchOrbitTest, CameraRotation_ZoomsByAScriptedWheelOverItsView) {
    // The showroom view is a full-screen raycast target under the camera's turning object.
    auto* canvas = Create("Canvas")->AddComponent<engine::Canvas>();
    // The object names form the path Canvas/Showroom that the input script uses, so renaming
    // either one breaks the script.
    auto* view = Create("Showroom")->AddComponent<engine::RectTransform>();
    view->SetParent(canvas->transform, false);
    view->sizeDelta = {1280, 720};
    view->gameObject->AddComponent<engine::Image>();
    auto* rotation = view->gameObject->AddComponent<CameraRotation>();
    Step();
    world_->Extension<engine::InputScript>().Play(
        engine::InputScript::Parse("0.1 scroll Canvas/Showroom 0 -1\n0.3 scroll Canvas/Showroom 0 3\n", "wheel"));
    // Stops between the two scripted events at 0.1 s and 0.3 s, so only the first notch has acted.
    StepSeconds(0.2);
    EXPECT_NEAR(rotation->transform->LocalScale().x, 0.99f, 1e-5f);
    StepSeconds(0.2);
    // A scroll of 3 divides by 0.99 three times: 0.99 / 0.970299 is about 1.0203.
    EXPECT_NEAR(rotation->transform->LocalScale().x, 0.99f / std::pow(0.99f, 3.0f), 1e-5f);
}

TEST_F(TouchOrbitTest, CameraTouchCtrl_FollowsAFingerDraggedAcrossTheScreen) {
    auto* orbit = Create("Orbit")->AddComponent<CameraTouchCtrl>();
    orbit->useAutoRota = false;
    orbit->angle = {30, 0, 0};
    Step();
    // Half the screen's width to the right over half a second, on the shipped input axes.
    engine::Input::SetTouch(0, {320, 360}, true);
    // Holds the finger still for one frame, so that the drag has a starting point to measure from.
    Step();
    for (int frame = 1; frame <= 30; ++frame) {
        // Each of the 30 frames moves the finger 640 / 30, about 21.3 pixels, from x = 320 to 960.
        engine::Input::SetTouch(0, {320 + frame * 640.0f / 30, 360}, true);
        Step();
    }
    engine::Input::SetTouch(0, {960, 360}, false);
    StepSeconds(0.5);
    EXPECT_NEAR(orbit->angle.y, 90.0f, 2.0f) << "half the screen turns a quarter round";
    EXPECT_NEAR(orbit->angle.x, 30.0f, 1e-3f) << "a level drag leaves the pitch";
}

}  // namespace
