// The parking steps: ParkCarNode and ParkVehicleNode with their bays, the carrier reaction
// ParkOKEvent, and the failed-parking detector.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "levels/nodes/park_car_node.h"
#include "levels/nodes/park_faildetect.h"
#include "levels/nodes/park_vehicle_node.h"
#include "levels/park/park_ok_event.h"
#include "levels/ui/minimap/mini_map_point.h"
#include "tests/levels/park/test_level.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/party_bus.h"

using namespace park_test;

namespace {

// Runs the parking steps frame by frame in an engine scene and reads the outcome from the bay, the
// mission's target lists and a probe node chained behind the step. A step hands its settings to
// its bay around its first frame, MissionStart switches the bay on, and the bay's success
// completes the step and starts the probe. The tests share one fixture that builds rule, mission
// and bay, so flags must be on a node before it is activated or initialised. Delays are checked
// from both sides: still running shortly before the limit, finished shortly after it.
constexpr double kFrame = 0.02;

class ParkNodesTest : public testing_support::SceneFixture {
protected:
    // The base scene has to exist before the rule, and the rule before the mission read from it. A
    // fatal ASSERT here makes googletest skip the test body, so tests may use bay without checking
    // it.
    void SetUp() override {
        SceneFixture::SetUp();
        rule = MakeRule();
        mission = rule->ingameMission.Get();
        root = Create("Mission");
        auto* prefab = engine::Resources::Load<engine::GameObject>("Level/Parts/ParkArea");
        ASSERT_NE(prefab, nullptr);
        bay = engine::Instantiate(prefab)->GetComponent<ParkArea>();
        ASSERT_NE(bay, nullptr);
    }
    // The node is created switched off so that its bay is set before it wakes. Pass activeNow =
    // false to set further flags first and activate it yourself; next may stay null when the test
    // doesn't need the probe.
    ParkCarNode* CarNode(ChainProbe** next = nullptr, bool activeNow = true) {
        auto* node = NodeBeforeProbe<ParkCarNode>("Park", root, next, false);
        node->parckAre = bay;
        if (activeNow) node->gameObject->SetActive(true);
        return node;
    }

