// The vehicle and camera steps: spawning the player's vehicle, handing control over by name, by
// distance or out of a carrier, moving the vehicle onto a node, switching the camera preset, and
// the waypoint.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/physics/wheel_collider.h"
#include "framework/data/car_record.h"
#include "levels/nodes/change_camera_node.h"
#include "levels/nodes/change_user_vehicle_by_diatance_node.h"
#include "levels/nodes/change_user_vehicle_node.h"
#include "levels/nodes/guide_point_node.h"
#include "levels/nodes/instantiate_car.h"
#include "levels/nodes/set_car_position_node.h"
#include "levels/ui/minimap/mini_map_point.h"
#include "tests/levels/park/test_level.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/party_bus.h"

using namespace park_test;

namespace {

// Checks who has control after each vehicle step by comparing the registry's nowUserCar with the
// vehicle that should hold it. Nodes are created switched off, configured, activated and given a
// frame; MissionStart then runs the step, except for the one that places the car and starts by
// itself. Several steps finish their work a moment later, so the tests read the state at chosen
// times between frames. A probe behind the node shows that the chain goes on, also when the step
// finds no vehicle to act on.
constexpr double kFrame = 0.02;

class VehicleNodesTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        rule = MakeRule();
        root = Create("Mission");
        // The registry is a singleton, so the steps under test change the same object that the
        // tests read through this pointer.
        registry = UserVehicles::GetSington();
    }
    // Returns the node switched off; set its fields first and then call Activate, since activation
    // lets its start-up run.
    template <typename T>
    T* Node(const std::string& name, ChainProbe** next = nullptr) {
        return NodeBeforeProbe<T>(name, root, next, false);
    }
    static void Activate(MissionNode* node) { node->gameObject->SetActive(true); }

    CarParkGameRule* rule = nullptr;
    engine::GameObject* root = nullptr;
    UserVehicles* registry = nullptr;
};

TEST_F(VehicleNodesTest, InstantiateCar_SmallCarIsPlacedAndDrivenATenthLaterButNotRegistered) {
    ChainProbe* next = nullptr;
    auto* spawn = Node<InstantiateCar>("Spawn", &next);
    // Selects where the vehicle comes from. In these tests 3 uses the smallCar prefab set on the
    // node, 4 the mode's car record, 0 a crane template and 1 forkLift, while 7 is unknown.
    spawn->_carType = 3;
    spawn->smallCar = engine::Resources::Load<engine::GameObject>("Bus/Truck/SmallCar");
    spawn->view = Create("Marker");
    // The node's own transform is the spawn place; the marker object in view is merely hidden.
    spawn->transform->SetPositionAndRotation({12, 0.5f, -4}, engine::Quaternion::Euler(0, 90, 0));
    Activate(spawn);
    Step(1, kFrame);
    EXPECT_FALSE(spawn->view->ActiveSelf());
    spawn->MissionStart();
    // One frame after the start the car exists, but control and the chain follow later, by about
    // 0.14 s.
    Step(1, kFrame);
    ASSERT_NE(spawn->thisCar, nullptr);
    EXPECT_TRUE(registry->vehicles.empty());
    EXPECT_EQ(next->starts, 0);
    StepSeconds(0.12, kFrame);
    EXPECT_EQ(registry->nowUserCar.Get(), spawn->thisCar->gameObject);
    // The tolerance of 0.05 leaves room for the small movement of a physical car in its first
    // frames.
    EXPECT_LT((spawn->thisCar->transform->Position() - engine::Vector3(12, 0.5f, -4)).Magnitude(), 0.05f);
    EXPECT_EQ(next->starts, 1);

    // Spawned once only, and the registry cannot find it by name until it is rebuilt.
    StepSeconds(0.5, kFrame);
    EXPECT_EQ(engine::FindObjectsOfType<VehicleMachineCtrl>().size(), 1u);
    // This truck can be found by name straight away, so the second switch below does move control
    // away from the spawned car.
    auto stand = MakeVehicle("Truck", {50, 0, 50});
    registry->ChangeVehicleByName("SmallCar");
    EXPECT_EQ(registry->nowUserCar.Get(), spawn->thisCar->gameObject);
    registry->ChangeVehicleByName("Truck");
    EXPECT_EQ(registry->nowUserCar.Get(), stand.root);
}

