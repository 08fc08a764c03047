// A shipped bus level (career level 13) driven as the player drives it: when the bus rolls into
// the zone in front of the boarding stop, between one and all but one of the waiting passengers
// wave, always from the front of the queue; standing there waves nobody again, and only after the
// bus has left the zone does the next arrival bring waves again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "levels/bus/get_on_bus_node.h"
#include "levels/bus/hand_up.h"
#include "tests/levels/content/career_level_fixture.h"

namespace {

constexpr int kBusLevel = 13;

class BusLevelTest : public career_levels::CareerLevelFixture {
protected:
    // The running boarding stop, or none.
    GetOnBusNode* Boarding() {
        engine::Transform* mission = Mission();
        if (!mission) return nullptr;
        for (engine::Transform* step : mission->Children())
            if (auto* stop = step->gameObject->GetComponent<GetOnBusNode>(); stop && stop->isActive) return stop;
        return nullptr;
    }
    // Who waved on the way, by place in the queue.
    struct Waves {
        std::vector<bool> waved;
        void Look(const GetOnBusNode* stop) {
            waved.resize(stop->getInList.size());
            for (size_t i = 0; i < waved.size(); ++i)
                waved[i] = waved[i] || stop->getInList[i]->animator->CurrentStateName() == "HandUp";
        }
        // How many waved from the front of the queue; -1 when one waved behind one who did not.
        int FromTheFront() const {
            int count = 0;
            bool gap = false;
            for (bool waves : waved) {
                if (waves && gap) return -1;
                gap = gap || !waves;
                count += waves;
            }
            return count;
        }
    };
    // Drives to `z` noting who waves on the way.
    int DriveWatching(float z, const GetOnBusNode* stop) {
        Waves waves;
        EXPECT_TRUE(DriveStraightTo(z, 12, [&] { waves.Look(stop); })) << "bus at " << PlayerTruck()->transform->Position().z;
        waves.Look(stop);
        return waves.FromTheFront();
    }
};

TEST_F(BusLevelTest, ArrivingBus_MakesTheFrontOfTheQueueWaveOncePerArrival) {
    StartLevel(kBusLevel);
    GetOnBusNode* stop = nullptr;
    ASSERT_TRUE(StepUntil([&] { return PlayerTruck() && (stop = Boarding()) != nullptr; }, 3)) << LogText();
    auto* wave = stop->gameObject->GetComponentInChildren<HandUP>();
    ASSERT_NE(wave, nullptr);
    const int waiting = static_cast<int>(stop->getInList.size());
    ASSERT_EQ(waiting, 3);
    // Up to the zone in front of the stop (it ends short of the bay).
    const float zone = wave->transform->Position().z;
    const engine::Vector3 start = PlayerTruck()->transform->Position();
    const int first = DriveWatching(zone, stop);
    EXPECT_TRUE(stop->isActive) << "not parked in the bay";
    EXPECT_GE(first, 1) << "waving starts at the front of the queue";
    EXPECT_LE(first, waiting - 1);
    EXPECT_EQ(first, wave->aa);
    EXPECT_FALSE(wave->HandUpFlag);

    // Standing in the zone brings no more waves.
    for (auto& person : stop->getInList) person->PlayStand();
    Waves standing;
    for (int i = 0; i < 50; ++i) {
        Step(1, 0.02);
        standing.Look(stop);
    }
    EXPECT_EQ(standing.FromTheFront(), 0);

    // Back out of the zone (put back at the start), then in again: they wave again.
    auto* spot = Create("Start");
    spot->transform->SetPosition(start);
    PlayerTruck()->GetComponent<VehicleMachineCtrl>()->SetPosition(spot->transform);
    StepSeconds(0.5, 0.02);
    EXPECT_TRUE(wave->HandUpFlag) << "re-armed once the bus has left";
    for (auto& person : stop->getInList) person->PlayStand();
    const int second = DriveWatching(zone, stop);
    EXPECT_GE(second, 1);
    EXPECT_LE(second, waiting - 1);
    EXPECT_EQ(second, wave->aa);
}

}  // namespace
