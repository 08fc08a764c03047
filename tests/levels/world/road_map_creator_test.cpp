// The road-map level creator: generating a road of tiles, its record, the rebuild at start, and the
// shipped road-map level driven from its start tile to the gate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "levels/weather/scene_changer.h"
#include "levels/world/road_map/map.h"
#include "levels/world/road_map/road_map_creator.h"
#include "tests/support/scene_fixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Generates roads from small tile templates and compares the placed tiles with the record the
// creator keeps of them. CrearWorld draws tiles until the class counts are used up and fills the
// name, position and angle lists, while CreatLevel builds the same road again from those lists by
// looking templates up by name. Cells are 130 units apart, and a tile's outMapVec gives the step
// to the next cell. Tiles become children of the creator, so child counts and destroying the
// creator cover the whole road.
class RoadMapCreatorTest : public testing_support::SceneFixture {
protected:
    // A tile template: an inactive object with a Map of the given classes.
    GameObject* Template(const std::string& name, bool easy, bool medium, bool hard, bool is90 = false,
                         Vector2 out = {0, 1}) {
        GameObject* object = Create(name);
        Map* map = object->AddComponent<Map>();
        map->easy = easy;
        map->medium = medium;
        map->hard = hard;
        map->is90 = is90;
        map->outMapVec = out;
        object->SetActive(false);
        return object;
    }
    RoadMapCreator* Creator(std::vector<GameObject*> maps, int easy, int medium = 0, int hard = 0) {
        auto* creator = Create("Creator")->AddComponent<RoadMapCreator>();
        // Set before any frame runs; the road tests start the generation or the rebuild by hand.
        creator->autoCreat = false;
        for (GameObject* map : maps) creator->maps.push_back(map);
        creator->easyCount = easy;
        creator->mediumCount = medium;
        creator->hardCount = hard;
        // The start and end belong to no class and are not in the drawn list, so they use up none
        // of the counts.
        creator->startMap = Template("Start", false, false, false);
        creator->endMap = Template("End", false, false, false);
        return creator;
    }
    static void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }
    // Wraps the heading into one turn, so that -90 and 270 compare as the same direction.
    static float Yaw(const GameObject* object) { return engine::Mathf::Repeat(object->transform->EulerAngles().y, 360); }
};

TEST_F(RoadMapCreatorTest, TwoEasyTilesLeaveTheStartNorthAndGiveABestTimeOf26) {
    RoadMapCreator* creator = Creator({Template("Straight", true, false, false)}, 2);
    creator->CrearWorld();
    ASSERT_EQ(creator->mapsName.size(), 2u);
    EXPECT_EQ(creator->mapsName[0], "Straight");
    ExpectNear(creator->mapsPosition[0], {0, 0, 130}, "the first tile stands at cell (0, 1)");
    ExpectNear(creator->mapsPosition[1], {0, 0, 260}, "the straight road goes on north");
    EXPECT_EQ(creator->mapIndex[0], (Vector2{0, 1}));
    ExpectNear(creator->startMapPosition, {0, 0, 0}, "start");
    // Two tiles after the start put the end on the third cell: 3 * 130 = 390.
    ExpectNear(creator->endMapPosition, {0, 0, 390}, "end");
    EXPECT_NEAR(engine::Mathf::Repeat(creator->endMapAngle.y, 360), 180, 1e-3f) << "the end tile faces back down the road";
    // Each placed tile adds 13 to the best time, so two give 26. The start and end add nothing.
    EXPECT_FLOAT_EQ(creator->BestTime, 26);
    // Start, two tiles and the end, all under the creator, the start first in the working list.
    ASSERT_EQ(creator->loadmap.size(), 4u);
    EXPECT_EQ(creator->loadmap.front()->gameObject->Name(), "Start");
    EXPECT_EQ(creator->transform->ChildCount(), 4);
    // The remaining count went from 2 down to 0, one for each tile placed.
    EXPECT_EQ(creator->easyCountSave, 0);
}

