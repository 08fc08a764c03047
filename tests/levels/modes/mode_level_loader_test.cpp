// The level scene builds only the played mode's level: straight after the scene is read no mode's
// level content exists, not even inactive; once the router has chosen the mode, that mode's level
// stands below its root under the content's own name and the level rule has the roads its ring run
// follows. A missing content template is one log line and nothing built.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "levels/forklift/forklift_mode.h"
#include "levels/modes/mode_level_loader.h"
#include "levels/modes/plane_mode.h"
#include "levels/modes/small_car_mode.h"
#include "levels/modes/truck_mode.h"
#include "levels/world/easy_traffic_system.h"
#include "levels/world/sky_roads.h"
#include "tests/levels/modes/ring_mode_fixture.h"

namespace {

class ModeLevelLoaderTest : public RingModeFixture {
protected:
    // Every mode level's own components, inactive objects included.
    static int LevelContentBuilt() {
        return static_cast<int>(engine::FindObjectsOfType<SkyRoads>(true).size() +
                                engine::FindObjectsOfType<EasyTrafficSystem>(true).size() +
                                engine::FindObjectsOfType<TruckMode>(true).size() +
                                engine::FindObjectsOfType<ForkliftMode>(true).size() +
                                engine::FindObjectsOfType<PlaneMode>(true).size() +
                                engine::FindObjectsOfType<SmallCarMode>(true).size());
    }
};

TEST_F(ModeLevelLoaderTest, ModeLevelLoader_BuildsOnlyThePlayedModesLevel) {
    struct Case {
        int mode;
        const char* level;  // the path of the mode's level instance, or none
        int components;     // of those LevelContentBuilt counts, once the mode runs
    };
    for (Case c : {Case{1, nullptr, 0}, Case{2, "Mode2_SmallCar/Root/SmallCar_Level1", 2},
                   Case{3, "Mode3_Truck/Root/Truck_Level1", 1}, Case{4, "Mode4_Forklift/Root/Forklift_Level1", 1},
                   Case{5, "Mode5_Plane/Root/Plane_Level1", 2}, Case{6, nullptr, 0}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        Main::Sington()->GetUserData()->SetNowMode(c.mode);
        LoadScene("ingame");
        EXPECT_EQ(engine::FindObjectsOfType<ModeLevelLoader>(true).size(), 4u);
        EXPECT_EQ(LevelContentBuilt(), 0);
        Run(0.5);
        EXPECT_EQ(LevelContentBuilt(), c.components);
        if (c.level) {
            EXPECT_NE(Find(c.level), nullptr);
        }
        ASSERT_NE(Rule(), nullptr);
        EXPECT_EQ(Rule()->skyRoads != nullptr, c.mode == 5);
        EXPECT_EQ(Rule()->trafficSystem != nullptr, c.mode == 2);
    }
}

TEST_F(ModeLevelLoaderTest, ModeLevelLoader_MissingContentIsLoggedAndNothingBuilt) {
    engine::GameObject* root = Create("Root");
    root->SetActive(false);
    root->AddComponent<ModeLevelLoader>()->level = "Level/NoSuchMode/NoSuchLevel";
    root->SetActive(true);
    EXPECT_EQ(root->transform->ChildCount(), 0);
    EXPECT_EQ(Logged().Count("ModeLevelLoader: no level content \"Level/NoSuchMode/NoSuchLevel\"; nothing is loaded"), 1);
}

}  // namespace