TEST_F(VehicleNodesTest, InstantiateCar_TruckComesFromTheModesCarRecordAndIsRegistered) {
    ASSERT_NE(rule->modeData, nullptr);
    // The record's name decides which truck is loaded, so it must be set before the step runs. No
    // prefab is assigned on the node.
    rule->modeData->SetNowCar(std::make_shared<CarRecord>("Truck3"));
    auto* spawn = Node<InstantiateCar>("SpawnTruck");
    spawn->_carType = 4;
    Activate(spawn);
    Step(1, kFrame);
    spawn->MissionStart();
    StepSeconds(0.2, kFrame);
    ASSERT_NE(spawn->thisCar, nullptr);
    // rfind with position 0 can match just at the start, which makes this a prefix test: the
    // instance's name may carry something after "Truck3".
    EXPECT_EQ(spawn->thisCar->gameObject->Name().rfind("Truck3", 0), 0u);
    ASSERT_EQ(registry->vehicles.size(), 1u);
    EXPECT_EQ(registry->nowUserCar.Get(), spawn->thisCar->gameObject);
}

TEST_F(VehicleNodesTest, InstantiateCar_CraneTruckIsOneOfTheFourTemplatesAndIsRegisteredAsACrane) {
    auto* spawn = Node<InstantiateCar>("SpawnCrane");
    spawn->_carType = 0;
    spawn->transform->SetPosition({-20, 0.7f, 10});
    Activate(spawn);
    Step(1, kFrame);
    spawn->MissionStart();
    StepSeconds(0.2, kFrame);
    ASSERT_NE(spawn->thisCar, nullptr);
    const std::string name = spawn->thisCar->gameObject->Name();
    // A prefix is compared because the template picked can differ from run to run, and so can the
    // rest of the name.
    EXPECT_EQ(name.rfind("ConstructionCrane", 0), 0u) << name;
    EXPECT_EQ(spawn->thisCar->VType, VehicleType::Crane);
    ASSERT_EQ(registry->userCrane.size(), 1u);
    EXPECT_EQ(registry->nowUserCar.Get(), spawn->thisCar->gameObject);
    // The lookup by distance must return the same controller, which shows that the crane is
    // registered and not just driven.
    EXPECT_EQ(registry->GetNearestUserCrane(spawn->transform), spawn->thisCar.Get());
}

