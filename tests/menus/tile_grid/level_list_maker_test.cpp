// The paged tile grid: clones named and ordered, one page background per page, the automatic and
// the stored layouts, page arithmetic, and grids set up without rows or a template.
#include "menus/tile_grid/level_list_maker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "tests/support/scene_fixture.h"

namespace {

// Gives each test a grid with its two templates, which MakeList clones into tiles and page
// backgrounds. Apart from the size fields a test changes, the expected numbers come from the
// maker's defaults: five tiles in a row, two rows on a page, 10 units between tiles and 1280
// between pages.
class LevelListMakerTest : public testing_support::SceneFixture {
protected:
    // A grid with a template tile and a template page background under one parent.
    void SetUp() override {
        SceneFixture::SetUp();
        MakeGrid();
    }
    // Kept apart from SetUp because MakeList uses up its templates, so a test that makes a second
    // list needs a new grid. The fields then point to the new objects, and the old grid stays in
    // the scene unseen by Pages().
    void MakeGrid() {
        root = Create("Grid");
        root->AddComponent<engine::RectTransform>();
        maker = root->AddComponent<LevelListMaker>();
        tile = Create("Tile");
        tile->AddComponent<engine::RectTransform>();
        tile->transform->SetParent(root->transform, false);
        // A scale other than 1, so the tests can tell that clones take the template's scale.
        tile->transform->SetLocalScale({0.5f, 0.5f, 1});
        page = Create("Page");
        page->AddComponent<engine::RectTransform>();
        page->transform->SetParent(root->transform, false);
        maker->copyLevel = tile;
        maker->pagebg = page;
    }

    // The cast is unchecked, so the object must have been given a RectTransform, as the template
    // tile was.
    static engine::Vector2 At(const engine::Ref<engine::GameObject>& object) {
        return static_cast<engine::RectTransform*>(object->transform)->anchoredPosition;
    }
    // Returned in sibling order. The template is named "Page", without the underscore, and so is
    // not counted.
    std::vector<engine::GameObject*> Pages() const {
        std::vector<engine::GameObject*> pages;
        for (auto* child : root->transform->Children())
            if (child->gameObject->Name().rfind("Page_", 0) == 0) pages.push_back(child->gameObject);
        return pages;
    }

    engine::GameObject* root = nullptr;
    // The templates are held as Ref because the tests compare them with nullptr after they are
    // destroyed, which a raw pointer would not show.
    engine::Ref<engine::GameObject> tile;
    engine::Ref<engine::GameObject> page;
    LevelListMaker* maker = nullptr;
};

TEST_F(LevelListMakerTest, LevelListMaker_ThirtyTilesOnThreePages) {
    auto list = maker->MakeList(30);
    ASSERT_EQ(list.size(), 30u);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->Name(), "Tile_" + std::to_string(i));
        EXPECT_EQ(list[i]->transform->Parent(), root->transform);
        EXPECT_FLOAT_EQ(list[i]->transform->LocalScale().x, 0.5f);
    }
    struct Case { size_t tile; float x, y; };
    // Tile 29 is on page 2, column 4, row 1: x is 2 * 1280 + 4 * 10 = 2600 and y is 10.
    for (const Case& c : {Case{0, 0, 0}, Case{4, 40, 0}, Case{5, 0, 10}, Case{10, 1280, 0}, Case{29, 2600, 10}}) {
        SCOPED_TRACE(c.tile);
        EXPECT_FLOAT_EQ(At(list[c.tile]).x, c.x);
        EXPECT_FLOAT_EQ(At(list[c.tile]).y, c.y);
    }
    auto pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    // Each background goes first among its siblings, so the last made leads.
    EXPECT_EQ(root->transform->GetChild(0)->gameObject->Name(), "Page_2");
    std::vector<float> xs;
    for (auto* p : pages) xs.push_back(static_cast<engine::RectTransform*>(p->transform)->anchoredPosition.x);
    EXPECT_EQ(xs, (std::vector<float>{2560, 1280, 0}));

    // The templates are destroyed only as the frame runs, so they are checked after a step and not
    // straight after MakeList.
    Step();
    EXPECT_EQ(tile, nullptr) << "the template goes once the list is made";
    EXPECT_EQ(page, nullptr);
}

TEST_F(LevelListMakerTest, LevelListMaker_PageBackgroundsFollowTheCount) {
    struct Case { int number; size_t tiles; size_t pages; };
    // A full page of 10 needs one background and an eleventh tile a second. A single tile gets
    // none, and zero or a negative count still makes one tile.
    for (const Case& c : {Case{10, 10, 1}, Case{11, 11, 2}, Case{1, 1, 0}, Case{0, 1, 0}, Case{-3, 1, 0}}) {
        SCOPED_TRACE(c.number);
        // The step at the end of the previous case destroyed the templates, so each case needs its
        // own grid.
        MakeGrid();
        auto list = maker->MakeList(c.number);
        EXPECT_EQ(list.size(), c.tiles);
        EXPECT_EQ(Pages().size(), c.pages);
        if (c.number == 11) {
            EXPECT_FLOAT_EQ(At(list[10]).x, 1280);
        }
        Step();
        EXPECT_EQ(tile, nullptr);
        EXPECT_EQ(page, nullptr);
    }
}

