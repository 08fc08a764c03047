// Every career level is won by driving: its recorded input script (career_drives/LevelN.input,
// written by the record_career_drives tool) is played through the engine's input script into the
// driving axes from the moment the level opens, and the level ends won in its time, with a star
// for finishing. The same level with the truck driven into a hazard instead fails: into a wall or
// a parked car where the level has them (its crash volume shows "CRASHED!"), else out of the yard.
// The landing level's script also flies its plane down the airstrip into the landing zone, which a
// plane rolled down the strip on its wheels passes under.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "levels/plane/park_plane.h"
#include "levels/world/dead_zone.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/aircraft/plane_machine_ctrl.h"
#include "tests/levels/content/career_level_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr double kFrame = 0.02;

class CareerDriveTest : public career_levels::CareerLevelFixture {
protected:
    static std::string ScriptText(int n) {
        std::ifstream in(testing_support::SourceDir() + "/tests/levels/content/career_drives/Level" +
                         std::to_string(n) + ".input");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Plays the level's script from now on; the script's times count from the level's opening.
    void PlayScript(engine::InputScript& player, int n) {
        auto actions = engine::InputScript::Parse(ScriptText(n), "Level" + std::to_string(n));
        const double opened = engine::Time::realtimeSinceStartup;
        for (auto& action : actions) action.seconds += opened;
        player.Play(std::move(actions));
    }
    // The landing level (39) opened with its recorded drive playing: its landing spot, or none
    // when the level or the spot is missing.
    ParkPlane* StartLanding(engine::InputScript& player) {
        constexpr int kLevel = 39;
        StartLevel(kLevel);
        ParkPlane* spot = engine::FindObjectOfType<ParkPlane>(true);
        if (!Rule() || !spot || !spot->fixedPosition) return nullptr;
        PlayScript(player, kLevel);
        return spot;
    }
    // Steps until the run is won or has failed, at most `seconds`.
    void RunFor(double seconds) {
        CarParkGameRule* rule = Rule();
        for (double t = 0; t < seconds && rule && !rule->isCompleted && !rule->isFail && !Crashed(); t += kFrame)
            Step(1, kFrame);
    }
    static bool Crashed() {
        GameObject* info = Find("LevelHUD/InfoText");
        auto* text = info ? info->GetComponent<engine::Text>() : nullptr;
        return text && text->GetText() == "CRASHED!";
    }
    // The crash volume nearest the truck, or none when the level has no walls or parked cars.
    DeadZone* NearestHazard() {
        DeadZone* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        Vector3 at = PlayerTruck()->transform->Position();
        for (auto* zone : engine::FindObjectsOfType<DeadZone>()) {
            float d = (zone->transform->Position() - at).Magnitude();
            if (d < best) best = d, nearest = zone;
        }
        return nearest;
    }
    // Full throttle with the wheel turned toward the point until the run fails.
    void DriveInto(Vector3 point, double seconds) {
        CarParkGameRule* rule = Rule();
        for (double t = 0; t < seconds && !rule->isCompleted && !rule->isFail && !Crashed(); t += kFrame) {
            engine::Transform* truck = PlayerTruck()->transform;
            Vector3 to = point - truck->Position();
            float error = std::atan2(to.x, to.z) - std::atan2(truck->Forward().x, truck->Forward().z);
            while (error > 3.14159f) error -= 6.28318f;
            while (error < -3.14159f) error += 6.28318f;
            Drive(1, std::clamp(error * 3, -1.0f, 1.0f));
            Step(1, kFrame);
        }
        Drive(0);
    }
};

// One case a level, so the forty drives run side by side.
class CareerLevelDriveTest : public CareerDriveTest, public ::testing::WithParamInterface<int> {};

TEST_P(CareerLevelDriveTest, RecordedDriveWinsAndTheTruckDrivenIntoAHazardFails) {
    const int n = GetParam();
    ASSERT_FALSE(ScriptText(n).empty()) << "no recorded drive";
    {
        StartLevel(n);
        CarParkGameRule* rule = Rule();
        ASSERT_NE(rule, nullptr);
        engine::InputScript player;
        PlayScript(player, n);
        RunFor(rule->time + 5);
        Drive(0);
        EXPECT_TRUE(rule->isCompleted) << "the recorded drive does not win\n" << LogText();
        EXPECT_FALSE(rule->isFail || Crashed());
        EXPECT_GT(rule->time, 0) << "won within the level's time";
    }
    StartLevel(n);
    CarParkGameRule* rule = Rule();
    StepSeconds(1.0, kFrame);  // the truck is placed
    ASSERT_NE(PlayerTruck(), nullptr);
    if (DeadZone* hazard = NearestHazard()) {
        DriveInto(hazard->transform->Position(), 40);
        StepSeconds(3.5, kFrame);
        EXPECT_TRUE(Crashed()) << "driven into " << hazard->transform->Parent()->gameObject->Name();
    } else {
        Drive(-1);  // out of the yard behind the spawn
        RunFor(40);
        Drive(0);
        EXPECT_TRUE(rule->isFail || Crashed());
    }
    EXPECT_FALSE(rule->isCompleted);
    EXPECT_EQ(rule->failState, CarParkGameRule::FailState::Crashed);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CareerLevelDriveTest,
                         ::testing::Range(1, career_levels::kCareerLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST_F(CareerDriveTest, AtLeastAThirdOfTheLevelsHaveHazards) {
    int hazardLevels = 0;
    for (int n = 1; n <= career_levels::kCareerLevelCount; ++n) {
        StartLevel(n);
        StepSeconds(1.0, kFrame);
        if (NearestHazard()) ++hazardLevels;
    }
    EXPECT_GE(hazardLevels * 3, career_levels::kCareerLevelCount);
}

TEST_F(CareerDriveTest, Level1_ConesAreKnockedAsideNotDrivenThrough) {
    // Level 1's cones line the road 5.5 m right of the truck; steering into them at speed moves
    // them out of the way (a ghost cone would stay where it stood).
    StartLevel(1);
    StepSeconds(1.0, kFrame);
    std::vector<std::pair<GameObject*, Vector3>> cones;
    for (auto* body : engine::FindObjectsOfType<engine::Rigidbody>())
        if (body->gameObject->Name() == "Cone" && body->transform->Position().x > 0)
            cones.emplace_back(body->gameObject, body->transform->Position());
    ASSERT_GE(cones.size(), 3u);
    DriveInto(Vector3(7, 0, 30), 6);
    float moved = 0;
    for (auto& [cone, start] : cones) moved = std::max(moved, (cone->transform->Position() - start).Magnitude());
    EXPECT_GT(moved, 1.0f) << "no cone was pushed";
    EXPECT_FALSE(Crashed()) << "a cone is no crash";
}

TEST_F(CareerDriveTest, Level10_AParkedCarHitByTheTruckIsShovedAndTheRunFails) {
    // The truck does not stop dead against a car: the car gives way, and the hit counts as a crash.
    StartLevel(10);
    StepSeconds(1.0, kFrame);
    GameObject* car = nullptr;
    for (auto* body : engine::FindObjectsOfType<engine::Rigidbody>())
        if (body->gameObject->Name() == "ParkedCar" &&
            (!car || body->transform->Position().z < car->transform->Position().z))
            car = body->gameObject;
    ASSERT_NE(car, nullptr);
    Vector3 start = car->transform->Position();
    Vector3 aim = start;
    for (double t = 0; t < 30 && (car->transform->Position() - start).Magnitude() < 0.5f; t += 0.5) DriveInto(aim, 0.5);
    StepSeconds(1.0, kFrame);
    EXPECT_GT((car->transform->Position() - start).Magnitude(), 0.5f) << "the car stood like a wall";
    StepSeconds(2.5, kFrame);
    EXPECT_TRUE(Crashed());
}

TEST_F(CareerDriveTest, AWallHitAtSpeedThrowsTheTruckBackInsteadOfStoppingItDead) {
    // The first level with a wall straight across the truck's way: full throttle into it head on.
    // Concrete gives a little, so the truck comes back off it with part of its speed, and the run
    // fails.
    for (int n = 1; n <= career_levels::kCareerLevelCount; ++n) {
        StartLevel(n);
        StepSeconds(1.0, kFrame);
        engine::Transform* truck = PlayerTruck()->transform;
        Vector3 start = truck->Position();
        engine::Transform* wall = nullptr;
        for (auto* zone : engine::FindObjectsOfType<DeadZone>()) {
            engine::Transform* t = zone->transform->Parent();
            Vector3 at = t->Position(), size = t->LocalScale();
            if (t->gameObject->Name() == "Wall" && size.x > size.z && at.z > start.z + 30 &&
                std::abs(at.x - start.x) < size.x / 2 - 2 && (!wall || at.z < wall->Position().z))
                wall = t;
        }
        if (!wall) continue;
        SCOPED_TRACE("Level" + std::to_string(n));
        auto* body = PlayerTruck()->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        float impact = 0;
        CarParkGameRule* rule = Rule();
        for (double t = 0; t < 40 && !Crashed() && !rule->isFail; t += kFrame) {
            DriveInto(Vector3(start.x, 0, wall->Position().z), kFrame);
            impact = std::max(impact, body->Velocity().z);
        }
        ASSERT_TRUE(Crashed());
        ASSERT_GT(impact, 6.0f) << "too slow to tell a bounce";
        float rebound = 0;
        for (double t = 0; t < 2; t += kFrame) {
            Step(1, kFrame);
            rebound = std::max(rebound, -body->Velocity().z);
        }
        EXPECT_GT(rebound, 0.1f * impact) << "hit at " << impact << " m/s";
        EXPECT_LT(rebound, 0.5f * impact) << "hit at " << impact << " m/s";
        StepSeconds(2.5, kFrame);
        EXPECT_EQ(rule->failState, CarParkGameRule::FailState::Crashed);
        return;
    }
    FAIL() << "no level has a wall across the truck's way";
}

TEST_F(CareerDriveTest, LandingLevel_TheRecordedFlightTakesOffAndLandsThePlaneOnItsStand) {
    // Level 39: the truck parks by the plane, the plane is handed over and flown off the strip
    // through the flight axes, comes down into the landing zone and is glided onto its stand,
    // where it rests until the bay there completes the level.
    engine::InputScript player;
    ParkPlane* spot = StartLanding(player);
    ASSERT_NE(spot, nullptr);
    CarParkGameRule* rule = Rule();
    EXPECT_FALSE(spot->gameObject->ActiveInHierarchy()) << "the landing zone waits for the plane";
    float highest = 0;
    GameObject* plane = nullptr;
    for (double t = 0; t < rule->time + 5 && !rule->isCompleted && !rule->isFail; t += kFrame) {
        Step(1, kFrame);
        GameObject* vehicle = PlayerTruck();
        if (vehicle && vehicle->Name() == "Plane") plane = vehicle;
        if (plane && !spot->target) highest = std::max(highest, plane->transform->Position().y);
    }
    ASSERT_NE(plane, nullptr) << "the plane was never handed over";
    EXPECT_TRUE(rule->isCompleted) << LogText();
    EXPECT_FALSE(rule->isFail);
    EXPECT_EQ(spot->target.Get(), plane->GetComponent<PlaneMachineCtrl>()) << "it came down into the zone";
    EXPECT_GT(highest, 3.0f) << "it flew there, not taxied";
    EXPECT_LT(Vector3::Distance(plane->transform->Position(), spot->fixedPosition->Position()), 0.05f)
        << "at rest on its stand";
    EXPECT_FALSE(plane->GetComponent<AirCraftController>()->canControl);
}

TEST_F(CareerDriveTest, LandingLevel_APlaneRolledDownTheStripOnItsWheelsPassesUnderTheZoneAndDoesNotLand) {
    // The recorded drive up to the hand-over of the plane, then the throttle lever full forward
    // with the stick left alone: the plane races down the strip on its wheels through the zone's
    // area and beyond without ever flying.
    engine::InputScript player;
    ParkPlane* spot = StartLanding(player);
    ASSERT_NE(spot, nullptr);
    CarParkGameRule* rule = Rule();
    auto* zone = spot->GetComponent<engine::BoxCollider>();
    ASSERT_NE(zone, nullptr);
    const float zoneFarEnd = spot->transform->Position().z + zone->size.z / 2;
    GameObject* plane = nullptr;
    for (double t = 0; t < rule->time && !plane && !rule->isFail; t += kFrame) {
        Step(1, kFrame);
        GameObject* vehicle = PlayerTruck();
        if (vehicle && vehicle->Name() == "Plane") plane = vehicle;
    }
    ASSERT_NE(plane, nullptr) << "the plane was never handed over";
    player.Play({});
    for (const char* axis : {"Vertical_Pitch", "Horizontal_Roll"}) engine::Input::SetAxisOverride(axis, 0);
    engine::Input::SetAxisOverride("Vertical_Speed", 1);
    float highest = 0, fastest = 0;
    for (double t = 0; t < 30 && !spot->target && !rule->isCompleted && !rule->isFail; t += kFrame) {
        Step(1, kFrame);
        highest = std::max(highest, plane->transform->Position().y);
        fastest = std::max(fastest, plane->GetComponent<engine::Rigidbody>()->Velocity().Magnitude());
        if (plane->transform->Position().z > zoneFarEnd) break;
    }
    for (const char* axis : {"Vertical_Speed", "Vertical_Pitch", "Horizontal_Roll"}) engine::Input::ClearAxisOverride(axis);
    EXPECT_LT(highest, 1.0f) << "it left the ground";
    EXPECT_GT(fastest, 40.0f) << "a fast run";
    EXPECT_EQ(spot->target.Get(), nullptr) << "the zone took a plane that never flew";
    EXPECT_GT(plane->transform->Position().z, zoneFarEnd) << "it rolled through the zone's whole length";
    EXPECT_FALSE(rule->isCompleted);
    StepSeconds(1.0, kFrame);
    EXPECT_FALSE(rule->isCompleted);
}

TEST_F(CareerDriveTest, BusLevels_AreDrivenInTheBusWhoseDoorsOpenWhilePassengersBoardAndAlight) {
    for (int n : {13, 24, 30, 40}) {
        SCOPED_TRACE("Level" + std::to_string(n));
        StartLevel(n);
        StepSeconds(1.0, kFrame);  // the vehicle is placed
        ASSERT_NE(PlayerTruck(), nullptr);
        EXPECT_EQ(PlayerTruck()->Name().rfind("Bus", 0), 0u) << PlayerTruck()->Name();
    }
    // Level 13 driven: the front door slides open while passengers board, the middle one while
    // they alight, and both are shut again when the level is won.
    constexpr int kLevel = 13;
    StartLevel(kLevel);
    CarParkGameRule* rule = Rule();
    engine::InputScript player;
    PlayScript(player, kLevel);
    for (int i = 0; i < 50 && !PlayerTruck(); ++i) Step(1, kFrame);
    GameObject* bus = PlayerTruck();
    ASSERT_NE(bus, nullptr);
    engine::Transform* front = bus->transform->Find("Visual/FrontDoor");
    engine::Transform* middle = bus->transform->Find("Visual/MiddleDoor");
    ASSERT_NE(front, nullptr);
    ASSERT_NE(middle, nullptr);
    const Vector3 frontShut = front->LocalPosition(), middleShut = middle->LocalPosition();
    float frontOpen = 0, middleOpen = 0;
    for (double t = 0; t < rule->time + 5 && !rule->isCompleted && !rule->isFail; t += kFrame) {
        Step(1, kFrame);
        frontOpen = std::max(frontOpen, Vector3::Distance(front->LocalPosition(), frontShut));
        middleOpen = std::max(middleOpen, Vector3::Distance(middle->LocalPosition(), middleShut));
    }
    EXPECT_TRUE(rule->isCompleted) << LogText();
    EXPECT_GT(frontOpen, 0.9f) << "the front door opened for boarding";
    EXPECT_GT(middleOpen, 0.9f) << "the middle door opened for alighting";
    StepSeconds(1.0, kFrame);
    EXPECT_LT(Vector3::Distance(front->LocalPosition(), frontShut), 0.05f);
    EXPECT_LT(Vector3::Distance(middle->LocalPosition(), middleShut), 0.05f);
}

}  // namespace