TEST_F(RoadMapCreatorTest, ANegativeEasyCountPlacesNoTileAndTheEndFollowsTheStart) {
    RoadMapCreator* creator = Creator({Template("Straight", true, false, false)}, -1);
    // The start's way out now points east, so with no tile between them the end stands at x = 130
    // and faces west, at 270 degrees.
    creator->startMap->GetComponent<Map>()->outMapVec = {1, 0};
    creator->CrearWorld();
    EXPECT_TRUE(creator->mapsName.empty());
    ExpectNear(creator->endMapPosition, {130, 0, 0}, "the end tile one cell along the start's way out");
    EXPECT_NEAR(engine::Mathf::Repeat(creator->endMapAngle.y, 360), 270, 1e-3f);
    EXPECT_FLOAT_EQ(creator->BestTime, 0);
}

TEST_F(RoadMapCreatorTest, ATileOfAUsedUpClassUsesTheEarlierClassesAndPlacesNothing) {
    RoadMapCreator* creator = Creator({Template("Both", true, true, false)}, 2, 0);
    // CreatOne is called directly here, so the remaining counts that it spends are set by hand.
    creator->easyCountSave = 2;
    creator->mediumCountSave = 0;
    creator->CreatOne();
    // The tile is both easy and medium. Easy drops from 2 to 1 before medium is found empty, and
    // that easy one is not given back although no tile is placed.
    EXPECT_EQ(creator->easyCountSave, 1);
    EXPECT_TRUE(creator->mapsName.empty());
    EXPECT_EQ(creator->nowIndex, 0);
    // With both classes left it places one tile and uses one of each.
    creator->mediumCountSave = 1;
    creator->CreatOne();
    EXPECT_EQ(creator->mapsName.size(), 1u);
    EXPECT_EQ(creator->easyCountSave, 0);
    EXPECT_EQ(creator->mediumCountSave, 0);
}

TEST_F(RoadMapCreatorTest, ACornerTurnsRightOrLeftAndTheEndTileFacesBackAlongTheRoad) {
    // One template serves both turns; the direction is drawn when the tile is placed and written
    // into the placed tile's outMapVec.
    GameObject* corner = Template("Corner", true, false, false, true);
    bool sawRight = false, sawLeft = false;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        RoadMapCreator* creator = Creator({corner}, 1);
        creator->CrearWorld();
        ASSERT_EQ(creator->mapsName.size(), 1u);
        // Entry 0 is the start, so entry 1 is the only drawn tile.
        Map* tile = creator->loadmap[1].Get();
        float tileYaw = Yaw(tile->gameObject);
        if (tile->outMapVec == Vector2{1, 0}) {
            sawRight = true;
            // A right turn leaves the corner unturned and continues east, and the end looks back
            // west at 270 degrees.
            EXPECT_NEAR(tileYaw, 0, 1e-3f);
            ExpectNear(creator->endMapPosition, {130, 0, 130}, "east of the corner");
            EXPECT_NEAR(engine::Mathf::Repeat(creator->endMapAngle.y, 360), 270, 1e-3f);
        } else {
            ASSERT_EQ(tile->outMapVec, (Vector2{-1, 0}));
            sawLeft = true;
            // A left turn uses the same corner turned by 90 degrees and continues west, and the
            // end looks back east at 90 degrees.
            EXPECT_NEAR(tileYaw, 90, 1e-3f);
            ExpectNear(creator->endMapPosition, {-130, 0, 130}, "west of the corner");
            EXPECT_NEAR(engine::Mathf::Repeat(creator->endMapAngle.y, 360), 90, 1e-3f);
        }
        // Takes the placed tiles with it, since they are its children. The shared template stays
        // for the next seed.
        engine::DestroyImmediate(creator->gameObject);
    }
    // Without this, seeds that all turned the same way would leave the other branch unchecked.
    EXPECT_TRUE(sawRight && sawLeft);
}

