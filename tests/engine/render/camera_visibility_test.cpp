// Renderers coming into and going out of the cameras' view: one event per change, any camera
// counts, culling masks and layer distances count as the drawing has them, switched-off renderers
// are unseen, and a listener that goes away is dropped.
#include "engine/render/camera_visibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/scene_fixture.h"

namespace {

using namespace engine;

// Each test places boxes and cameras in a scene, steps it frame by frame, and then reads the
// strings a SightLog has gathered. The log sits on the box it watches: enabling it registers with
// CameraVisibility, which calls back on a change, and disabling it takes the registration away.
// MakeWatchedBox gives the log its renderer before the box becomes active. Changes to cameras,
// masks or renderers show up in the events only after a Step.
class SightLog : public Behaviour, public VisibilityListener {
    ENGINE_COMPONENT(SightLog, Behaviour)
public:
    std::vector<std::string> events;
    Ref<Renderer> watched;
    void OnEnable() override {
        if (watched) CameraVisibility::Watch(watched.Get(), this, this);
    }
    void OnDisable() override { CameraVisibility::Unwatch(this); }
    void OnBecameVisible() override { events.push_back("visible"); }
    void OnBecameInvisible() override { events.push_back("invisible"); }
};

}  // namespace

ENGINE_REGISTER(SightLog)
void SightLog::Reflect(TypeBuilder<SightLog>&) {}

namespace {

constexpr double kFrame = 0.02;

class CameraVisibilityTest : public testing_support::SceneFixture {
protected:
    Camera* MakeCamera(Vector3 position, float yawDegrees) {
        auto* object = Create("Camera");
        object->transform->SetPosition(position);
        object->transform->SetEulerAngles({0, yawDegrees, 0});
        return object->AddComponent<Camera>();
    }
    // A one-metre box at `position`, watched by a log on its own object.
    SightLog* MakeWatchedBox(Vector3 position, int layer = 0) {
        auto* box = Create("Box");
        box->SetLayer(layer);
        box->transform->SetPosition(position);
        box->AddComponent<MeshFilter>()->builtin = "Cube";
        auto* renderer = box->AddComponent<MeshRenderer>();
        // OnEnable registers only when `watched` is set, so the log is added to a switched-off box
        // and given its renderer first. Switching the box on then enables the log with the
        // renderer in place.
        box->SetActive(false);
        auto* log = box->AddComponent<SightLog>();
        log->watched = renderer;
        box->SetActive(true);
        return log;
    }
    using Events = std::vector<std::string>;
};

TEST_F(CameraVisibilityTest, TurningTheCamera_TellsOncePerChange) {
    Camera* camera = MakeCamera({0, 0, 0}, 0);
    SightLog* ahead = MakeWatchedBox({0, 0, 20});
    SightLog* behind = MakeWatchedBox({0, 0, -20});
    Step(3, kFrame);
    EXPECT_EQ(ahead->events, Events{"visible"}) << "once, not every frame";
    EXPECT_TRUE(behind->events.empty()) << "an unseen renderer starts unseen: no event";
    EXPECT_TRUE(CameraVisibility::IsVisible(ahead->watched.Get()));

    // A half turn swaps the two boxes: the one at z 20 is now behind the camera and the one at z
    // -20 in front.
    camera->transform->SetEulerAngles({0, 180, 0});
    Step(2, kFrame);
    EXPECT_EQ(ahead->events, (Events{"visible", "invisible"}));
    EXPECT_EQ(behind->events, Events{"visible"});
    EXPECT_FALSE(CameraVisibility::IsVisible(ahead->watched.Get()));
}

TEST_F(CameraVisibilityTest, BoxAtTheEdgeOfTheView_CountsWhilePartlyInside) {
    MakeCamera({0, 0, 0}, 0);
    // 60° vertical view at 16:9: the side edge at 20 m runs about 20.5 m out.
    SightLog* edge = MakeWatchedBox({20.8f, 0, 20});
    // This box reaches from 21.5 to 22.5 m sideways, and even at its far face, 20.5 m away, the
    // view ends near 21.0 m. The other box starts at 20.3 m, inside the edge, although its centre
    // at 20.8 m is outside.
    SightLog* outside = MakeWatchedBox({22, 0, 20});
    Step(1, kFrame);
    EXPECT_EQ(edge->events, Events{"visible"});
    EXPECT_TRUE(outside->events.empty());
}

TEST_F(CameraVisibilityTest, AnyCameraCounts_AndMasksAndLayerDistancesAreKept) {
    Camera* front = MakeCamera({0, 0, 0}, 0);
    Camera* back = MakeCamera({0, 0, 0}, 180);
    back->SetEnabled(false);
    SightLog* behind = MakeWatchedBox({0, 0, -20});
    SightLog* far = MakeWatchedBox({0, 0, 200}, 9);
    SightLog* masked = MakeWatchedBox({0, 0, 10}, 8);
    // Only bit 8 is cleared, so the box on layer 9 stays in the mask and can be hidden by distance
    // alone.
    front->cullingMask = ~(1 << 8);
    front->layerCullDistances.assign(32, 0);
    // The list is indexed by layer. A box 200 m away is past the limit of 100; an entry of 0 sets
    // no limit of its own, which leaves the far clip to decide.
    front->layerCullDistances[9] = 100;
    Step(1, kFrame);
    EXPECT_TRUE(behind->events.empty()) << "a switched-off camera sees nothing";
    EXPECT_TRUE(far->events.empty()) << "beyond its layer's cull distance";
    EXPECT_TRUE(masked->events.empty()) << "its layer is not drawn by the camera";
    back->SetEnabled(true);
    front->layerCullDistances[9] = 0;
    Step(1, kFrame);
    EXPECT_EQ(behind->events, Events{"visible"}) << "seen by the second camera";
    EXPECT_EQ(far->events, Events{"visible"}) << "within the far clip again";
    EXPECT_TRUE(masked->events.empty());
}

TEST_F(CameraVisibilityTest, SwitchedOffRenderer_IsUnseenAndAGoneListenerIsDropped) {
    MakeCamera({0, 0, 0}, 0);
    SightLog* box = MakeWatchedBox({0, 0, 20});
    Step(1, kFrame);
    // The renderer is switched off, not the log, so the log is still registered and hears the
    // change.
    box->watched->SetEnabled(false);
    Step(1, kFrame);
    EXPECT_EQ(box->events, (Events{"visible", "invisible"}));
    box->watched->SetEnabled(true);
    Step(1, kFrame);
    EXPECT_EQ(box->events.size(), 3u);

    SightLog* other = MakeWatchedBox({0, 0, 30});
    Step(1, kFrame);
    // The pointer is taken before the log is destroyed, because `watched` goes with it. Only the
    // log component goes: the box stays in view at 30 m, so the false answer comes from the
    // missing watcher and not from the view.
    Renderer* otherRenderer = other->watched.Get();
    DestroyImmediate(other);
    Step(2, kFrame);
    EXPECT_FALSE(CameraVisibility::IsVisible(otherRenderer)) << "nothing watches it any more";
    // The log is disabled before the box moves behind the camera. In the other order the move
    // could add a fourth event.
    box->SetEnabled(false);
    box->gameObject->transform->SetPosition({0, 0, -20});
    Step(1, kFrame);
    EXPECT_EQ(box->events.size(), 3u) << "an unwatched listener hears nothing";
}

}  // namespace
