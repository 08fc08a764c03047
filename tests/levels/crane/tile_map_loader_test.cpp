// The crane yard's tile-map loader: the object tree and layers it builds, positions and turns,
// static and dynamic tiles, frame budgets, and malformed records that stop the load with a log line.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/sr_layers.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_mesh_combiner.h"
#include "levels/crane/tile_map_loader.h"
#include "tests/support/scene_fixture.h"

namespace {

// Drives a TileMapLoader with map texts and checks the objects that come out. A text is a row of
// records closed by "$", each with eight fields split by ":" when well formed. SetUp makes three
// cube templates and a loader whose refTiles hold them. A test sets myLatestMap, starts a load and
// then steps frames, because LoadMap makes its tiles in later frames. Group and Tiles read the
// result through nowMAP, so they need a LoadMap first.
class TileMapLoaderTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject* templates = Create("Templates");
        templates->SetActive(false);
        for (int k = 0; k < 3; ++k) {
            engine::GameObject* tile = Create("Tile" + std::to_string(k));
            tile->transform->SetParent(templates->transform);
            tile->SetLayer(k == 2 ? 13 : 0);
            tile->AddComponent<engine::MeshFilter>()->builtin = "Cube";
            tile->AddComponent<engine::MeshRenderer>();
        }
        // Tile1 is turned so that adding the record's angle to the template's (90 + 45 = 135) can
        // be told from using the record's angle alone (90).
        templates->transform->Find("Tile1")->SetLocalEulerAngles(engine::Vector3(0, 45, 0));
        loader = Create("Loader")->AddComponent<TileMapLoader>();
        loader->LoadAuto = false;
        loader->mapName = "Yard";
        // The order matters: the place in refTiles is the index that a record's first field names,
        // so here 0 to 2 are valid.
        for (int k = 0; k < 3; ++k)
            loader->refTiles.emplace_back(templates->transform->Find("Tile" + std::to_string(k))->gameObject);
        Step();
    }
    // Closes the last record with "$" too, because a record without it is not read: Records(2,
    // "a") gives "a$a$".
    static std::string Records(int count, const std::string& record) {
        std::string text;
        for (int k = 0; k < count; ++k) text += record + "$";
        return text;
    }
    engine::Transform* Group(const char* name) const { return loader->nowMAP->transform->Find(name); }
    int Tiles() const { return Group("STATIC")->ChildCount() + Group("DYNAMIC")->ChildCount(); }

    TileMapLoader* loader = nullptr;
};

TEST_F(TileMapLoaderTest, TileMapLoader_EmptyTextGivesTheTreeAndIsLoadedAtOnce) {
    loader->myLatestMap = "";
    loader->LoadMap();
    ASSERT_TRUE(loader->nowMAP);
    EXPECT_EQ(loader->nowMAP->Name(), "Yard");
    EXPECT_TRUE(loader->isMapLoaded);
    for (const char* group : {"STATIC", "DYNAMIC"}) {
        ASSERT_NE(Group(group), nullptr) << group;
        EXPECT_EQ(Group(group)->gameObject->Layer(), SRLayers::CraneBox());
    }
    EXPECT_EQ(loader->nowMAP->Layer(), SRLayers::CraneBox());
    EXPECT_EQ(Tiles(), 0);
}

TEST_F(TileMapLoaderTest, TileMapLoader_PlacesTurnsNamesAndSortsTiles) {
    loader->MapScale = engine::Vector3(1, 1, 1);
    loader->StaticBatching = false;
    // The last field decides the group by its exact text: "1" makes a static tile, while "0",
    // "true" and "1 " with a blank make dynamic ones. That gives one static and three dynamic
    // tiles, and the unclosed fifth record gives none.
    loader->myLatestMap = "0:0:0:0:0:0:0:1$1:40.5:2:-8:0:90:0:0$2:1:0:1:0:180:0:true$2:1:0:1:0:0:0:1 $0:3:0:3:0:0:0:0";
    loader->LoadMap();
    EXPECT_EQ(Tiles(), 0) << "the first record waits one frame";
    Step();
    EXPECT_TRUE(loader->isMapLoaded);
    ASSERT_EQ(Group("STATIC")->ChildCount(), 1);
    ASSERT_EQ(Group("DYNAMIC")->ChildCount(), 3) << "\"true\" and \"1 \" are dynamic; the record without \"$\" is not read";
    engine::Transform* first = Group("STATIC")->GetChild(0);
    EXPECT_EQ(first->gameObject->Name(), "0");
    EXPECT_EQ(first->Position(), engine::Vector3(-500, 0, -500));
    EXPECT_EQ(first->gameObject->Layer(), SRLayers::CraneBox());
    engine::Transform* turned = Group("DYNAMIC")->GetChild(0);
    EXPECT_EQ(turned->gameObject->Name(), "1");
    // The map is shifted by -500 on x and z but not on y: 40.5 - 500 = -459.5, 2 stays, -8 - 500 =
    // -508.
    EXPECT_EQ(turned->Position(), engine::Vector3(-459.5f, 2, -508));
    EXPECT_NEAR(turned->EulerAngles().y, 135, 0.01) << "record 90 + the template's own 45";
}

TEST_F(TileMapLoaderTest, TileMapLoader_SixThousandRecordsAFrame) {
    loader->StaticBatching = false;
    loader->myLatestMap = Records(6001, "0:0:0:0:0:0:0:0");
    loader->LoadMap();
    Step();
    EXPECT_EQ(Tiles(), 6000);
    EXPECT_FALSE(loader->isMapLoaded);
    Step();
    EXPECT_EQ(Tiles(), 6001);
    EXPECT_TRUE(loader->isMapLoaded);
}