TEST_F(RoadMapCreatorTest, ClearRemovesTheTilesAndTheRecord) {
    RoadMapCreator* creator = Creator({Template("Straight", true, false, false)}, 3);
    creator->CrearWorld();
    // Three tiles, the start and the end.
    ASSERT_EQ(creator->transform->ChildCount(), 5);
    creator->Clear();
    EXPECT_EQ(creator->transform->ChildCount(), 0);
    EXPECT_TRUE(creator->mapsName.empty() && creator->mapsPosition.empty() && creator->mapIndex.empty());
    EXPECT_EQ(creator->nowIndex, 0);
    creator->CrearWorld();
    // ClearAllChild is checked on a fresh road, since Clear has already emptied the first one.
    creator->ClearAllChild();
    EXPECT_EQ(creator->transform->ChildCount(), 0);
}

// What a generation placed, rebuilt by another creator from the record alone.
TEST_F(RoadMapCreatorTest, ARebuildFromTheRecordMatchesTheGeneratedRoad) {
    // Each template has a class of its own, so counts of 3, 3 and 1 must give three straights,
    // three corners and one tile with cones.
    std::vector<GameObject*> maps = {Template("Straight", true, false, false), Template("Corner", false, true, false, true),
                                     Template("Cones", false, false, true)};
    engine::Random::InitState(7);
    RoadMapCreator* made = Creator(maps, 3, 3, 1);
    made->CrearWorld();
    ASSERT_EQ(made->mapsName.size(), 7u);

    // Its class counts are all zero, so whatever tiles it places come from the copied record and
    // not from a draw.
    RoadMapCreator* rebuilt = Creator(maps, 0);
    // Creator made a start and an end of its own; using those of the first creator lets both roads
    // be compared tile by tile.
    rebuilt->startMap = made->startMap;
    rebuilt->endMap = made->endMap;
    rebuilt->mapsName = made->mapsName;
    rebuilt->mapsPosition = made->mapsPosition;
    rebuilt->mapsAnlge = made->mapsAnlge;
    rebuilt->startMapPosition = made->startMapPosition;
    rebuilt->startMapAngle = made->startMapAngle;
    rebuilt->endMapPosition = made->endMapPosition;
    rebuilt->endMapAngle = made->endMapAngle;
    rebuilt->CreatLevel();

    // The generation's tiles in placing order: the tiles, then start and end (as the rebuild makes them).
    std::vector<Map*> expected;
    // Nine entries are in the working list, with the start at 0 and the end at 8, so the loop
    // takes 1 to 7. The start and end follow after it because the rebuild adds them last.
    for (size_t i = 1; i + 1 < made->loadmap.size(); ++i) expected.push_back(made->loadmap[i].Get());
    expected.push_back(made->loadmap.front().Get());
    expected.push_back(made->loadmap.back().Get());
    ASSERT_EQ(rebuilt->transform->ChildCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        GameObject* tile = rebuilt->transform->GetChild(static_cast<int>(i))->gameObject;
        EXPECT_EQ(tile->Name(), expected[i]->gameObject->Name()) << i;
        ExpectNear(tile->transform->Position(), expected[i]->transform->Position(), "tile " + std::to_string(i));
        // A corner's turn reaches the rebuild only through the recorded angle, so this also checks
        // that left and right turns were recorded.
        EXPECT_NEAR(Yaw(tile), Yaw(expected[i]->gameObject), 1e-3f) << i;
    }
}

