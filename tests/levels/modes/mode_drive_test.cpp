// The ring runs and the truck mode played through their controls: the recorded input scripts
// (mode_drives/SmallCar.input, Plane.input and Truck.input, written by the record_mode_drives tool)
// drive the small car round the city's outer loop and fly the plane along its sky road, each
// passing at least ten rings before the clock runs out, and haul the truck mode's trailer to the
// depot, which wins and shows what it paid. The same runs without input fail. On the way no
// traffic car stands in the player's lanes, and the minimap follows the vehicle over the level's
// blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input_script.h"
#include "engine/math/random.h"
#include "engine/spline/spline_path.h"
#include "engine/ui/text.h"
#include "framework/data/main.h"
#include "levels/ui/minimap/mini_map.h"
#include "levels/ui/minimap/mini_map_point.h"
#include "levels/world/easy_traffic_system.h"
#include "tests/levels/modes/ring_mode_fixture.h"
#include "vehicles/traffic/npc_car.h"

namespace {

// The seed the recorder drives under (app/mode_drives/record_mode_drives.cpp).
constexpr std::uint32_t kSeed = 2027;

struct RunCase {
    int mode;
    const char* script;
    const char* display;  // the mode's HUD root
};

class RingRunFixture : public RingModeFixture {
protected:
    void StartSeeded(int mode) {
        engine::Random::InitState(kSeed);
        StartMode(mode);
    }
    static std::string ScriptText(const std::string& name) {
        std::ifstream in(testing_support::SourceDir() + "/tests/levels/modes/mode_drives/" + name + ".input");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Plays the script from now on; its times count from the level's opening.
    void Play(engine::InputScript& player, const std::string& name) {
        auto actions = engine::InputScript::Parse(ScriptText(name), name);
        const double opened = engine::Time::realtimeSinceStartup;
        for (auto& action : actions) action.seconds += opened;
        player.Play(std::move(actions));
    }
    int Rings() const { return Rule()->ingameMission->completeMissionNumber; }
    // Steps until the run fails, at most `seconds`; `each` is called after every frame.
    template <typename Each>
    void RunToTheEnd(double seconds, Each each) {
        for (double t = 0; t < seconds && !Rule()->isFail; t += kStep) {
            Run(kStep);
            each();
        }
    }
    // The player's lanes of the city: the outer loop the rings follow.
    std::vector<std::pair<engine::Vector3, engine::Vector3>> PlayerLanes() const {
        std::vector<std::pair<engine::Vector3, engine::Vector3>> lanes;
        for (const auto& road : Rule()->trafficSystem->roads) {
            if (road->gameObject->Name()[0] != 'A') continue;
            const auto& points = road->ControlPoints();
            lanes.emplace_back(points.front()->Position(), points.back()->Position());
        }
        return lanes;
    }
    static float DistanceToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
        engine::Vector3 ab = b - a, ap = p - a;
        ab.y = ap.y = 0;
        float t = std::clamp(engine::Vector3::Dot(ap, ab) / engine::Vector3::Dot(ab, ab), 0.0f, 1.0f);
        engine::Vector3 d = ap - ab * t;
        return d.Magnitude();
    }
};

class RingRunTest : public RingRunFixture, public testing::WithParamInterface<RunCase> {};

TEST_P(RingRunTest, TheRecordedRunPassesTenRingsBeforeTheClockRunsOut) {
    const RunCase& run = GetParam();
    StartSeeded(run.mode);
    ASSERT_FALSE(ScriptText(run.script).empty()) << "no recorded run";
    engine::InputScript player;
    Play(player, run.script);
    int rings = 0;
    RunToTheEnd(400, [&] { rings = Rings(); });
    EXPECT_TRUE(Rule()->isFail) << "the run ends on its clock";
    EXPECT_EQ(Rule()->failState, CarParkGameRule::FailState::TimeOut);
    EXPECT_GE(rings, 10) << LogText();
    Run(2);
    EXPECT_TRUE(Find(std::string(run.display) + "/HUD/FailPanel")->ActiveSelf());
    EXPECT_EQ(Find(std::string(run.display) + "/HUD/FailPanel/Body/RingsOver")->GetComponent<engine::Text>()->GetText(),
              std::to_string(rings));
}

TEST_P(RingRunTest, WithoutInputTheFirstRingsClockRunsOut) {
    StartSeeded(GetParam().mode);
    RunToTheEnd(80, [] {});
    EXPECT_TRUE(Rule()->isFail);
    EXPECT_EQ(Rule()->failState, CarParkGameRule::FailState::TimeOut);
    EXPECT_EQ(Rings(), 0);
}

TEST_P(RingRunTest, TheMinimapFollowsTheVehicleOverTheLevelsBlocks) {
    const RunCase& run = GetParam();
    StartSeeded(run.mode);
    ASSERT_NE(MiniMap::single, nullptr);
    EXPECT_GT(MiniMap::single->kuais.size(), 20u) << "roads, yards and buildings on the map";
    engine::InputScript player;
    Play(player, run.script);
    Run(25);
    // The vehicle's icon is the player's: the map moves under it, so it stays in the map's middle
    // however far the vehicle has gone.
    MiniMapPoint* icon = Player()->GetComponent<MiniMapPoint>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->type, MiniMapPoint::MiniPointType::Player);
    ASSERT_NE(icon->inMiniMapUI, nullptr);
    engine::Vector3 middle = MiniMap::single->center->Position();
    EXPECT_LT(engine::Vector3::Distance(icon->inMiniMapUI->transform->Position(), middle), 1.0f);
    engine::Vector3 moved = Player()->transform->Position();
    EXPECT_GT(std::abs(moved.x) + std::abs(moved.z), 150) << "far from the world's origin";
}

