/*
 * Covers small camera helpers that work without a follow rig: layer culling, an orthographic
 * setup, a sign that faces the camera, a position follower and two holders of preset names. Each
 * test builds its few objects, steps the scene so the component can act, and reads the result from
 * the camera or transform. The rig header is included for ExpectNear alone.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/support/scene_fixture.h"
#include "tests/vehicles/cameras/camera_rig_fixture.h"
#include "vehicles/cameras/camera_cull_by_distance_with_layer.h"
#include "vehicles/cameras/camera_names.h"
#include "vehicles/cameras/face_to_main_camera.h"
#include "vehicles/cameras/fix_to_target.h"
#include "vehicles/cameras/ortho_camera_setter.h"

namespace {

// Tests that need a camera tagged MainCamera create their own, as this fixture supplies none.
class CameraUtilitiesTest : public testing_support::SceneFixture {};

TEST_F(CameraUtilitiesTest, CullByDistance_GivesTheCamera32DistancesAndFillsZeroesOnRequest) {
    engine::GameObject* object = Create("Cam");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->farClipPlane = 800;
    auto* cull = object->AddComponent<CameraCullByDistanceWithLayer>();
    // Two entries are given for 32 layers, so the test also covers padding the list to full
    // length.
    cull->cullDistance = {0, 150};  // short content: the rest stays at the far clip
    Step();
    ASSERT_EQ(camera->layerCullDistances.size(), 32u);
    // A zero is passed on unchanged when the scene runs; for a layer distance it means using the
    // far clip plane.
    EXPECT_EQ(camera->layerCullDistances[0], 0.0f);
    EXPECT_EQ(camera->layerCullDistances[1], 150.0f);
    // An explicit refresh writes the far clip distance, 800, over the zero in the component's own
    // list and leaves the 150 alone.
    cull->FreashData();
    EXPECT_EQ(cull->cullDistance[0], 800.0f);
    EXPECT_EQ(cull->cullDistance[1], 150.0f);
    EXPECT_EQ(cull->cullDistance[31], 800.0f);
}

TEST_F(CameraUtilitiesTest, OrthoSetter_MapsDesignPixelsToWorldUnits) {
    engine::GameObject* object = Create("UiCam");
    auto* camera = object->AddComponent<engine::Camera>();
    object->AddComponent<OrthoCameraSetter>();
    Step();
    EXPECT_TRUE(camera->orthographic);
    // Orthographic size is half the visible height, so 384 shows 768 units, one for each design
    // pixel.
    EXPECT_EQ(camera->orthographicSize, 384.0f);
    EXPECT_EQ(camera->farClipPlane, 10000.0f);
    // Centring the camera on {512, 384} puts the world origin at the lower left corner of the 1024
    // by 768 design area.
    ExpectNear(object->transform->Position(), {512, 384, -1500}, 1e-3f);
    EXPECT_EQ(OrthoCameraSetter::screenSize.x, 1024.0f);
}

TEST_F(CameraUtilitiesTest, FaceToMainCamera_StaysHorizontalWhateverTheCameraHeight) {
    engine::GameObject* view = Create("Main Camera");
    view->SetTag("MainCamera");
    view->AddComponent<engine::Camera>();
    auto* face = Create("Sign")->AddComponent<FaceToMainCamera>();
    face->transform->SetPosition({0, 0, 10});
    // At a horizontal distance of 10, a height of -20 would tilt the sign by about 63 degrees if
    // the height difference counted.
    for (float height : {-20.0f, 0.0f, 35.0f}) {
        view->transform->SetPosition({0, height, 0});
        Step();
        // Forward points away from the camera, which stands at z = 0 while the sign is at z = 10.
        // A direction of -1 turns it to face the camera.
        ExpectNear(face->transform->Forward(), {0, 0, 1}, 1e-4f);
    }
    face->direction = -1;
    Step();
    ExpectNear(face->transform->Forward(), {0, 0, -1}, 1e-4f);
}

TEST_F(CameraUtilitiesTest, FixToTarget_TakesPositionAndHeading) {
    engine::GameObject* leader = Create("Leader");
    auto* fix = Create("Follower")->AddComponent<FixToTarget>();
    fix->target = leader->transform;
    leader->transform->SetPosition({3, 1, 2});
    leader->transform->SetEulerAngles({0, 90, 0});
    // A single step is enough, so the follower copies the pose without easing.
    Step();
    ExpectNear(fix->transform->Position(), {3, 1, 2}, 1e-4f);
    // A yaw of 90 degrees turns forward from +z to +x.
    ExpectNear(fix->transform->Forward(), {1, 0, 0}, 1e-4f);
}

}  // namespace

namespace {

// The values are read from the instantiated copy, so a field that cloning does not carry over
// fails here. Reopening the unnamed namespace still reaches CameraUtilitiesTest, because both
// blocks in one source file are the same namespace.
TEST_F(CameraUtilitiesTest, CameraNameHolders_KeepTheirNamesAsSceneData) {
    engine::GameObject* holder = Create("Cameras");
    holder->AddComponent<CameraSpcData>()->list = {"CarBack", "CarBack_Far"};
    holder->AddComponent<CarCameraButton>()->cameraName = "Cam2";
    engine::GameObject* copy = engine::Instantiate(holder);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetComponent<CameraSpcData>(), nullptr);
    EXPECT_EQ(copy->GetComponent<CameraSpcData>()->list, (std::vector<std::string>{"CarBack", "CarBack_Far"}));
    ASSERT_NE(copy->GetComponent<CarCameraButton>(), nullptr);
    EXPECT_EQ(copy->GetComponent<CarCameraButton>()->cameraName, "Cam2");
}

}  // namespace