TEST_F(RoadMapCreatorTest, ARebuildMakesEveryTemplateOfARecordedNameAndSkipsUnknownNames) {
    RoadMapCreator* creator = Creator({Template("Twin", true, false, false), Template("Twin", true, false, false)}, 0);
    // Each "Twin" matches two templates and "Gone" matches none: 2 + 0 + 2 tiles, and the start
    // and end make 6.
    creator->mapsName = {"Twin", "Gone", "Twin"};
    creator->mapsPosition = {{0, 0, 130}, {0, 0, 260}, {0, 0, 390}};
    creator->mapsAnlge = {{0, 0, 0}, {0, 0, 0}, {0, 90, 0}};
    creator->CreatLevel();
    EXPECT_EQ(creator->transform->ChildCount(), 6) << "two twins at each of two places, then start and end";
    EXPECT_TRUE(Logged().Contains("no tile template named Gone"));
    // Two angles are left for three names, so only the first two records count. "Twin" gives two
    // tiles and "Gone" none, which makes 4 with the start and end.
    creator->mapsAnlge.pop_back();
    // Removes the old tiles but keeps the record, which the next rebuild reads. Clear would empty
    // the record as well.
    creator->ClearAllChild();
    creator->CreatLevel();
    EXPECT_EQ(creator->transform->ChildCount(), 4) << "records of unequal length rebuild what they share";
    EXPECT_TRUE(Logged().Contains("differ in number"));
}

TEST_F(RoadMapCreatorTest, AGenerationWithoutTemplatesOrEndsLogsAndPlacesNothing) {
    // The object carries no Map, so the list is not empty and yet holds nothing that can be
    // placed.
    RoadMapCreator* creator = Creator({Create("NoMap")}, 2);
    creator->CrearWorld();
    EXPECT_EQ(Logged().Count("maps must hold tile templates, each with a Map"), 1) << "one line, not one per attempt";
    // Valid templates now, so the missing end is the only thing that stops the generation. Not
    // even the start is placed.
    creator->maps = {Template("Straight", true, false, false)};
    creator->endMap = nullptr;
    creator->CrearWorld();
    EXPECT_TRUE(Logged().Contains("the start or end tile is missing"));
    EXPECT_EQ(creator->transform->ChildCount(), 0);
    EXPECT_TRUE(creator->mapsName.empty());
}

TEST_F(RoadMapCreatorTest, AShippedTileKnowsItsRenderersAndCanHideThem) {
    auto* straight = engine::Resources::Load<GameObject>("RoadMap/Tiles/Straight");
    ASSERT_NE(straight, nullptr);
    GameObject* tile = engine::Instantiate(straight);
    Map* map = tile->GetComponent<Map>();
    ASSERT_NE(map, nullptr);
    // Makes sure the loops below have renderers to check.
    ASSERT_GT(map->list.size(), 3u);
    map->SetDisVisibal();
    for (auto& renderer : map->list) EXPECT_FALSE(renderer->Enabled());
    map->SetVisibal();
    for (auto& renderer : map->list) EXPECT_TRUE(renderer->Enabled());
}

TEST_F(RoadMapCreatorTest, TheLevelsWeatherSetsTheSkysExposureAtStart) {
    struct Case {
        int weather;
        float exposure;
    };
    // Weather 0, 1 and 2 give the exposures of normal, light snow and heavy snow. Weather 3 leaves
    // the 0.5 set below as it was.
    for (const Case& c : {Case{0, 1.0f}, Case{1, 0.87f}, Case{2, 0.7f}, Case{3, 0.5f}}) {
        SCOPED_TRACE("weather " + std::to_string(c.weather));
        // Each case gets a fresh world, so the creator and weather changer of the case before take
        // no part.
        MakeWorld(testing_support::SourceDir() + "/content");
        engine::Material sky;
        sky.SetFloat("_Exposure", 0.5f);
        engine::RenderSettings::SetSkybox(&sky);
        auto* changer = Create("Weather")->AddComponent<SceneChanger>();
        // Heavy snow writes to the changer's sky and the other two to the scene's current sky.
        // With one material in both places, a single reading covers them all.
        changer->sky = &sky;
        RoadMapCreator* creator = Creator({Template("Straight", true, false, false)}, 1);
        creator->weather = c.weather;
        Step();
        EXPECT_FLOAT_EQ(sky.GetFloat("_Exposure"), c.exposure);
        // The material lives only for this round of the loop, so the settings must let go of it
        // first.
        engine::RenderSettings::SetSkybox(nullptr);
    }
}

}  // namespace