INSTANTIATE_TEST_SUITE_P(Modes, RingRunTest,
                         testing::Values(RunCase{2, "SmallCar", "Mode2_SmallCar"}, RunCase{5, "Plane", "Mode5_Plane"}),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.script); });

using TrafficTest = RingRunFixture;

TEST_F(TrafficTest, SmallCar_NoTrafficCarEverStandsInThePlayersLanes) {
    StartSeeded(2);
    engine::InputScript player;
    Play(player, "SmallCar");
    auto lanes = PlayerLanes();
    ASSERT_EQ(lanes.size(), 4u);
    int seen = 0;
    float closest = std::numeric_limits<float>::max();
    RunToTheEnd(60, [&] {
        for (NpcCar* car : engine::FindObjectsOfType<NpcCar>()) {
            ++seen;
            for (auto& [a, b] : lanes) closest = std::min(closest, DistanceToSegment(car->transform->Position(), a, b));
        }
    });
    EXPECT_GT(seen, 0) << "traffic drives the city";
    EXPECT_GT(closest, 2.5f) << "a traffic car in the player's lane";
}

using TruckDriveTest = RingRunFixture;

TEST_F(TruckDriveTest, TheRecordedHaulWinsAndTheWinPanelShowsTheStarsAndTheCoinsPaid) {
    StartSeeded(3);
    const int before = Main::Sington()->GetUserData()->GetMoney();
    engine::InputScript player;
    Play(player, "Truck");
    for (double t = 0; t < 120 && !Rule()->isCompleted && !Rule()->isFail; t += kStep) Run(kStep);
    ASSERT_TRUE(Rule()->isCompleted) << LogText();
    Run(5);
    EXPECT_TRUE(Find("Mode3_Truck/HUD/WinPanel")->ActiveSelf());
    const int paid = Main::Sington()->GetUserData()->GetMoney() - before;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Find("Mode3_Truck/HUD/WinPanel/Body/Money")->GetComponent<engine::Text>()->GetText(),
              "+" + std::to_string(paid) + " COINS");
    int lit = 0;
    for (int k = 1; k <= 3; ++k)
        if (Find("Mode3_Truck/HUD/WinPanel/Body/Star" + std::to_string(k))->transform->LocalScale().x > 0.9f) ++lit;
    auto level = Main::Sington()->GetNowModeLevelData("Truck_Level1");
    EXPECT_EQ(lit, level->GetNowStars()) << "the stars earned light up";
    EXPECT_GE(lit, 1);
    EXPECT_NE(Find("Mode3_Truck/HUD/WinPanel/Body/GarageButton"), nullptr) << "a next step: spend it in the garage";
    EXPECT_NE(LogText().find("the level Truck_Level1 ended: won with"), std::string::npos);
}

TEST_F(TruckDriveTest, WithoutInputTheTruckModesClockRunsOut) {
    StartSeeded(3);
    const float allowance = Rule()->time;
    for (double t = 0; t < allowance + 5 && !Rule()->isFail; t += kStep) Run(kStep);
    EXPECT_TRUE(Rule()->isFail);
    Run(2);  // the fail panel opens a second after the time-out
    EXPECT_FALSE(Rule()->isCompleted);
    EXPECT_NE(LogText().find("the level Truck_Level1 ended: failed: time out"), std::string::npos);
}

}  // namespace
