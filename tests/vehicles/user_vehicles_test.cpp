// The vehicle registry: hand-over guards, look-ups that skip destroyed entries, the index rule,
// camera cycling and far presets, and freezing onto a carrier.
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/car_machine_ctrl.h"
#include "vehicles/connect_body_to_truck.h"
#include "vehicles/aircraft/plane_ui.h"
#include "vehicles/machines/machine_ui.h"
#include "vehicles/truck_ui.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/vehicle_machine_ctrl.h"

using engine::GameObject;
using engine::Ref;

namespace {

// A base vehicle that records its hand-overs.
class RecordingVehicle : public VehicleMachineCtrl {
public:
    // One entry per call, in order, so a test can check both how many hand-overs a vehicle saw and
    // their direction.
    std::vector<bool> changes;
    void ChangeToCanControl(bool can) override {
        VehicleMachineCtrl::ChangeToCanControl(can);
        changes.push_back(can);
    }
};

class UserVehiclesTest : public testing_support::SceneFixture {
protected:
    // Returns a vehicle that is initialised and registered, so the registry's look-ups can find
    // it. The Rigidbody goes on before the controller and Init. The freeze test relies on the mass
    // of 500 given here.
    VehicleMachineCtrl* MakeVehicle(const std::string& name, engine::Vector3 at) {
        GameObject* object = Create(name);
        object->transform->SetPosition(at);
        object->AddComponent<engine::Rigidbody>()->SetMass(500);
        auto* vehicle = object->AddComponent<VehicleMachineCtrl>();
        vehicle->Init();
        UserVehicles::GetSington()->RegisterVehicle(vehicle);
        return vehicle;
    }
};

TEST_F(UserVehiclesTest, UserVehicles_ChangeVehicleToABadTargetLogsAndKeepsControl) {
    UserVehicles* registry = UserVehicles::GetSington();
    VehicleMachineCtrl* first = MakeVehicle("Truck", {});
    // A vehicle must hold control before the bad targets are tried; otherwise a registry that
    // dropped its current car could not be told from one that never had any.
    registry->ChangeVehicle(first->gameObject);
    ASSERT_EQ(registry->nowUserCar.Get(), first->gameObject);

    GameObject* plain = Create("Crate");
    GameObject* gone = Create("Gone");
    engine::DestroyImmediate(gone);
    struct Case {
        const char* what;
        GameObject* target;
        const char* logged;
    };
    for (const Case& c : {Case{"absent", nullptr, "no target vehicle"}, Case{"no controller", plain, "has no VehicleMachineCtrl"}}) {
        bool called = false;
        // Cleared for each case, so the message logged for the previous target cannot satisfy this
        // check.
        Logged().Clear();
        registry->ChangeVehicle(c.target, [&] { called = true; });
        EXPECT_TRUE(Logged().Contains(c.logged)) << c.what;
        // The callback belongs to a completed change, so a refused target must not run it.
        EXPECT_FALSE(called) << c.what;
        EXPECT_EQ(registry->nowUserCar.Get(), first->gameObject) << c.what;
    }
}

TEST_F(UserVehiclesTest, UserVehicles_HandOverTakesControlFirstThenGivesItAndRestoresMass) {
    UserVehicles* registry = UserVehicles::GetSington();
    GameObject* a = Create("A");
    a->AddComponent<engine::Rigidbody>()->SetMass(100);
    auto* first = a->AddComponent<RecordingVehicle>();
    first->Init();
    // Set after Init so that it is the value in force, and different from the body's 100: a mass
    // of 1234 after the hand-over can only have come from oldMass.
    first->oldMass = 1234;
    GameObject* b = Create("B");
    b->AddComponent<engine::Rigidbody>();
    auto* second = b->AddComponent<RecordingVehicle>();
    second->Init();

    EXPECT_EQ(registry->nowUserVehicleMachineCtrl(), nullptr);
    registry->ChangeVehicle(a);
    EXPECT_EQ(first->changes, std::vector<bool>({true}));
    EXPECT_FLOAT_EQ(first->rigidbody->Mass(), 1234);
    registry->ChangeVehicle(b);
    EXPECT_EQ(first->changes, std::vector<bool>({true, false}));
    EXPECT_EQ(second->changes, std::vector<bool>({true}));
    // Handing over to the vehicle already in control is not skipped. It loses control and gets it
    // back, so its record grows from {true} to {true, false, true}.
    registry->ChangeVehicle(b);
    EXPECT_EQ(second->changes, std::vector<bool>({true, false, true}));
}

TEST_F(UserVehiclesTest, UserVehicles_LookupsSkipDestroyedEntries) {
    UserVehicles* registry = UserVehicles::GetSington();
    VehicleMachineCtrl* nearOne = MakeVehicle("Near", {1, 0, 0});
    VehicleMachineCtrl* farOne = MakeVehicle("Far", {10, 0, 0});
    GameObject* from = Create("From");
    EXPECT_EQ(registry->GetNearestVehicle(from->transform), nearOne);
    EXPECT_EQ(registry->GetClosedVehicleByDiatance(from->transform), nearOne);

    // Destroyed without being unregistered first. The answer must move from the vehicle at
    // distance 1 to the one at distance 10, and to null once that is gone too.
    engine::DestroyImmediate(nearOne->gameObject);
    EXPECT_EQ(registry->GetNearestVehicle(from->transform), farOne);
    EXPECT_EQ(registry->GetClosedVehicleByDiatance(from->transform), farOne);
    engine::DestroyImmediate(farOne->gameObject);
    EXPECT_EQ(registry->GetNearestVehicle(from->transform), nullptr);
    // The index form says "none" with -1, so a caller has to test for it before indexing the list.
    EXPECT_EQ(UserVehicles::GetClosestVehicle(registry->vehicles, from->transform), -1);
}

TEST_F(UserVehiclesTest, UserVehicles_ClosestIndexRule) {
    GameObject* from = Create("From");
    // Gives back a Ref rather than a raw pointer, so that a list can hold an entry whose object
    // has since been destroyed.
    auto at = [&](float x) {
        GameObject* g = Create("V");
        g->transform->SetPosition({x, 0, 0});
        return Ref<engine::Transform>(g->transform);
    };
    Ref<engine::Transform> gone = at(1);
    engine::DestroyImmediate(gone->gameObject);
    struct Case {
        const char* what;
        std::vector<Ref<engine::Transform>> list;
        int expected;
    };
    Ref<engine::Transform> tieA = at(3), tieB = at(-3);
    // A list of one yields 0 even when its entry is destroyed, so an index of 0 does not prove
    // that a target exists; with two destroyed entries the result is -1. Indices count destroyed
    // entries: with distances 5, gone and 2 the answer is 2, not 1. At x = 3 and x = -3 the
    // distances are equal and the earlier entry wins.
    std::vector<Case> cases = {
        {"empty", {}, -1},
        {"one absent", {gone}, 0},
        {"two absent", {gone, gone}, -1},
        {"nearest present", {at(5), gone, at(2)}, 2},
        {"first of equals", {tieA, tieB}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(UserVehicles::GetClosestTarget(c.list, from->transform), c.expected) << c.what;
}

TEST_F(UserVehiclesTest, VehicleMachineCtrl_FarPresetsAndFreezeKeepPoseAndMass) {
    VehicleMachineCtrl* vehicle = MakeVehicle("Truck", {2, 0, 3});
    // Only the "CarBack" entries have a far form here. The repeated name shows that each
    // occurrence is switched, while order and duplicates survive the trip there and back.
    vehicle->cameraList = {"CarBack", "FristCamera", "CarBack"};
    vehicle->ChangeCameraFar(true);
    EXPECT_EQ(vehicle->cameraList, std::vector<std::string>({"CarBack_Far", "FristCamera", "CarBack_Far"}));
    vehicle->ChangeCameraFar(false);
    EXPECT_EQ(vehicle->cameraList, std::vector<std::string>({"CarBack", "FristCamera", "CarBack"}));

    GameObject* carrier = Create("Carrier");
    carrier->transform->SetPosition({10, 0, 0});
    // The carrier is both offset and turned, so keeping the world position while only changing the
    // parent cannot pass by accident, as it could with a carrier at the origin.
    carrier->transform->SetEulerAngles({0, 90, 0});
    engine::Vector3 world = vehicle->transform->Position();
    vehicle->SetFreesed(carrier->transform, true, true);
    EXPECT_TRUE(vehicle->rigidbody->IsKinematic());
    // While frozen the body weighs 1 and its real mass, 500, waits in oldMass; unfreezing below
    // must bring the 500 back.
    EXPECT_FLOAT_EQ(vehicle->rigidbody->Mass(), 1);
    EXPECT_FLOAT_EQ(vehicle->oldMass, 500);
    EXPECT_LT((vehicle->transform->Position() - world).Magnitude(), 1e-4f);
    // Position is kept in world space but rotation is not: an identity local rotation means the
    // vehicle now faces the way its carrier does.
    EXPECT_EQ(vehicle->transform->LocalRotation(), engine::Quaternion::Identity());
    vehicle->SetFreesed(nullptr, false, false);
    EXPECT_EQ(vehicle->transform->Parent(), nullptr);
    EXPECT_FALSE(vehicle->rigidbody->IsKinematic());
    EXPECT_FLOAT_EQ(vehicle->rigidbody->Mass(), 500);
}

TEST_F(UserVehiclesTest, Vehicles_ContentErrorsLogAndSkip) {
    GameObject* rig = Create("Rig");
    auto* follow = rig->AddComponent<SmoothFollow>();
    GameObject* car = Create("BareCar");
    car->AddComponent<engine::Rigidbody>();
    car->AddComponent<CarMachineCtrl>();
    // Adding the component is enough to raise this message; the test makes no Init call of its
    // own.
    EXPECT_TRUE(Logged().Contains("has no dashboard template"));

    UserVehicles::GetSington()->ChangeVehicle(car);
    EXPECT_TRUE(Logged().Contains("has no camera presets"));
    // Missing camera presets do not stop the hand-over: the follow camera still gets the car as
    // its target.
    EXPECT_EQ(follow->target.Get(), car->transform);

    GameObject* bay = Create("Bay");
    auto* hitch = bay->AddComponent<ConnectBodyToTruck>();
    hitch->body = Create("Body");
    car->transform->SetPosition({5, 0, 5});
    // No object here was given a "Connect" child, so parking must give up before it moves the car.
    // The exact comparison below catches even a partial move.
    hitch->ParkOK(car);
    EXPECT_TRUE(Logged().Contains("has no \"Connect\" point"));
    EXPECT_EQ(car->transform->Position(), engine::Vector3(5, 0, 5));
}

TEST_F(UserVehiclesTest, Dashboards_OnlyTruckAndCraneOnesRegisterAndClearUIDestroysThem) {
    // The kind argument only carries a type: callers pass a null pointer that is never
    // dereferenced, and Kind is read from its declared type.
    auto dashboard = [&](const char* name, auto* kind, VehicleType type, bool setType) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        GameObject* object = Create(name);
        // Inactive while it is being set up, so that UIType is already in place when activation
        // runs the creation step that reads it.
        object->SetActive(false);
        auto* ui = object->template AddComponent<Kind>();
        if (setType) ui->UIType = type;
        object->SetActive(true);  // its creation step registers it
        return Ref<GameObject>(object);
    };
    Ref<GameObject> truck = dashboard("TruckDashboard", static_cast<TruckUi*>(nullptr), VehicleType::Truck, true);
    Ref<GameObject> crane = dashboard("CraneDashboard", static_cast<CraneUI*>(nullptr), VehicleType::Crane, true);
    Ref<GameObject> forklift = dashboard("ForkliftDashboard", static_cast<ForkliftUI*>(nullptr), VehicleType::ForkLift, true);
    // With setType false the type passed here is ignored and the plane's dashboard keeps its own
    // default UIType.
    Ref<GameObject> plane = dashboard("PlaneDashboard", static_cast<PlaneUI*>(nullptr), VehicleType::AirCraft, false);
    EXPECT_EQ(Logged().Count("No this type!!"), 2) << "the forklift's and the plane's, once each";
    ASSERT_EQ(UserVehicles::GetSington()->VehicleUIs.size(), 2u);

    UserVehicles::GetSington()->ClearUI();
    // The step gives destruction that is put off to the end of a frame time to happen before the
    // Refs are compared with null.
    Step();
    EXPECT_EQ(truck, nullptr);
    EXPECT_EQ(crane, nullptr);
    EXPECT_NE(forklift, nullptr) << "unregistered dashboards stay with their vehicles";
    EXPECT_NE(plane, nullptr);
    EXPECT_TRUE(UserVehicles::GetSington()->VehicleUIs.empty());
}

}  // namespace
