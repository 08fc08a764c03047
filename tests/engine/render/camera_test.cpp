// Cameras: points between world, viewport and screen, rays through the screen, viewport rects,
// target textures, per-layer cull distances, the main camera and the drawing order.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/render_texture.h"
#include "engine/ui/screen.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// Projection is checked against values worked out by hand and by sending points there and back
// through the inverse call. The screen is fixed at 1280 x 720 before each test, and the pixel
// numbers below depend on that. Most tests question a single camera directly, while the last one
// covers the scene-wide lookups, where tags, depth, enabling and destruction decide the result.
class CameraTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Screen::SetSize(1280, 720);
    }

    Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 euler) {
        GameObject* object = Create(name);
        object->transform->SetPosition(position);
        object->transform->SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PointStraightAheadIsTheScreenCentreAtItsDistance) {
    Camera* camera = MakeCamera("Eye", {0, 1, -10}, {});
    Vector3 screen = camera->WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(screen.x, 640, 1e-3f);
    EXPECT_NEAR(screen.y, 360, 1e-3f);
    // The z of a screen point is the distance along the view in world units, here from -10 to 0,
    // not a normalised depth.
    EXPECT_NEAR(screen.z, 10, 1e-4f);
    // Right and up in the world are right and up on the screen.
    Vector3 offset = camera->WorldToScreenPoint({1, 2, 0});
    EXPECT_GT(offset.x, 640);
    // Screen y grows upwards from the bottom edge, so a higher point has a larger y.
    EXPECT_GT(offset.y, 360);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        bool orthographic;
        Vector3 position, euler;
        Rect rect;
        Vector3 world;
    };
    // The cases cover a plain view, one turned on all three axes, a half-width rect, and
    // orthographic views with a full and a partial rect. Every point lies in front of its camera:
    // the third one looks along -z, so z = -9 is 9 ahead.
    const Case cases[] = {{false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {2, -1, 7}},
                          {false, {3, 4, -2}, {20, 45, 10}, {0, 0, 1, 1}, {5, 3, 6}},
                          {false, {0, 0, 0}, {0, 180, 0}, {0.5f, 0, 0.5f, 1}, {1, 1, -9}},
                          {true, {0, 10, 0}, {90, 0, 0}, {0, 0, 1, 1}, {2, 0, -3}},
                          {true, {1, 2, 3}, {0, -30, 0}, {0.25f, 0.25f, 0.5f, 0.5f}, {-1, 2, 9}}};
    for (const Case& c : cases) {
        Camera* camera = MakeCamera("Eye", c.position, c.euler);
        camera->orthographic = c.orthographic;
        camera->rect = c.rect;
        Vector3 screen = camera->WorldToScreenPoint(c.world);
        // The trip back works because the screen point keeps its distance in z; x and y alone
        // would only fix a line through the scene.
        EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(screen), c.world), 1e-3f) << c.world.x;
        Vector3 viewport = camera->WorldToViewportPoint(c.world);
        EXPECT_LT(Vector3::Distance(camera->ViewportToWorldPoint(viewport), c.world), 1e-3f) << c.world.x;
        // This comparison is in pixels, hence the looser tolerance than for the world distances
        // above.
        EXPECT_LT(Vector3::Distance(camera->ViewportToScreenPoint(viewport), screen), 1e-2f) << c.world.x;
    }
}

