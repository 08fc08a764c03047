/*
 * Checks the generated SRResources classes against the project's real content: the order and size
 * of their lists, the names and paths of entries, and how entries load and let go of assets. The
 * first tests only read the lists, while those on ResourceEntryTest load through an entry inside a
 * scene fixture and then look at its state or at the engine's. The counts and indices are fixed
 * numbers, so adding, removing or moving a resource in the content means updating them here.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/sr_resources.h"
#include "engine/assets/sprite.h"
#include "tests/support/scene_fixture.h"

namespace {

using catalogue::IResourceEntry;

TEST(ResourcesCatalogue, RootListsItsOwnEntriesFirstThenEachFolderDepthFirst) {
    const auto& all = SRResources::GetContentsRecursive();
    ASSERT_EQ(all.size(), 340u);
    ASSERT_EQ(SRResources::GetContents().Count(), 65u);
    // The lists hold pointers, so this compares identity: the recursive list refers to the same
    // entries, not to copies.
    for (size_t i = 0; i < 65; ++i) EXPECT_EQ(all[i], SRResources::GetContents()[i]) << i;
    struct Case {
        size_t index;
        const char* path;
    };
    // The rows pin the edges of the runs. The root fills 0 to 64, so 65 is the first entry of a
    // folder; the 40 story levels fill 175 to 214, and CarTex starts at 215. 90Road comes before
    // 0Road, so the entries are not sorted by name.
    const Case cases[] = {
        {0, "gde_data"},
        {1, "changer"},
        {55, "CarMainTrigger"},
        {65, "CarPhysicsDefaults/WheelSlipAsphalt"},
        {151, "Skin/map2/ground"},
        {167, "Skin/map3/Materials/road 1"},
        {175, "Level/STORYLINE/Level11"},
        {214, "Level/STORYLINE/Level37"},
        {215, "CarTex/wheel03"},
        {265, "RoadMapData/90Road"},
        {266, "RoadMapData/0Road"},
        {306, "Icon/Truck/02"},
        {339, "Textures/GridBox_Default"},
    };
    for (const auto& c : cases) EXPECT_EQ(all[c.index]->Path(), c.path) << c.index;
    EXPECT_EQ(&SRResources::GetContentsRecursive(), &all) << "the recursive list is built once";
}

// The five counts add up to 62 of the root's 65 entries; the other three are of kinds not asked
// for here.
TEST(ResourcesCatalogue, RootHoldsItsKindsInTheirCounts) {
    EXPECT_EQ(SRResources::GetContents<engine::GameObject>().size(), 32u);
    EXPECT_EQ(SRResources::GetContents<engine::Texture2D>().size(), 19u);
    EXPECT_EQ(SRResources::GetContents<engine::TextAsset>().size(), 6u);
    EXPECT_EQ(SRResources::GetContents<engine::Material>().size(), 4u);
    EXPECT_EQ(SRResources::GetContents<WidgetDatabase>().size(), 1u);
    // Kinds match exactly: no entry is a sprite or a plain object, though textures are objects.
    EXPECT_TRUE(SRResources::GetContents<engine::Sprite>().empty());
    EXPECT_TRUE(SRResources::GetContents<engine::Object>().empty());
    // The typed list covers the folder's own entries, and Level has none, so it is empty for any
    // kind.
    EXPECT_TRUE(SRResources::Level::GetContents<engine::AudioClip>().empty());
}

TEST(ResourcesCatalogue, LevelHoldsOnlyItsStoryFolder) {
    EXPECT_EQ(SRResources::Level::GetContents().Count(), 0u);
    const auto& story = SRResources::Level::GetContentsRecursive();
    ASSERT_EQ(story.size(), 40u);
    EXPECT_EQ(story[0]->Path(), "Level/STORYLINE/Level11");
    EXPECT_EQ(story[39]->Path(), "Level/STORYLINE/Level37");
    // One slot more than the 40 levels, so a level number serves directly as the index. Forty
    // entries, all within 1 to 40 and none repeated, must cover each number exactly once, in
    // whatever order they are listed.
    bool seen[41] = {};
    for (auto* entry : story) {
        // Cuts off the folder and the word before the number: "Level/STORYLINE/Level11" leaves
        // "11".
        int number = std::stoi(entry->Path().substr(std::string("Level/STORYLINE/Level").size()));
        // This must stop the test, not just record a failure, because the number indexes seen on
        // the next line.
        ASSERT_TRUE(number >= 1 && number <= 40);
        EXPECT_FALSE(seen[number]);
        seen[number] = true;
    }
    EXPECT_EQ(SRResources::Level::STORYLINE::GetContents<engine::GameObject>().size(), 40u);
}

TEST(ResourcesCatalogue, AFolderWithoutSubFoldersListsItsEntriesInASeparateCachedList) {
    auto own = SRResources::CarTex::GetContents();
    const auto& recursive = SRResources::CarTex::GetContentsRecursive();
    ASSERT_EQ(recursive.size(), own.Count());
    for (size_t i = 0; i < own.Count(); ++i) EXPECT_EQ(recursive[i], own[i]);
    EXPECT_NE(static_cast<const void*>(&recursive), static_cast<const void*>(&own[0]));
    EXPECT_EQ(&SRResources::CarTex::GetContentsRecursive(), &recursive);
}

TEST(ResourcesCatalogue, PropertiesFollowTheNamingRules) {
    struct Case {
        // A reference, so each row speaks of the catalogue's own entry and not of a copy.
        const IResourceEntry& entry;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {SRResources::RoadMapData::_90Road(), "90Road", "RoadMapData/90Road"},
        {SRResources::_2dlist_scene_data(), "2dlist_scene_data", "2dlist_scene_data"},
        {SRResources::Skin::map3::Materials::road_1(), "road 1", "Skin/map3/Materials/road 1"},
        {SRResources::Bus::Particle_System(), "Particle System", "Bus/Particle System"},
        {SRResources::Icon::Truck::_02(), "02", "Icon/Truck/02"},
        {SRResources::Selection_Demo::shield_h(), "shield_h", "Selection Demo/shield_h"},
        // Named like its sibling folder: the entry name and property get "_", the path does not.
        {SRResources::TileMapEditor::_icons(), "_icons", "TileMapEditor/icons"},
        {SRResources::AdNetworkManager(), "AdNetworkManager", "AdNetworkManager"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.entry.Name(), c.name);
        EXPECT_EQ(c.entry.Path(), c.path);
    }
    // Two calls return one object; the load state kept in an entry is therefore shared by everyone
    // who asks for it.
    EXPECT_EQ(&SRResources::changer(), &SRResources::changer());
    EXPECT_EQ(SRResources::GetContents()[1], &SRResources::changer());
    EXPECT_EQ(SRResources::Textures::GridBox_Default().AssetKind(), std::type_index(typeid(engine::Texture2D)));
}

// Loading and unloading through entries, in a world over the real content.
class ResourceEntryTest : public testing_support::SceneFixture {};

// Unloading a whole tree has to cope with entries that hold nothing.
TEST_F(ResourceEntryTest, UnloadOfNeverLoadedEntriesChangesNothing) {
    SRResources::Skin::UnloadAllRecursive();
    for (auto* entry : SRResources::Skin::GetContentsRecursive()) EXPECT_FALSE(entry->IsLoaded());
}

TEST_F(ResourceEntryTest, ATemplateStaysInMemoryWhenItsEntryForgetsIt) {
    auto& entry = const_cast<catalogue::ObjectTemplateEntry&>(SRResources::changer());
    engine::GameObject* prefab = entry.Load();
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(entry.IsLoaded());
    entry.Unload();
    EXPECT_FALSE(entry.IsLoaded());
    EXPECT_EQ(entry.Asset(), nullptr);
    // Loading by path returns the same address as before, so the template outlived the entry's
    // Unload; only the entry's own pointer was cleared.
    EXPECT_EQ(engine::Resources::Load<engine::GameObject>("changer"), prefab);
}

TEST_F(ResourceEntryTest, AnOtherAssetIsDroppedFromMemoryOnUnload) {
    auto& entry = const_cast<catalogue::ResourceEntry<engine::Texture2D>&>(SRResources::Textures::GridBox_Default());
    // The Ref turns false once its texture is destroyed, which a plain pointer could not show.
    engine::Ref<engine::Texture2D> held = entry.Load();
    ASSERT_TRUE(held);
    // The unload goes through the folder, so this also shows that the folder reaches its entries.
    SRResources::Textures::UnloadAll();
    EXPECT_FALSE(entry.IsLoaded());
    EXPECT_FALSE(held) << "the engine let go of the texture";
}

TEST_F(ResourceEntryTest, AnAssetDestroyedElsewhereLeavesTheEntryIdle) {
    auto& entry = const_cast<catalogue::ResourceEntry<engine::Texture2D>&>(SRResources::CarTex::wheel01());
    ASSERT_NE(entry.Load(), nullptr);
    // The texture is destroyed without a call to the entry, so being held by an entry does not
    // count as use. The entry has to notice the loss by itself, and a later Unload must find
    // nothing left to do.
    engine::Resources::UnloadUnusedAssets();
    EXPECT_FALSE(entry.IsLoaded());
    entry.Unload();
    EXPECT_FALSE(entry.IsLoaded());
}

}  // namespace
