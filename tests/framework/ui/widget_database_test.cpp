// The widget table asset: reading, editing operations and sorting by id names.
#include "framework/ui/widget_database.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "tests/support/scene_fixture.h"

using Orbix::Widget::WidgetData;
using Orbix::Widget::WidgetName;

namespace {

using WidgetDatabaseTest = testing_support::SceneFixture;

// Separates three inputs: a full table, valid text without rows, which gives an empty table, and
// malformed text, which gives null and a log entry. Callers can thus tell an empty table from an
// unreadable one.
TEST_F(WidgetDatabaseTest, FromText_ReadsRowsAndFallsBackToAnEmptyTable) {
    auto table = WidgetDatabase::FromText(
        R"({ // comments are allowed
             "database": [ { "Id": 10, "perfabPath": "Shop", "PoolOnLoad": true }, { "Id": 4, "dialogWidget": true } ] })",
        "test");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->COUNT(), 2);
    // Rows keep the order of the text: Id 10 stays at index 0 ahead of Id 4.
    EXPECT_EQ(table->GameUI(0)->Id, WidgetName::ShopPanle);
    EXPECT_TRUE(table->GameUI(0)->PoolOnLoad);
    EXPECT_TRUE(table->GameUI(1)->dialogWidget);
    // Index 2 is one past the last of two rows and gives null.
    EXPECT_EQ(table->GameUI(2), nullptr);

    auto empty = WidgetDatabase::FromText("{}", "test");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->COUNT(), 0);

    EXPECT_EQ(WidgetDatabase::FromText("{ not json", "broken.json"), nullptr);
    // The second argument is the name used in the log, so a broken table can be traced to its
    // source.
    EXPECT_TRUE(Logged().Contains("broken.json"));
}

TEST_F(WidgetDatabaseTest, Editing_AddRemoveAndSortByIdNames) {
    WidgetDatabase table;
    const WidgetData shop{WidgetName::ShopPanle, "Shop", false, false};
    const WidgetData audio{WidgetName::AudioSetting, "Audio", false, false};
    const WidgetData top{WidgetName::TopBar, "Top", false, false};
    const WidgetData mainMenu{WidgetName::MainMenu, "Menu", true, false};
    // Added out of alphabetical order, so the checks after the sort cannot pass by insertion order
    // alone.
    for (const WidgetData& row : {shop, audio, top, mainMenu}) table.Add(row);
    table.SortAlphabeticallyAtoZ();
    ASSERT_EQ(table.COUNT(), 4);
    EXPECT_EQ(table.GameUI(0)->Id, WidgetName::AudioSetting);
    EXPECT_EQ(table.GameUI(1)->Id, WidgetName::MainMenu);
    EXPECT_EQ(table.GameUI(2)->Id, WidgetName::ShopPanle);
    EXPECT_EQ(table.GameUI(3)->Id, WidgetName::TopBar);

    // Starting from Audio, MainMenu, Shop, Top: removing MainMenu by value leaves three rows,
    // RemoveAt(0) takes Audio, and index 7 is out of range and changes nothing. Shop and Top
    // remain.
    table.Remove(mainMenu);
    table.RemoveAt(0);
    table.RemoveAt(7);
    ASSERT_EQ(table.COUNT(), 2);
    EXPECT_EQ(table.GetDatabase()[0].Id, WidgetName::ShopPanle);
}

TEST_F(WidgetDatabaseTest, Resource_LoadsTheGamesTableByName) {
    auto* table = engine::Resources::Load<WidgetDatabase>(WidgetDatabase::kResourceName);
    ASSERT_NE(table, nullptr);
    // Asks only for at least one row, so the game's table can grow or change without touching this
    // test.
    EXPECT_GT(table->COUNT(), 0);
}

}  // namespace
