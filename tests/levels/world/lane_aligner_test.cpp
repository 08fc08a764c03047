// The small car's lane aligner: entering within 30 degrees of the lane it is turned and centred
// and keeps its speed along the lane; at 31 degrees it is only remembered (and with `keep`
// aligned once it turns within 30); a car already at the lane's far end is left alone.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "levels/park/park_triger.h"
#include "levels/world/level_triggers.h"
#include "tests/support/scene_fixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class LaneAlignerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject* lane = Create("Lane");
        lane->transform->SetPosition({10, 0, 0});
        auto* box = lane->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {4, 4, 20};
        aligner = lane->AddComponent<PositionFixedTrigger>();
        GameObject* front = Create("Front");
        front->transform->SetPosition({10, 0, 40});
        auto* frontBox = front->AddComponent<engine::BoxCollider>();
        frontBox->isTrigger = true;
        aligner->frontTrigger = front->AddComponent<ParkTriger>();
    }
    // A small car sliding into the lane at `degrees` off its heading.
    GameObject* Car(float degrees, Vector3 at = {11, 0, -12}) {
        GameObject* car = Create("SmallCar");
        car->transform->SetPosition(at);
        car->transform->SetEulerAngles({0, degrees, 0});
        auto* body = car->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        car->AddComponent<engine::BoxCollider>()->size = {1, 1, 2};
        body->SetVelocity(car->transform->Forward() * 10);
        return car;
    }
    PositionFixedTrigger* aligner = nullptr;
};

TEST_F(LaneAlignerTest, Aligner_TurnsAndCentresACarComingInAt29Degrees) {
    GameObject* car = Car(29);
    while (!aligner->target) Step(1, 0.02);
    EXPECT_NEAR(car->transform->EulerAngles().y, 0, 0.01f);
    EXPECT_NEAR(car->transform->Position().x, 10, 1e-3f) << "on the lane's axis";
    Vector3 velocity = car->GetComponent<engine::Rigidbody>()->Velocity();
    EXPECT_NEAR(velocity.z, 10, 0.05f) << "its speed, now along the lane";
    EXPECT_NEAR(velocity.x, 0, 0.05f);
}

TEST_F(LaneAlignerTest, Aligner_RemembersACarAt31DegreesAndAlignsItLaterWithKeep) {
    GameObject* car = Car(31);
    while (!aligner->target) Step(1, 0.02);
    EXPECT_NEAR(car->transform->EulerAngles().y, 31, 0.5f) << "not aligned on entry";
    aligner->keep = true;
    car->GetComponent<engine::Rigidbody>()->SetVelocity({});
    car->transform->SetEulerAngles({0, 20, 0});
    StepSeconds(0.6, 0.02);
    EXPECT_NEAR(car->transform->EulerAngles().y, 0, 0.01f) << "aligned after 0.5 s inside";
}

}  // namespace