    CarParkGameRule* rule = nullptr;
    InGameMission* mission = nullptr;
    engine::GameObject* root = nullptr;
    // One bay per test. Several nodes made in the same test all point at it, so what one node
    // writes to it is still there for the next.
    ParkArea* bay = nullptr;
};

TEST_F(ParkNodesTest, ParkCarNode_ArmsItsBayListsItsTargetAndCompletesOnSuccess) {
    ChainProbe* next = nullptr;
    auto* node = CarNode(&next);
    // Set after activation but before the first frame, and the bay still receives 1.5, so the step
    // copies the time during that frame.
    node->keepTime = 1.5f;
    Step(1, kFrame);
    EXPECT_FALSE(bay->gameObject->ActiveSelf());
    EXPECT_FLOAT_EQ(bay->completeTime, 1.5f);

    // The marker stands at the bay for 2 s, longer than the 1.5 s needed, so any counting while
    // the bay is off would show up in bay->time.
    MakeMarker("Car", {0, 0, 0});
    StepSeconds(2, kFrame);
    EXPECT_EQ(bay->time, 0);  // an inactive bay does not count

    node->MissionStart();
    EXPECT_TRUE(bay->gameObject->ActiveSelf());
    EXPECT_TRUE(Lists(mission->mainTarget, node->transform));
    EXPECT_FALSE(Lists(mission->othertarget, node->transform));
    // 1.4 s is just short of the 1.5 s limit and the next 0.2 s passes it, so the pair pins the
    // moment of completion to that window.
    StepSeconds(1.4, kFrame);
    EXPECT_TRUE(node->isActive);
    EXPECT_EQ(next->starts, 0);
    StepSeconds(0.2, kFrame);
    EXPECT_FALSE(node->isActive);
    EXPECT_EQ(next->starts, 1);
    EXPECT_FALSE(bay->gameObject->ActiveSelf());
    EXPECT_FALSE(Lists(mission->mainTarget, node->transform));
}

TEST_F(ParkNodesTest, ParkCarNode_TheLastChosenThemeGivesTheBar) {
    struct Case {
        const char* label;
        // Pointers to members let one row switch on several themes at once, which is how the
        // precedence is tested: gas with police gives PoliceInfo, eat with gas gives GasInfo.
        std::vector<bool ParkCarNode::*> flags;
        const char* bar;
    };
    const Case cases[] = {
        {"none keeps the bay's bar", {}, "ParkInfo"},
        {"eat", {&ParkCarNode::eat}, "EatInfo"},
        {"package", {&ParkCarNode::package}, "PackageInfo"},
        {"rest", {&ParkCarNode::rest}, "RestInfo"},
        {"hospital", {&ParkCarNode::hosiptal}, "HospitalInfo"},
        {"gas and police", {&ParkCarNode::gas, &ParkCarNode::police}, "PoliceInfo"},
        {"eat and gas", {&ParkCarNode::eat, &ParkCarNode::gas}, "GasInfo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The rows share the bay, so its bar is put back each time. A theme that had no effect
        // then shows ParkInfo, not the bar left by the row before.
        bay->parkinfo = engine::Resources::Load<engine::GameObject>("LoadBar/ParkInfo");
        auto* node = CarNode(nullptr, false);
        for (auto flag : c.flags) node->*flag = true;
        node->gameObject->SetActive(true);
        // Called directly with no frame in between: the bar is chosen during activation or
        // MissionInit, without waiting for MissionStart.
        node->MissionInit();
        ASSERT_NE(bay->parkinfo, nullptr);
        EXPECT_EQ(bay->parkinfo->Name(), c.bar);
    }
}

TEST_F(ParkNodesTest, ParkCarNode_OptionalStopIsListedAsOtherAndDrawnRedBeforeItStarts) {
    auto* node = CarNode(nullptr, false);
    node->isOther = true;
    node->gameObject->SetActive(true);
    auto* point = bay->GetComponent<MiniMapPoint>();
    ASSERT_NE(point, nullptr);
    // Three frames are 0.06 s and six are 0.12 s, so the red colour arrives with a delay between
    // the two, while MissionStart has not been called yet.
    Step(3, kFrame);
    EXPECT_NE(point->uiColor, engine::Color(1, 0, 0, 1));
    Step(3, kFrame);
    EXPECT_EQ(point->uiColor, engine::Color(1, 0, 0, 1));
    node->MissionStart();
    EXPECT_TRUE(Lists(mission->othertarget, node->transform));
    EXPECT_FALSE(Lists(mission->mainTarget, node->transform));
    node->MissionComplete();
    EXPECT_FALSE(Lists(mission->othertarget, node->transform));
}

TEST_F(ParkNodesTest, ParkCarNode_WithoutABayLogsAndLetsTheChainGoOn) {
    ChainProbe* next = nullptr;
    auto* node = NodeBeforeProbe<ParkCarNode>("Broken", root, &next);
    Step(1, kFrame);
    // No frame runs between this call and the check, so a step without a bay has to complete
    // inside MissionStart itself.
    node->MissionStart();
    EXPECT_EQ(next->starts, 1);
    EXPECT_TRUE(Logged().Contains("no parking bay (parckAre) is set"));
}

TEST_F(ParkNodesTest, ParkCarNode_SettingsTravelAsExtraDataInTheirOrder) {
    auto* node = CarNode();
    node->police = true;
    node->keepTime = 3;
    node->GetExData();
    std::vector<std::string> names;
    // The first eight entries precede this step's own settings and are skipped. An entry added to
    // or removed from them shifts the names collected here.
    for (size_t i = 8; i < node->dataList.size(); ++i) names.push_back(node->dataList[i].Name);
    EXPECT_EQ(names, (std::vector<std::string>{"parkInfoBar", "eat", "package", "gas", "rest", "police", "hosiptal",
                                                "keepTime", "isOther"}));
    auto* copy = CarNode();
    copy->SetExData(node->dataList);
    EXPECT_TRUE(copy->police);
    EXPECT_FLOAT_EQ(copy->keepTime, 3);
}

class ParkVehicleNodeTest : public ParkNodesTest {
protected:
    // The node is returned switched off, with its bay and that bay's ParkOKEvent already linked.
    // The caller sets the flags and activates it.
    ParkVehicleNode* VehicleNode(ChainProbe** next = nullptr) {
        auto* node = NodeBeforeProbe<ParkVehicleNode>("ParkOnCarrier", root, next, false);
        node->parckAre = bay;
        node->parkOKEvent = bay->GetComponent<ParkOKEvent>();
        return node;
    }
};

TEST_F(ParkVehicleNodeTest, ParkVehicleNode_OnTruckMovesTheBayIntoItsCellAndFreezesTheParkedVehicleThere) {
    // Seen from the origin this body is about 141 away and the next one 20, so the choice can't
    // depend on creation order: the farther one is made first.
    MakeCarrier("TruckBody", {100, 0, 100}, 3);  // a farther body is not chosen
    ContainInfo* body = MakeCarrier("TruckBody", {20, 0, 0}, 3);
    ChainProbe* next = nullptr;
    auto* node = VehicleNode(&next);
    node->isOnTruck = true;
    // Used directly as an index into cellPosition, counting from 0, so 2 means the third cell.
    node->position = 2;
    node->keepTime = 0.5f;
    node->gameObject->SetActive(true);
    Step(1, kFrame);
    EXPECT_TRUE(node->parkOKEvent->isOnTruck);
    EXPECT_FLOAT_EQ(bay->completeTime, 0.5f);
    StepSeconds(0.12, kFrame);
    engine::Transform* cell = body->cellPosition[2].Get();
    ASSERT_EQ(bay->transform->Parent(), cell);
    EXPECT_LT((bay->transform->Position() - cell->Position()).Magnitude(), 1e-4f);

    auto driven = MakeVehicle("Forklift", {0, 0, -30});
    // The current vehicle stands at z = -30, away from the bay. MissionStart records it as
    // ParkedCar, yet the vehicle frozen below is the one whose marker stands in the cell.
    UserVehicles::GetSington()->nowUserCar = driven.root;
    node->MissionStart();
    EXPECT_EQ(node->ParkedCar.Get(), driven.root);
    EXPECT_TRUE(Lists(mission->mainTarget, node->transform));

    auto parked = MakeVehicle("SmallCar", cell->Position());
    // One frame more than the 0.5 s keep time. The bay's reaction has already frozen the vehicle
    // at this point, ahead of the step's own completion.
    StepSeconds(0.52, kFrame);
    ASSERT_TRUE(bay->succeed);
    EXPECT_EQ(parked.root->transform->Parent(), cell);
    EXPECT_TRUE(parked.body->IsKinematic());
    ASSERT_EQ(body->InBodyCar.size(), 1u);
    EXPECT_EQ(body->InBodyCar[0].Get(), parked.ctrl);
    EXPECT_TRUE(node->isActive);  // completes a tenth of a second later
    StepSeconds(0.12, kFrame);
    EXPECT_FALSE(node->isActive);
    EXPECT_EQ(next->starts, 1);
    EXPECT_FALSE(bay->gameObject->ActiveSelf());
    EXPECT_FALSE(Lists(mission->mainTarget, node->transform));
}

TEST_F(ParkVehicleNodeTest, ParkVehicleNode_ForcedParkCompletesATenthAfterTheMarkerStands) {
    auto* node = VehicleNode();
    node->forceParkOK = true;
    node->gameObject->SetActive(true);
    Step(1, kFrame);
    EXPECT_TRUE(bay->forceParkOK);
    node->MissionStart();
    auto car = MakeVehicle("SmallCar", {0, 0, 0});
    // The car still rolls at 0.8 when the bay accepts it after a single frame.
    car.body->SetVelocity({0, 0, 0.8f});
    Step(1, kFrame);
    EXPECT_TRUE(bay->succeed);
    StepSeconds(0.06, kFrame);
    EXPECT_TRUE(node->isActive);
    StepSeconds(0.06, kFrame);
    EXPECT_FALSE(node->isActive);
}

TEST_F(ParkVehicleNodeTest, ParkVehicleNode_WithoutACarrierLogsAndLeavesTheBayInPlace) {
    auto* node = VehicleNode();
    node->isOnTruck = true;
    node->position = 5;
    node->gameObject->SetActive(true);
    StepSeconds(0.2, kFrame);
    EXPECT_EQ(bay->transform->Parent(), nullptr);
    EXPECT_TRUE(Logged().Contains("no truck body with a cell 5"));
}

// Calls ParkOK directly, with no step and no waiting, to check what the event does with the
// vehicle that owns the marker.
TEST_F(ParkVehicleNodeTest, ParkOKEvent_PlaneCarriesTheCarAndItsHitchedBodyAndGroundReleases) {
    ContainInfo* plane = MakeCarrier("Plane", {0, 0, 0}, 0);
    bay->transform->SetParent(plane->transform);
    auto* event = bay->GetComponent<ParkOKEvent>();
    event->isOnPlane = true;
    auto car = MakeVehicle("PartyBus", {0, 0, 0});
    auto trailer = MakeVehicle("Trailer", {0, 0, -8});
    // The car is off while PartyBus is added, so the hitched body is already set when the
    // component comes to life.
    car.root->SetActive(false);
    car.root->AddComponent<PartyBus>()->nowConnetBody = trailer.root;
    car.root->SetActive(true);

    event->ParkOK(car.cube);
    EXPECT_EQ(car.root->transform->Parent(), plane->transform);
    EXPECT_EQ(trailer.root->transform->Parent(), plane->transform);
    EXPECT_TRUE(trailer.body->IsKinematic());
    // Two vehicles now ride on the plane but there is one entry: the hitched body travels with its
    // car and is not listed separately.
    ASSERT_EQ(plane->InBodyCar.size(), 1u);

    event->isOnPlane = false;
    event->isOnGround = true;
    event->ParkOK(car.cube);
    EXPECT_EQ(car.root->transform->Parent(), nullptr);
    EXPECT_FALSE(car.body->IsKinematic());

    // A marker of no vehicle is told and ignored.
    event->ParkOK(Create("ParkCube"));
    EXPECT_TRUE(Logged().Contains("belongs to no vehicle"));
}

TEST_F(ParkNodesTest, ParkFaildetect_ReportsOnceAtItsLimitAndNeverWithItsDefaults) {
    auto* watcher = Create("FailDetect")->AddComponent<ParkFaildetect>();
    StepSeconds(1, kFrame);
    EXPECT_TRUE(watcher->gameObject->ActiveSelf());
    // The watcher's reaction is visible as its object switching itself off. With maxTime
    // untouched, a count of 1 is enough.
    mission->parkFailTimes = 1;
    Step(1, kFrame);
    EXPECT_FALSE(watcher->gameObject->ActiveSelf());

    auto* eager = Create("EagerDetect");
    eager->SetActive(false);
    // A limit of 0 is met by a count of 0, so reaching the limit suffices and exceeding it is not
    // required. It is set while the object is off, before the first check can run.
    eager->AddComponent<ParkFaildetect>()->maxTime = 0;
    mission->parkFailTimes = 0;
    eager->SetActive(true);
    Step(1, kFrame);
    EXPECT_FALSE(eager->ActiveSelf());

    watcher->GetExData();
    ASSERT_EQ(watcher->dataList.size(), 2u);
    EXPECT_EQ(watcher->dataList[0].Name, "missionId");
    EXPECT_EQ(watcher->dataList[1].Name, "maxTime");
}

}  // namespace