TEST_F(LevelListMakerTest, LevelListMaker_LayoutVariants) {
    // Pages now follow each other along y instead of x. Tile 11 is column 1, row 0 of the second
    // page, so it keeps x 5 + 10 and gets y 7 + 1280.
    maker->useYDir = true;
    maker->tileYDistance = -120;
    maker->positionOffset = {5, 7};
    auto list = maker->MakeList(12);
    EXPECT_FLOAT_EQ(At(list[6]).x, 5 + 10);
    EXPECT_FLOAT_EQ(At(list[6]).y, 7 - 120);
    EXPECT_FLOAT_EQ(At(list[11]).x, 5 + 10);
    EXPECT_FLOAT_EQ(At(list[11]).y, 7 + 1280);
    auto pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    // The last background made comes first, so pages[0] is the second page. Its position leaves
    // out the offset of 7 that the tiles receive.
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(pages[0]->transform)->anchoredPosition.y, 1280);

    // The per-frame layout puts a moved tile back.
    maker->freashPosition = true;
    static_cast<engine::RectTransform*>(list[3]->transform)->anchoredPosition = {999, 999};
    Step();
    EXPECT_FLOAT_EQ(At(list[3]).x, 5 + 30);
}

TEST_F(LevelListMakerTest, LevelListMaker_StoredPositions) {
    maker->FreashPosition_ByHand = true;
    // One entry fewer than the tiles made below, so the third tile has no stored place.
    maker->LevelPosition = {{100, 200, 9}, {-50, 25, 0}};
    auto list = maker->MakeList(3);
    EXPECT_FLOAT_EQ(At(list[0]).x, 100);
    EXPECT_FLOAT_EQ(At(list[0]).y, 200);
    EXPECT_FLOAT_EQ(At(list[1]).x, -50);
    EXPECT_TRUE(Logged().Contains("2 stored positions for 3 tiles")) << "a short list is reported, not overrun";

    static_cast<engine::RectTransform*>(list[2]->transform)->anchoredPosition = {7, 8};
    // Writes the whole list anew from where the tiles stand, so it grows from two entries to three
    // and the first entry's z of 9 becomes 0.
    maker->SavePositions();
    ASSERT_EQ(maker->LevelPosition.size(), 3u);
    EXPECT_FLOAT_EQ(maker->LevelPosition[2].x, 7);
    EXPECT_FLOAT_EQ(maker->LevelPosition[2].y, 8);
    EXPECT_FLOAT_EQ(maker->LevelPosition[0].z, 0);
}

TEST_F(LevelListMakerTest, LevelListMaker_PageOfLevel) {
    EXPECT_EQ(maker->GetPageCountPer(), 10);
    EXPECT_EQ(maker->GetLevelPage(1), 0);
    EXPECT_EQ(maker->GetLevelPage(10), 0);
    EXPECT_EQ(maker->GetLevelPage(11), 1);
    maker->tileX = 3;
    maker->tileY = 4;
    // A page now holds 3 * 4 = 12 tiles, and (25 - 1) / 12 = 2, so level 25 opens the third page.
    EXPECT_EQ(maker->GetLevelPage(25), 2);
}

TEST_F(LevelListMakerTest, LevelListMaker_BrokenSetupsAreLoggedNotHung) {
    // With no rows a page holds 5 * 0 = 0 tiles, and the page of a level can't be found by
    // division; page 0 is the answer instead.
    maker->tileY = 0;
    EXPECT_EQ(maker->GetLevelPage(11), 0);
    auto list = maker->MakeList(4);
    EXPECT_EQ(list.size(), 4u) << "a grid without rows still makes its tiles";
    EXPECT_TRUE(Logged().Contains("a page holds no tiles"));

    MakeGrid();
    maker->copyLevel = nullptr;
    EXPECT_TRUE(maker->MakeList(5).empty());
    EXPECT_TRUE(Logged().Contains("no template tile"));
}

TEST_F(LevelListMakerTest, LevelListMaker_AutoMakerAtCreation) {
    auto* grid = Create("AutoGrid");
    // Switched off while it is being set up, so that the list is made on activation, with the
    // template and count already in place.
    grid->SetActive(false);
    auto* autoMaker = grid->AddComponent<LevelListMaker>();
    auto* cell = Create("Cell");
    cell->transform->SetParent(grid->transform, false);
    // No page background is set and the cell was given no RectTransform, yet all seven tiles are
    // made.
    autoMaker->copyLevel = cell;
    autoMaker->autoMaker = true;
    autoMaker->makeNumber = 7;
    grid->SetActive(true);
    EXPECT_EQ(autoMaker->list.size(), 7u);
    EXPECT_EQ(autoMaker->list[6]->Name(), "Cell_6");
}

}  // namespace
