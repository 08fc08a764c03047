/*
 * Checks the hand-written catalogue tables of scenes, layers, tags, sorting layers and input names
 * against literal values, then against what the engine itself reports. A table test walks rows of
 * expected values and compares an entry reached through its named accessor with the element at a
 * given position of All(). Comparing addresses as well as values shows that both routes lead to
 * one object, not to equal copies. The last test loads a scene through the shared fixture, since
 * it needs a running engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/sr_input.h"
#include "catalogue/sr_layers.h"
#include "catalogue/sr_scenes.h"
#include "catalogue/sr_sorting_layers.h"
#include "catalogue/sr_tags.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/scene_fixture.h"

namespace {

using catalogue::LayerEntry;
using catalogue::SceneEntry;

// A list handed out by a catalogue offers nothing that changes it.
template <typename List>
concept Growable = requires(List list) { list.push_back(list[0]); } || requires(List list) { list.Add(list[0]); } ||
                   requires(List list) { list.clear(); };
// The concept holds if any one of push_back, Add or clear compiles on a non-const list, so giving
// ReadOnlyList a single one of them stops the build here.
static_assert(!Growable<catalogue::ReadOnlyList<SceneEntry>>);
static_assert(!Growable<catalogue::ReadOnlyList<std::string>>);

TEST(SceneCatalogue, ListsTheFiveBuildScenesWithTheirIndexes) {
    struct Case {
        // Held by reference on purpose: a copied entry would have an address of its own and the
        // identity check in the loop would fail.
        const SceneEntry& entry;
        const char* name;
        int index;
    };
    const Case cases[] = {{SRScenes::Spalsh_CG(), "Spalsh_CG", 0}, {SRScenes::Cover(), "Cover", 1},
                          {SRScenes::ingame(), "ingame", 2},       {SRScenes::Garage(), "Garage", 3},
                          {SRScenes::Loading(), "Loading", 4}};
    // Asserted, not just expected, because the loop below indexes the list up to 4.
    ASSERT_EQ(SRScenes::All().Count(), 5u);
    for (const auto& c : cases) {
        EXPECT_EQ(c.entry.Name(), c.name);
        EXPECT_EQ(c.entry.Index(), c.index) << c.name;
        EXPECT_EQ(&SRScenes::All()[c.index], &c.entry) << c.name << ": the property reads the list's own entry";
    }
    EXPECT_EQ(&SRScenes::ingame(), &SRScenes::ingame());
    EXPECT_TRUE(SRScenes::All().SameListAs(SRScenes::All()));
}

TEST(LayerCatalogue, NamedLayersHaveTheirNumbersAndMasksAtTheirPositions) {
    struct Case {
        const LayerEntry& entry;
        // Position in All() and layer number are separate things. Numbers without a name have no
        // entry, so the two drift apart: Water stands at position 3 but is layer 4, and Player at
        // position 18 is layer 21.
        int position;
        const char* name;
        int number;
        // The mask is one bit at the layer number, not at the position: Ground is number 10, so 1
        // << 10 = 1024, although it stands at position 7.
        int mask;
        int maskConstant;
    };
    const Case cases[] = {
        {SRLayers::Default(), 0, "Default", 0, 1, SRLayerMask::Default},
        {SRLayers::Ignore_Raycast(), 2, "Ignore Raycast", 2, 4, SRLayerMask::Ignore_Raycast},
        {SRLayers::Water(), 3, "Water", 4, 16, SRLayerMask::Water},
        {SRLayers::UI(), 4, "UI", 5, 32, SRLayerMask::UI},
        {SRLayers::Vehicle(), 5, "Vehicle", 8, 256, SRLayerMask::Vehicle},
        {SRLayers::Ground(), 7, "Ground", 10, 1024, SRLayerMask::Ground},
        {SRLayers::Shodow(), 8, "Shodow", 11, 2048, SRLayerMask::Shodow},
        {SRLayers::NpcCar(), 15, "NpcCar", 18, 262144, SRLayerMask::NpcCar},
        {SRLayers::Player(), 18, "Player", 21, 2097152, SRLayerMask::Player},
        {SRLayers::CraneBox(), 19, "CraneBox", 22, 4194304, SRLayerMask::CraneBox},
        {SRLayers::PlaneInside(), 22, "PlaneInside", 25, 33554432, SRLayerMask::PlaneInside},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.entry.Name(), c.name);
        EXPECT_EQ(c.entry.Number(), c.number) << c.name;
        // The cast goes through the entry's conversion to int, which must give the number and not
        // the mask.
        EXPECT_EQ(static_cast<int>(c.entry), c.number) << c.name << " stands where a layer number is expected";
        EXPECT_EQ(c.entry.Mask(), c.mask) << c.name;
        EXPECT_EQ(c.maskConstant, c.mask) << c.name;
        EXPECT_EQ(&SRLayers::All()[c.position], &c.entry) << c.name;
    }
    // The Part's 23 layers, then the game's own trigger layer.
    ASSERT_EQ(SRLayers::All().Count(), 24u);
    EXPECT_EQ(SRLayers::All()[23].Name(), "Trigger");
}

TEST(LayerCatalogue, AllMaskHoldsLayersUpTo30Only) {
    // 2147483647 is 2^31 - 1, which sets bits 0 to 30. Bit 31 is the sign bit of an int and stays
    // out, so a layer numbered 31 is not matched by All.
    EXPECT_EQ(SRLayerMask::All, 2147483647);
    EXPECT_EQ(SRLayerMask::None, 0);
    EXPECT_EQ(SRLayerMask::All & SRLayerMask::PlaneInside, SRLayerMask::PlaneInside);
    EXPECT_NE(SRLayerMask::All & LayerEntry("Thirty", 30).Mask(), 0);
    EXPECT_EQ(SRLayerMask::All & LayerEntry("ThirtyOne", 31).Mask(), 0);
}

TEST(LayerCatalogue, AnEntryComputesItsMaskFromItsNumber) {
    struct Case {
        int number;
        int mask;
    };
    // The shift count wraps at 32: 33 leaves 1, so the mask is 2. Number 31 gives the sign bit
    // alone, which is a negative int.
    const Case cases[] = {{0, 1}, {10, 1024}, {30, 1 << 30}, {31, static_cast<int>(0x80000000u)}, {33, 2}};
    for (const auto& c : cases) {
        LayerEntry entry("Layer", c.number);
        EXPECT_EQ(entry.Mask(), c.mask) << c.number;
        EXPECT_EQ(static_cast<int>(entry), c.number);
    }
}

TEST(TagCatalogue, ListsTheTagsInOrderAndKeepsSpacesInNames) {
    ASSERT_EQ(SRTags::All().Count(), 22u);
    EXPECT_EQ(SRTags::All()[0], "Untagged");
    // List element against constant here, constant against literal on the next line: together they
    // pin both to the same text, with the space kept.
    EXPECT_EQ(SRTags::All()[8], SRTags::Car_Collider);
    EXPECT_EQ(std::string(SRTags::Car_Collider), "Car Collider");
    EXPECT_EQ(SRTags::All()[21], "craneRootItem");
    EXPECT_EQ(std::string(SRTags::Player), "Player");
}

TEST(SortingLayerAndInputCatalogue, NameTheirEntries) {
    ASSERT_EQ(SRSortingLayers::All().Count(), 2u);
    EXPECT_EQ(SRSortingLayers::Default().Id(), 0);
    EXPECT_EQ(SRSortingLayers::New_Layer().Name(), "New Layer");
    EXPECT_EQ(SRSortingLayers::New_Layer().Id(), 637762035);
    EXPECT_EQ(&SRSortingLayers::All()[1], &SRSortingLayers::New_Layer());
    EXPECT_EQ(SRInput::Horizontal.Name(), "Horizontal");
    EXPECT_EQ(SRInput::Mouse_ScrollWheel.Name(), "Mouse ScrollWheel");
    EXPECT_EQ(SRInput::CraneCordVertical.Name(), "CraneCordVertical");
    EXPECT_EQ(SRInput::Horizontal_Roll.Name(), "Horizontal_Roll");
}

// The engine reads the same files: its layer names and build list agree with the catalogue's.
class CatalogueAgainstEngineTest : public testing_support::SceneFixture {};

TEST_F(CatalogueAgainstEngineTest, TheEngineSeesTheSameLayersAndScenes) {
    // Goes through the whole list, so layers that the table of named cases leaves out are compared
    // with the engine too.
    for (const auto& layer : SRLayers::All()) {
        EXPECT_EQ(engine::LayerMask::NameToLayer(layer.Name()), layer.Number()) << layer.Name();
        EXPECT_EQ(engine::LayerMask::GetMask({layer.Name()}), layer.Mask()) << layer.Name();
    }
    LoadScene(SRScenes::Loading().Name());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Loading");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->BuildIndex(), SRScenes::Loading().Index());
}

}  // namespace