TEST_F(TileMapLoaderTest, TileMapLoader_StaticTilesAreMergedAndTheGroupsScaled) {
    loader->MapScale = engine::Vector3(2, 2, 2);
    loader->myLatestMap = "0:0:0:0:0:0:0:1$0:2:0:0:0:0:0:1$1:4:0:0:0:0:0:0$";
    loader->LoadMap();
    Step();
    auto* combiner = Group("STATIC")->gameObject->GetComponent<engine::StaticMeshCombiner>();
    ASSERT_NE(combiner, nullptr);
    EXPECT_EQ(combiner->options.optimizationLevel, "low");
    ASSERT_EQ(combiner->CombinedMeshes().size(), 1u);
    EXPECT_EQ(combiner->CombinedMeshes()[0]->Vertices().size(), 2 * 24u);
    EXPECT_EQ(Group("STATIC")->Find("0")->gameObject->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(Group("DYNAMIC")->Find("1")->gameObject->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(Group("DYNAMIC")->LocalScale(), engine::Vector3(2, 2, 2));
    // The shift comes before the scale: x is 4 - 500 = -496, doubled to -992, and z is -500,
    // doubled to -1000.
    EXPECT_EQ(Group("DYNAMIC")->Find("1")->Position(), engine::Vector3(-992, 0, -1000)) << "positions scale about the root";

    loader->StaticBatching = false;
    loader->currentOptimizationLevelIndex = 2;
    EXPECT_EQ(loader->OptimizationLevel(), "high");
    loader->LoadMap();
    Step();
    EXPECT_EQ(Group("STATIC")->gameObject->GetComponent<engine::StaticMeshCombiner>(), nullptr);
    EXPECT_EQ(Group("STATIC")->LocalScale(), engine::Vector3(2, 2, 2));
}

TEST_F(TileMapLoaderTest, TileMapLoader_MalformedRecordStopsTheLoadWithALogLine) {
    struct Case {
        const char* record;
        const char* why;
    };
    for (Case c : {Case{"0:1:2:3:0:0:0", "fewer than eight fields"}, Case{"x:1:2:3:0:0:0:1", "no template index"},
                   Case{"0:1:a:3:0:0:0:1", "position that is no number"}, Case{"0:1:2:3:0:9.5:0:1", "no whole number"},
                   Case{"7:1:2:3:0:0:0:1", "which refTiles does not hold"}}) {
        loader->isMapLoaded = false;
        // The bad record stands between two good ones. The static tile before it is made and the
        // dynamic one after it must not be, so the count is 1 and not 2.
        loader->myLatestMap = std::string("0:0:0:0:0:0:0:1$") + c.record + "$0:0:0:0:0:0:0:0$";
        loader->LoadMap();
        Step(3);
        EXPECT_TRUE(Logged().Contains(c.why)) << c.record;
        EXPECT_FALSE(loader->isMapLoaded) << c.record;
        EXPECT_EQ(Tiles(), 1) << c.record << ": the tiles made so far stay";
        // StaticBatching is left on here, so the missing combiner shows that a stopped load does
        // not get as far as merging.
        EXPECT_EQ(Group("STATIC")->gameObject->GetComponent<engine::StaticMeshCombiner>(), nullptr) << c.record;
    }
}

TEST_F(TileMapLoaderTest, TileMapLoader_OtherLoadsKeepTemplateLayersAndOrder) {
    loader->StaticBatching = false;
    loader->myLatestMap = "1:0:0:0:0:90:0:0$2:0:0:0:0:0:0:0$";
    loader->LoadMapAsync(1);
    Step(3);
    EXPECT_TRUE(loader->isMapLoaded);
    EXPECT_FALSE(loader->nowMAP) << "only LoadMap sets the root";
    engine::GameObject* root = engine::GameObject::Find("Yard");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Layer(), 0);
    engine::Transform* dynamicGroup = root->transform->Find("DYNAMIC");
    EXPECT_NEAR(dynamicGroup->GetChild(0)->EulerAngles().y, 135, 0.01);
    EXPECT_EQ(dynamicGroup->GetChild(1)->gameObject->Layer(), 13);

    // Nearest first, with the record angle alone; 23 tiles in the first step from tile 0 on.
    loader->isMapLoaded = false;
    // The next load makes another root called "Yard"; renaming the first keeps the lookup by name
    // below from finding the old one.
    root->SetName("Old");
    // This tile is written first but lies 9 units from the start point, which is record position
    // 0:0:0, while the thirty others lie 1 unit away. Sorted by distance it is made last, as child
    // 30.
    std::string text = "1:9:0:0:0:90:0:0$";
    text += Records(30, "0:1:0:0:0:0:0:0");
    loader->myLatestMap = text;
    bool called = false;
    loader->LoadMapAsyncFromPoint(engine::Vector3(-500, 0, -500), 5, 0, [&] { called = true; });
    engine::GameObject* second = engine::GameObject::Find("Yard");
    ASSERT_NE(second, nullptr);
    // Counted before any Step: the call itself makes 23 of the 31 tiles, and the frames after it
    // make the other 8.
    EXPECT_EQ(second->transform->Find("DYNAMIC")->ChildCount(), 23);
    Step(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(second->transform->Find("DYNAMIC")->ChildCount(), 31);
    engine::Transform* last = second->transform->Find("DYNAMIC")->GetChild(30);
    EXPECT_EQ(last->gameObject->Name(), "1");
    // 90 and not 135: this load replaces the template's own turn of 45 instead of adding to it.
    EXPECT_NEAR(last->EulerAngles().y, 90, 0.01);

    loader->LoadMapAsync(0);
    EXPECT_TRUE(Logged().Contains("frame skip of at least 1"));
}

}  // namespace
