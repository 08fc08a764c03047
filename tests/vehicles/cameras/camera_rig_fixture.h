/*
 * Builds a working follow-camera rig and its target so that tests can drive SmoothFollow without
 * loading an asset. SetUp chains rig, anchor and viewing camera, fills the preset list and hands
 * the target to the follow component, leaving pointers in protected members for derived fixtures.
 * Tests then switch presets by name, step the scene and compare positions through ExpectNear.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/cameras/smooth_follow.h"

// A follow-camera rig built in code (root tagged "ZekoCamera", anchor, viewing camera tagged
// "MainCamera") with a plain object as its target.
class CameraRigFixture : public testing_support::SceneFixture {
protected:
    // A derived SetUp must call this one before it touches the member pointers, which are null
    // until then.
    void SetUp() override {
        SceneFixture::SetUp();
        rig = Create("Rig");
        rig->SetTag("ZekoCamera");
        follow = rig->AddComponent<SmoothFollow>();
        anchor = Create("AnchorPoint")->transform;
        anchor->SetParent(rig->transform, false);
        engine::GameObject* view = Create("Main Camera");
        view->SetTag("MainCamera");
        view->transform->SetParent(anchor, false);
        camera = view->AddComponent<engine::Camera>();
        follow->AnchorPoint = anchor;
        // The order matters, because the two lines after the list pick the first-person preset by
        // index 2.
        follow->cameraList = {Preset("CarBack", 12, {0, 4, 0}, {10, 0, 0}),
                              Preset("CarBack_Far", 20, {0, 7, 0}, {14, 0, 0}),
                              Preset("FristCamera", 0, {0, 2, 1}, {0, 0, 0}),
                              Preset("Cam2", 15, {0, 6, 0}, {20, 45, 0})};
        follow->cameraList[2].isFristCamera = true;
        follow->cameraList[2].fieldOfView = 70;
        target = Create("Target");
        follow->target = target->transform;
    }

    // Fields not assigned here keep the defaults of SmoothFollowData.
    static SmoothFollowData Preset(const std::string& name, float distance, engine::Vector3 offset,
                                   engine::Vector3 angles) {
        SmoothFollowData d;
        d.name = name;
        d.distance = distance;
        d.positionOffset = offset;
        d.angleOffset = angles;
        d.rotationVec3Damping = {2, 3, 2};
        return d;
    }

    // Where the viewing camera sits once the rig has settled on the preset.
    engine::Vector3 SettledCameraPosition(const SmoothFollowData& d) const {
        // The preset's angles apply inside the target's own rotation, so the result turns with the
        // target. For CarBack the vector {0, 4, -12} is tilted by 10 degrees, then turned by the
        // target's heading.
        engine::Quaternion view = target->transform->Rotation() * engine::Quaternion::Euler(d.angleOffset);
        return target->transform->Position() + view * (engine::Vector3{0, 0, -d.distance} + d.positionOffset);
    }

    engine::GameObject* rig = nullptr;
    SmoothFollow* follow = nullptr;
    engine::Transform* anchor = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* target = nullptr;
};

// The tolerance applies to each axis separately, not to the distance between the points.
inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
