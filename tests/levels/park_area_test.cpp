// The body bay of the test drive: a truck parked on it is hitched after the bay's time, and the
// level rule's radio steps through its tracks and turns off after the last.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/scene_fixture.h"
#include "levels/car_park_game_rule.h"
#include "levels/park/park_area.h"
#include "vehicles/car_machine_ctrl.h"
#include "vehicles/connect_body_to_truck.h"

using engine::GameObject;

namespace {

// Both tests run in the TestDrive scene, which SetUp loads and then plays for a second in 0.02 s
// frames, so they start from a running level and not a freshly loaded one. They find the truck and
// the bay by name and work on their components directly. The first places the truck by hand and
// lets time pass; the second calls the radio's step method and reads the result at once, with no
// frame in between.
class ParkAreaTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        LoadScene("TestDrive");
        StepSeconds(1, 0.02);
    }
};

TEST_F(ParkAreaTest, ParkArea_TruckParkedOnTheBayIsHitchedAfterItsTime) {
    auto* truck = GameObject::Find("Truck")->GetComponent<CarMachineCtrl>();
    GameObject* bay = GameObject::Find("BodyBay");
    auto* area = bay->GetComponent<ParkArea>();
    auto* hitch = bay->GetComponent<ConnectBodyToTruck>();
    ASSERT_TRUE(truck && area && hitch && hitch->body);

    // One unit off where the coupling would meet the body.
    engine::Vector3 bodyOrigin = hitch->body->transform->Position();
    engine::Vector3 connect = truck->transform->Find("Connect")->LocalPosition();
    // Taking the coupling's local offset from the body's origin puts the coupling on the body only
    // while the truck is unturned, which the next line sees to. The extra 1 in x is more than the
    // 0.3 allowed at the end, so the last check needs the hitch to close the gap.
    truck->transform->SetPosition(bodyOrigin - connect + engine::Vector3(1, 0.05f, 0));
    truck->transform->SetRotation(engine::Quaternion::Identity());
    truck->rigidBody->SetVelocity({});

    StepSeconds(0.5, 0.02);
    EXPECT_FALSE(area->succeed);
    EXPECT_EQ(truck->PartyBus->nowConnetBody.Get(), nullptr);
    StepSeconds(1.0, 0.02);
    EXPECT_TRUE(area->succeed);
    EXPECT_EQ(truck->PartyBus->nowConnetBody.Get(), hitch->body.Get());
    engine::Vector3 coupling = truck->transform->Find("Connect")->Position();
    EXPECT_LT((coupling - hitch->body->transform->Position()).Magnitude(), 0.3f);
}

TEST_F(ParkAreaTest, CarParkGameRule_RadioStepsThroughTracksThenTurnsOff) {
    ASSERT_NE(CarParkGameRule::single, nullptr);
    EXPECT_NE(CarParkGameRule::single->followCamera, nullptr);
    auto* truck = GameObject::Find("Truck")->GetComponent<CarMachineCtrl>();
    truck->OnNextAudio();
    EXPECT_TRUE(truck->ui->audioMusicText->gameObject->ActiveSelf());
    EXPECT_EQ(truck->ui->audioMusicText->GetText(), "MUSIC_LOOP");
    EXPECT_EQ(truck->ui->audioButton->State(), 1);
    truck->OnNextAudio();
    EXPECT_FALSE(truck->ui->audioMusicText->gameObject->ActiveSelf());
    EXPECT_EQ(truck->ui->audioButton->State(), 0);
}

}  // namespace