TEST_F(VehicleNodesTest, InstantiateCar_MissingContentOrUnknownTypeIsLoggedAndTheChainGoesOn) {
    struct Case {
        int type;
        const char* logged;
    };
    // Type 1 is known but its forkLift has not been set on the node; type 7 has no case at all.
    // Both must leave thisCar null and still start the next step once.
    const Case cases[] = {{1, "no vehicle at forkLift"},
                          {7, "unknown vehicle type 7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ChainProbe* next = nullptr;
        auto* spawn = Node<InstantiateCar>("Spawn" + std::to_string(c.type), &next);
        spawn->_carType = c.type;
        Activate(spawn);
        Step(1, kFrame);
        spawn->MissionStart();
        StepSeconds(0.2, kFrame);
        EXPECT_EQ(spawn->thisCar, nullptr);
        EXPECT_EQ(next->starts, 1);
        EXPECT_TRUE(Logged().Contains(c.logged));
    }
}

// Several flags may be set together. Truck and plane are both present and the plane ends up in
// control; the small car is looked for too, but a search without a result doesn't undo the earlier
// switch.
TEST_F(VehicleNodesTest, ChangeUserVehicleNode_SwitchesByNameAndTheLastFoundWins) {
    auto truck = MakeVehicle("Truck", {0, 0, 0});
    auto plane = MakeVehicle("Plane", {10, 0, 0});
    auto* change = Node<ChangeUserVehicleNode>("Change");
    change->isPlane = true;  // with isTruck, the default
    change->isSmallCar = true;  // none registered: control stays
    Activate(change);
    Step(1, kFrame);
    change->MissionStart();
    EXPECT_EQ(registry->nowUserCar.Get(), plane.root);
    EXPECT_FALSE(change->isActive);
    (void)truck;
}

// The carrier is unloaded from the back of its list: with {first, last} inside, last is released
// and given control while first stays frozen under the plane.
TEST_F(VehicleNodesTest, ChangeUserVehicleNode_FromPlaneUnloadsTheLastCarWithItsBody) {
    ContainInfo* carrier = MakeCarrier("Plane", {0, 0, 0}, 0);
    auto first = MakeVehicle("SmallCar", {0, 0, 0});
    auto last = MakeVehicle("PartyBus", {0, 0, 5});
    auto trailer = MakeVehicle("Trailer", {0, 0, 10});
    // Switched off while PartyBus is added, so the trailer is linked before the component wakes.
    last.root->SetActive(false);
    last.root->AddComponent<PartyBus>()->nowConnetBody = trailer.root;
    last.root->SetActive(true);
    // All three are frozen under the carrier, the trailer too, so its release below can only come
    // from its link to the last car.
    for (auto* v : {first.ctrl, last.ctrl, trailer.ctrl}) v->SetFreesed(carrier->transform, true, false);
    // The trailer is left out on purpose of the check: it rides with its car and has no entry of
    // its own, so one entry remains after unloading.
    carrier->InBodyCar = {first.ctrl, last.ctrl};

    ChainProbe* next = nullptr;
    auto* change = Node<ChangeUserVehicleNode>("Unload", &next);
    change->isFromPlane = true;
    Activate(change);
    Step(1, kFrame);
    change->MissionStart();
    EXPECT_EQ(registry->nowUserCar.Get(), last.root);
    EXPECT_EQ(last.root->transform->Parent(), nullptr);
    EXPECT_FALSE(last.body->IsKinematic());
    EXPECT_EQ(trailer.root->transform->Parent(), nullptr);
    EXPECT_FALSE(trailer.body->IsKinematic());
    EXPECT_EQ(first.root->transform->Parent(), carrier->transform);
    ASSERT_EQ(carrier->InBodyCar.size(), 1u);
    EXPECT_EQ(next->starts, 1);

    // An empty carrier leaves control where it is.
    carrier->InBodyCar.clear();
    // The same node is started a second time after completing. With the list empty it logs and
    // leaves nowUserCar as it was.
    change->MissionStart();
    EXPECT_EQ(registry->nowUserCar.Get(), last.root);
    EXPECT_TRUE(Logged().Contains("no plane carrying a vehicle"));
}

TEST_F(VehicleNodesTest, ChangeUserVehicleByDiatanceNode_NearestTakesOverAndTheNodeCompletes) {
    ChainProbe* next = nullptr;
    auto* nearest = Node<ChangeUserVehicleByDiatanceNode>("Nearest", &next);
    nearest->view = Create("View");
    // Distances are measured from here: Far at x = -30 is 50 away, while Near at (18, 0, 3) is
    // about 3.6 away and must win.
    nearest->transform->SetPosition({20, 0, 0});
    Activate(nearest);
    Step(1, kFrame);
    EXPECT_FALSE(nearest->view->ActiveSelf());

    nearest->MissionStart();  // nothing registered: logged, and the level goes on
    EXPECT_EQ(next->starts, 1);
    EXPECT_TRUE(Logged().Contains("no registered vehicle to hand control to"));

    MakeVehicle("Far", {-30, 0, 0});
    auto near = MakeVehicle("Near", {18, 0, 3});
    // A second start completes the node again, so the probe's count goes from 1 to 2.
    nearest->MissionStart();
    EXPECT_EQ(registry->nowUserCar.Get(), near.root);
    EXPECT_EQ(next->starts, 2);
}

// The step runs in phases: the car is moved and held kinematic, then the body is released with its
// wheels off, and finally the wheels are switched on again. The three waits of 0.12 s each land in
// one phase.
TEST_F(VehicleNodesTest, SetCarPositionNode_RunsByItselfAndSettlesTheWheels) {
    auto* car = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Bus/Truck/SmallCar"));
    car->transform->SetPosition({0, 0.6f, 0});
    StepSeconds(0.2, kFrame);
    ASSERT_EQ(registry->nowUserCar, nullptr);
    // The argument true includes wheels on inactive children. The list must not be empty, because
    // wheels[0] stands for the rest in the later checks.
    auto wheels = car->GetComponentsInChildren<engine::WheelCollider>(true);
    ASSERT_FALSE(wheels.empty());
    auto* body = car->GetComponent<engine::Rigidbody>();

    ChainProbe* next = nullptr;
    auto* place = Node<SetCarPositionNode>("Place", &next);
    place->transform->SetPositionAndRotation({30, 0.6f, 10}, engine::Quaternion::Euler(0, 180, 0));
    Activate(place);
    // No MissionStart is called in this test; activating the node and running a frame is enough to
    // start it.
    Step(1, kFrame);
    EXPECT_TRUE(place->isActive);  // started with its level content, not by the chain
    StepSeconds(0.12, kFrame);
    EXPECT_EQ(registry->nowUserCar.Get(), car);  // found by rebuilding the registry
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_LT((car->transform->Position() - engine::Vector3(30, 0.6f, 10)).Magnitude(), 0.01f);
    // The chain goes on as soon as the car is in place, while the body is still held and the
    // wheels have yet to be cycled.
    EXPECT_EQ(next->starts, 1);
    StepSeconds(0.12, kFrame);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(wheels[0]->Enabled());
    StepSeconds(0.12, kFrame);
    EXPECT_TRUE(wheels[0]->Enabled());
}

TEST_F(VehicleNodesTest, ChangeCameraNode_SwitchesAtOnceAndCompletesASecondLater) {
    // The node looks up its camera in the scene during its first frame, so the rig has to be there
    // before Activate.
    engine::Instantiate(engine::Resources::Load<engine::GameObject>("CameraRig"));
    ChainProbe* next = nullptr;
    auto* camera = Node<ChangeCameraNode>("Camera", &next);
    camera->CameraName = "Side";
    Activate(camera);
    Step(1, kFrame);
    ASSERT_NE(camera->_camera, nullptr);
    camera->MissionStart();
    // Read directly after MissionStart, so the preset changes within the call. Just the completion
    // waits: not yet after 0.9 s, done after 1.1 s.
    EXPECT_EQ(camera->_camera->nowFollowData.name, "Side");
    StepSeconds(0.9, kFrame);
    EXPECT_EQ(next->starts, 0);
    StepSeconds(0.2, kFrame);
    EXPECT_EQ(next->starts, 1);
}

class GuidePointNodeTest : public VehicleNodesTest {
protected:
    // Builds a waypoint with its trigger volume and its view, and activates it last so that
    // start-up finds both in place.
    GuidePointNode* Waypoint(bool isOther, ChainProbe** next = nullptr) {
        auto* guide = Node<GuidePointNode>("Guide", next);
        guide->isOther = isOther;
        guide->transform->SetPosition({0, 0, 20});
        auto* volume = guide->gameObject->AddComponent<engine::BoxCollider>();
        volume->isTrigger = true;
        // Centred on the node at z = 20, the box reaches from z = 18 to 22, so a marker at z = 19
        // is inside.
        volume->size = {4, 4, 4};
        auto* view = Create("View");
        // The false keeps the view's local position, so it moves to the waypoint and doesn't stay
        // at the origin.
        view->transform->SetParent(guide->transform, false);
        view->AddComponent<MiniMapPoint>();
        guide->view = view;
        Activate(guide);
        return guide;
    }
};

TEST_F(GuidePointNodeTest, GuidePointNode_CompletesWhenTheParkMarkerEntersWhileRunning) {
    ChainProbe* next = nullptr;
    auto* guide = Waypoint(false, &next);
    Step(1, kFrame);
    EXPECT_FALSE(guide->view->ActiveSelf());
    auto car = MakeMarker("Car", {0, 0, 19});  // passing through before the step runs
    StepSeconds(0.2, kFrame);
    EXPECT_EQ(next->starts, 0);
    // Completion hangs on entering the volume. The marker is taken out and given two frames to
    // register as gone, so that coming back counts as a new entry.
    car.Place({0, 0, -20});
    Step(2, kFrame);

    guide->MissionStart();
    EXPECT_TRUE(guide->view->ActiveSelf());
    EXPECT_TRUE(Lists(rule->ingameMission->mainTarget, guide->transform));
    // The same place that had no effect before MissionStart now completes the step, hides the view
    // and clears the target.
    car.Place({0, 0, 19});
    Step(2, kFrame);
    EXPECT_EQ(next->starts, 1);
    EXPECT_FALSE(guide->view->ActiveSelf());
    EXPECT_FALSE(Lists(rule->ingameMission->mainTarget, guide->transform));
}

TEST_F(GuidePointNodeTest, GuidePointNode_OptionalWaypointIsRedAndListedAsOther) {
    auto* guide = Waypoint(true);
    // The colour is set without MissionStart; 0.12 s gives a delayed setup time to run.
    StepSeconds(0.12, kFrame);
    EXPECT_EQ(guide->view->GetComponent<MiniMapPoint>()->uiColor, engine::Color(1, 0, 0, 1));
    guide->MissionStart();
    EXPECT_TRUE(Lists(rule->ingameMission->othertarget, guide->transform));
    guide->GetExData();
    // isOther is the last entry this node writes, so a setting appended after it would fail here.
    EXPECT_EQ(guide->dataList.back().Name, "isOther");
}

}  // namespace
