// The plane's parking spot: the plane's marker entering takes its control, cuts the throttle,
// glides it onto the resting place in exactly 5 s and silences it then; a car's marker is ignored.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "levels/plane/park_plane.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/aircraft/airplane_audio.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A trigger box centred on (0, 5, 20) with size (12, 6, 8) spans y 2 to 8 and z 16 to 24, and the
// resting place lies beyond it at z 30, turned by 90 degrees. Each test starts a vehicle at (0, 4,
// 0) with 30 units a second along z, so it enters the box after about half a second. The spot's
// target field shows whether the vehicle was taken.
class ParkPlaneTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Create("AudioManager")->AddComponent<engine::AudioManager>();
        GameObject* spot = Create("PlaneSpot");
        spot->transform->SetPosition({0, 5, 20});
        auto* box = spot->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {12, 6, 8};
        park = spot->AddComponent<ParkPlane>();
        GameObject* rest = Create("Rest");
        rest->transform->SetPosition({3, 0.5f, 30});
        rest->transform->SetEulerAngles({0, 90, 0});
        park->fixedPosition = rest->transform;
    }
    // The frame is stepped before the velocity is set, so the new vehicle has started up before it
    // begins to move. Without gravity it keeps its height of about 4, inside the box's span of 2
    // to 8.
    GameObject* Flying(const std::string& prefabOrName, Vector3 velocity) {
        GameObject* vehicle = engine::Instantiate(engine::Resources::Load<engine::GameObject>(prefabOrName));
        vehicle->transform->SetPosition({0, 4, 0});
        Step(1, 0.02);
        auto* body = vehicle->GetComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity(velocity);
        return vehicle;
    }
    ParkPlane* park = nullptr;
};

TEST_F(ParkPlaneTest, ParkPlane_GlidesThePlaneOntoItsSpotInFiveSecondsAndSilencesIt) {
    GameObject* plane = Flying("Plane/Plane", {0, 0, 30});
    auto* flight = plane->GetComponent<AirCraftController>();
    // A throttle above zero gives the later check for 0 something to prove.
    flight->SetThrottle(0.8f);
    auto* audio = plane->GetComponent<AirplaneAudio>();
    while (!park->target) Step(1, 0.02);
    double entered = engine::Time::time;
    EXPECT_TRUE(plane->GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(flight->canControl);
    EXPECT_FLOAT_EQ(flight->Throttle(), 0);
    StepSeconds(4.9, 0.02);
    EXPECT_TRUE(audio->m_EngineSoundSource->Enabled()) << "still sounding during the glide";
    while (engine::Time::time - entered < 5.0 - 1e-6) Step(1, 0.02);
    // The loop above ends once 5 s have passed, less a small margin for rounding, and this further
    // frame lets the end of the glide take effect before the checks.
    Step(1, 0.02);
    EXPECT_LT(Vector3::Distance(plane->transform->Position(), park->fixedPosition->Position()), 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(plane->transform->Rotation(), park->fixedPosition->Rotation()), 0.1f);
    EXPECT_FALSE(audio->m_EngineSoundSource->Enabled());
    EXPECT_FALSE(audio->m_WindSoundSource->Enabled());
}

TEST_F(ParkPlaneTest, ParkPlane_IgnoresACarsMarker) {
    GameObject* car = Create("SmallCar");
    car->transform->SetPosition({0, 4, 0});
    car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    GameObject* marker = Create("ParkCube");
    marker->transform->SetParent(car->transform, false);
    auto* box = marker->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 30});
    // In 1.5 s at 30 units a second the car covers 45 units, through the whole box and past z 30.
    // It moves 0.6 a frame against a depth of 8, so it can't jump over the trigger.
    StepSeconds(1.5, 0.02);
    EXPECT_FALSE(park->target);
    EXPECT_GT(car->transform->Position().z, 30) << "it flew on through";
}

}  // namespace