TEST_F(CameraTest, RayThroughAScreenPointPassesThroughWhatShowsThere) {
    Camera* camera = MakeCamera("Eye", {0, 2, -5}, {15, 10, 0});
    const Vector3 targets[] = {{0, 0, 0}, {3, 1, 4}, {-2, 5, 1}};
    for (Vector3 target : targets) {
        Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
        // The direction is taken from the ray's own origin, which is not the camera's position, as
        // the last check of this test shows. A dot product of 0.99999 allows about a quarter of a
        // degree.
        Vector3 towards = (target - ray.origin).Normalized();
        EXPECT_GT(Vector3::Dot(towards, ray.direction), 0.99999f) << target.x;
        EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f);
    }
    Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_GT(Vector3::Dot(centre.direction, camera->transform->Forward()), 0.99999f);
    // Rays start on the near plane; for the centre ray that is exactly nearClipPlane in front of
    // the camera.
    EXPECT_NEAR(Vector3::Distance(centre.origin, camera->transform->Position()), camera->nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera* camera = MakeCamera("Eye", {0, 0, -10}, {});
    camera->orthographic = true;
    camera->orthographicSize = 3;
    // Half the height is 3 and the aspect is 16:9, so half the width is 5.33. The point at that
    // corner must land on viewport (1, 1).
    Vector3 topRight = camera->WorldToViewportPoint({3 * 1280.0f / 720.0f, 3, 0});
    EXPECT_NEAR(topRight.x, 1, 1e-4f);
    EXPECT_NEAR(topRight.y, 1, 1e-4f);
}

TEST_F(CameraTest, PixelRectFollowsTheViewportAndTheTarget) {
    Camera* camera = MakeCamera("Eye", {}, {});
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->PixelRect(), Rect(640, 0, 640, 720));
    EXPECT_FLOAT_EQ(camera->Aspect(), 640.0f / 720.0f);
    // The rect is cut at the screen's edges, not moved inside: x from -0.5 to 0.5 keeps 0 to 0.5,
    // which is 640 pixels, and y from 0.5 to 1.5 keeps the upper 360.
    camera->rect = {-0.5f, 0.5f, 1, 1};  // kept on the screen
    EXPECT_EQ(camera->PixelRect(), Rect(0, 360, 640, 360));
    RenderTexture target(256, 128);
    camera->rect = {0, 0, 1, 1};
    // With a target set, size and aspect come from the texture, 256 / 128 = 2, and the screen no
    // longer counts.
    camera->targetTexture = &target;
    EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 256, 128));
    EXPECT_FLOAT_EQ(camera->Aspect(), 2);
}

TEST_F(CameraTest, CullDistanceIsPerLayerWithZeroMeaningTheFarPlane) {
    Camera* camera = MakeCamera("Eye", {}, {});
    camera->farClipPlane = 800;
    camera->layerCullDistances.assign(32, 0);
    camera->layerCullDistances[4] = 50;
    struct Case {
        int layer;
        float distance;
    };
    // Layers 0 and 31 hold a zero entry, while 40 and -1 lie outside the list; both kinds fall
    // back to the far plane instead of reading out of range.
    const Case cases[] = {{0, 800}, {4, 50}, {31, 800}, {40, 800}, {-1, 800}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(camera->CullDistance(c.layer), c.distance) << c.layer;
    // An empty list is valid too and leaves every layer at the far plane.
    camera->layerCullDistances.clear();
    EXPECT_FLOAT_EQ(camera->CullDistance(4), 800);
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraAndAllCamerasGoByDepth) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* side = MakeCamera("Side", {}, {});
    side->depth = 2;
    Camera* first = MakeCamera("First", {}, {});
    first->gameObject->SetTag("MainCamera");
    first->depth = 1;
    Camera* second = MakeCamera("Second", {}, {});
    second->gameObject->SetTag("MainCamera");
    second->depth = -1;
    // `second` has the lower depth, yet `first` is chosen: depth orders the drawing but does not
    // pick the main camera. `side` has no tag and cannot be picked.
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // A disabled camera drops out of this list as well as out of Main(). The rest are sorted by
    // rising depth, -1 before 2, not by creation.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{second, side}));
    first->SetEnabled(true);
    // Enabled again, `first` returns to its place by depth, between -1 and 2, and not to the end
    // of the list.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{second, first, side}));
    // Destruction takes effect at once, so the next lookup must already pass over the destroyed
    // camera and find the remaining tagged one.
    DestroyImmediate(second->gameObject);
    EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
