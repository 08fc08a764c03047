// The plane mode in the level scene, flown through its axes: the clock starts at the first ring's
// allowance, each checkpoint passed gives the next (60, 54.55, 50 for rings 600 apart at a base
// speed of 10 growing by 1 a ring), small rings raise only their own count, and the time-out
// shows both counts on the fail panel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "levels/modes/plane_mode.h"
#include "levels/rings/ring.h"
#include "tests/levels/modes/ring_mode_fixture.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/cameras/cameras_collect.h"

namespace {

class PlaneModeTest : public RingModeFixture {
protected:
    void SetUp() override {
        RingModeFixture::SetUp();
        StartMode(5);
        mode = engine::FindObjectOfType<PlaneMode>();
    }
    // Take-off on full throttle, a pull up to the sky road's height, then a touch of nose-down
    // trim to hold it; notes the new allowance each time a checkpoint is passed.
    void FlyTheRoad(double seconds, std::vector<float>& allowances) {
        struct Step {
            double at;
            float pitch;
        };
        const Step steps[] = {{2.0, -0.22f}, {4.0, 0}, {6.0, 0.014f}};
        Hold("Vertical_Speed", 1);
        double flown = 0;
        int passed = Rule()->ingameMission->completeMissionNumber;
        for (size_t next = 0; flown < seconds; flown += kStep) {
            if (next < std::size(steps) && flown >= steps[next].at) Hold("Vertical_Pitch", steps[next++].pitch);
            Run(kStep);
            if (Rule()->ingameMission->completeMissionNumber != passed) {
                passed = Rule()->ingameMission->completeMissionNumber;
                allowances.push_back(mode->nowIntervalTime);
            }
        }
    }
    static std::string TextOf(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->GetText(); }

    PlaneMode* mode = nullptr;
};

TEST_F(PlaneModeTest, PlaneMode_StartsTheClockAtTheFirstRingsAllowanceWithThePlaneCamera) {
    ASSERT_NE(mode, nullptr);
    EXPECT_FLOAT_EQ(mode->nowIntervalTime, 60);
    EXPECT_GT(Rule()->time, 59);
    EXPECT_LE(Rule()->time, 60);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->Name(), "Plane");
    // One checkpoint ring ahead on the sky road, and its trail of small rings.
    int rings = 0, small = 0;
    for (Ring* ring : engine::FindObjectsOfType<Ring>()) (ring->EnterSendMassage == "EnterMessage" ? rings : small)++;
    EXPECT_EQ(rings, 1);
    EXPECT_GE(small, 3);
    EXPECT_LE(small, 6);
    auto* cameras = engine::FindObjectOfType<CamerasCollect>();
    ASSERT_NE(cameras, nullptr);
    EXPECT_TRUE(cameras->planeCamera->gameObject->ActiveInHierarchy());
    EXPECT_FALSE(cameras->mainCamera->gameObject->ActiveInHierarchy());
}

TEST_F(PlaneModeTest, PlaneMode_EachRingPassedGivesTheNextShorterAllowance) {
    std::vector<float> allowances;
    FlyTheRoad(17, allowances);
    ASSERT_GE(allowances.size(), 3u) << LogText();
    EXPECT_NEAR(allowances[0], 60, 1e-3f);
    EXPECT_NEAR(allowances[1], 600.0f / 11, 1e-3f);
    EXPECT_NEAR(allowances[2], 50, 1e-3f);
    EXPECT_EQ(planeCheckpoints, static_cast<int>(allowances.size()));
    EXPECT_GT(planeStars, 0) << "small rings on the way";
    EXPECT_GT(Rule()->time, 45) << "the clock was reset at the last ring";
    EXPECT_NE(LogText().find("EnterTarget:Plane"), std::string::npos);
    // The display reads the flight model's metres a second as km/h.
    auto* flight = Player()->GetComponent<AirCraftController>();
    Run(0.1);
    int kmh = std::stoi(TextOf("Mode5_Plane/HUD/Speed"));
    EXPECT_NEAR(kmh, flight->ForwardSpeed() * 3.6f, 3.0f);
    EXPECT_GT(kmh, 150);
}

TEST_F(PlaneModeTest, PlaneMode_SmallRingsNeverTouchTheClockAndTheTimeOutShowsBothCounts) {
    std::vector<float> allowances;
    FlyTheRoad(17, allowances);
    ASSERT_GE(allowances.size(), 3u);
    ASSERT_GT(planeStars, 0);
    EXPECT_EQ(planeCheckpoints, static_cast<int>(allowances.size())) << "only checkpoints reset the clock";
    // Climb away from the road: no more rings, and the clock runs out.
    Hold("Vertical_Pitch", -0.4f);
    Run(62);
    EXPECT_TRUE(Rule()->isFail);
    EXPECT_TRUE(Find("Mode5_Plane/HUD/FailPanel")->ActiveSelf());
    EXPECT_EQ(TextOf("Mode5_Plane/HUD/FailPanel/Body/RingsOver"), std::to_string(planeCheckpoints));
    EXPECT_EQ(TextOf("Mode5_Plane/HUD/FailPanel/Body/StarsOver"), std::to_string(planeStars));
    EXPECT_EQ(TextOf("Mode5_Plane/HUD/Stars/Value"), std::to_string(planeStars));
}

TEST_F(PlaneModeTest, PlaneWorld_TheFlightGoesOverFieldsRoadsARiverVillagesAndWoods) {
    engine::GameObject* country = Find("Mode5_Plane/Root/Plane_Level1/Countryside");
    ASSERT_NE(country, nullptr) << "the plane's world is dressed";
    // Merged into a mesh per material: the crops, the country roads, the river, the airfield, the
    // houses and barns, the trees.
    std::set<const engine::Material*> looks;
    for (auto* renderer : country->GetComponentsInChildren<engine::MeshRenderer>())
        for (auto* material : renderer->GetMaterials()) looks.insert(material);
    EXPECT_GE(looks.size(), 12u);
}

}  // namespace
