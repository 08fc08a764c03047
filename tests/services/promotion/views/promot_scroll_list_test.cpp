// The promotion's game lists: cells made and reused per game, the content sized from the cell size,
// the state objects, pages of further games until the end, and scrolling by page.
#include "services/promotion/views/promot_scroll_list.h"

#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/vertical_layout_group.h"
#include "services/promotion/manager/lumora_managers.h"
#include "tests/services/promotion/promotion_fixture.h"

namespace {

using namespace Lumora;
using promotion_test::IconGame;

class PromotScrollListTest : public promotion_test::PromotionFixture {
protected:
    // A vertical list 400 units high whose cells are 100 high with 10 between and 5 + 5 margins.
    template <typename Kind>
    Kind* MakeList(bool start = true) {
        auto* root = Create("List");
        // The root stays inactive until the list's fields are set, so the list doesn't start on a
        // half-wired scene.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>()->sizeDelta = {600, 400};
        auto* view = root->AddComponent<engine::ScrollRect>();
        auto* content = Create("Content")->AddComponent<engine::RectTransform>();
        content->gameObject->transform->SetParent(root->transform, false);
        auto* layout = content->gameObject->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = 10;
        layout->padding.top = layout->padding.bottom = 5;
        view->content = content;
        view->horizontal = false;
        auto* bar = Create("Bar")->AddComponent<engine::Scrollbar>();
        view->verticalScrollbar = bar;
        auto* cellObject = Create("Cell");
        cellObject->AddComponent<engine::RectTransform>();
        cellObject->transform->SetParent(root->transform, false);
        auto* cellTemplate = cellObject->AddComponent<PromotDetailFillItem>();
        // The cell gets one icon slot and no text fields, so a filled cell is recognised by its
        // gameInfo and not by a shown name.
        cellTemplate->imageInfos.push_back({PromotResourceType::Icon, cellObject->AddComponent<engine::Image>(), nullptr});
        auto* element = cellObject->AddComponent<engine::LayoutElement>();
        // These minimum sizes are the cell size behind the height sums in the tests: a cell counts
        // 100 high although its own rectangle is never given a size.
        element->minWidth = 580;
        element->minHeight = 100;
        cellObject->SetActive(false);
        auto* list = root->AddComponent<Kind>();
        list->scrollRect = view;
        list->itemParent = content;
        list->layoutGroup = layout;
        list->itemTemplate = cellTemplate;
        empty = Create("Empty");
        allLoaded = Create("AllLoaded");
        list->emptyItemFlags = {empty};
        list->hasLoadAllContentFlags = {allLoaded};
        // With start false the caller gets an inactive list, can still set fields such as
        // additionElements or maxCountLimit, and then activates the object itself.
        if (start) root->SetActive(true);
        return list;
    }
    float ContentHeight(PromotScrollList* list) { return list->scrollRect->content->GetRect().height; }
    engine::GameObject* empty = nullptr;
    engine::GameObject* allLoaded = nullptr;
};

TEST_F(PromotScrollListTest, PromotedGames_FillOneCellEachAndSizeTheContent) {
    server.SetPromoted({IconGame("g1", "com.a"), IconGame("g2", "com.b"), IconGame("g3", "com.c")});
    LumoraManagers::Instance();
    // The server's games are set before the first Instance() call; from there the test pumps until
    // the manager has the list, so the view below starts with its data at hand.
    ASSERT_TRUE(Pump([&] { return LumoraManagers::Instance()->hasLoadPromotGameList(); }));
    auto* list = MakeList<PromotScrollList_PromotGames>();
    Step();
    ASSERT_TRUE(Pump([&] { return list->infos.size() == 3; }));
    ASSERT_EQ(list->items.size(), 3u);
    EXPECT_EQ(list->items[2]->gameName.Get(), nullptr);  // the test cell has no texts; its game is set
    EXPECT_EQ(list->items[2]->gameInfo->game_id, "g3");
    EXPECT_EQ(list->items[0]->gameObject->transform->Parent(), list->itemParent->gameObject->transform);
    EXPECT_FALSE(list->itemTemplate->gameObject->ActiveSelf());
    // Three cells of 100, two gaps of 10 and margins of 5 + 5 make 330. The inactive template is a
    // child of the root, not of the content, and adds nothing.
    EXPECT_FLOAT_EQ(ContentHeight(list), 3 * 100 + 2 * 10 + 10);
    EXPECT_FALSE(empty->ActiveSelf());
    // Filling a cell also notes an impression for its game, so three shown games leave three event
    // ids with the manager.
    EXPECT_EQ(LumoraManagers::Instance()->currentDisplayedEventIds.size(), 3u);
}

TEST_F(PromotScrollListTest, HeadersAndFooters_AddTheirSizeToTheContent) {
    auto* list = MakeList<PromotScrollList>(false);
    // Makes a fixed-height child of the content and returns its LayoutElement, the type
    // additionElements holds. The height sits in sizeDelta; no minimum size is set on the element.
    auto element = [&](const char* name, float height, bool active) {
        auto* rect = Create(name)->AddComponent<engine::RectTransform>();
        rect->gameObject->transform->SetParent(list->itemParent->gameObject->transform, false);
        rect->sizeDelta = {580, height};
        rect->gameObject->SetActive(active);
        return rect->gameObject->AddComponent<engine::LayoutElement>();
    };
    // The null entry must be skipped and logged with its index, and the inactive one must not
    // count: 60 + 40 = 100, without the 500.
    list->additionElements = {element("Header", 60, true), nullptr, element("Footer", 40, true),
                              element("HiddenFooter", 500, false)};
    PromotGameList two;
    for (int i = 0; i < 2; ++i) two.push_back(std::make_shared<PromotResponseBodyGameInfoAndResource>());
    // Both games share one id and still get a cell each; the list does not merge duplicates.
    for (auto& g : two) g->game_id = "a";
    list->gameObject->SetActive(true);
    list->AddInfos(&two);
    EXPECT_FLOAT_EQ(list->CaculateAdditionLayoutSize(engine::RectTransform::Axis::Vertical), 100);
    // That is 320: the additions' 100, two cells of 100, one gap of 10 and margins of 5 + 5. The
    // header and footer bring no extra spacing with them.
    EXPECT_FLOAT_EQ(ContentHeight(list), 60 + 40 + 2 * 100 + 10 + 10) << "the active header and footer count";
    EXPECT_TRUE(Logged().Contains("List additionElements[1] is null!"));
}

TEST_F(PromotScrollListTest, FurtherGames_ComePageByPageUntilTheEnd) {
    server.SetPromoted({IconGame("g1", "com.a")});
    server.SetUnPromotedPages({{IconGame("u1", "com.u1"), IconGame("u2", "com.u2")}, {IconGame("u3", "com.u3")}});
    LumoraManagers* manager = LumoraManagers::Instance();
    // Waits for the first page of two and for the manager to be idle, so that LoadNextPage below
    // doesn't meet a request still running.
    ASSERT_TRUE(Pump([&] { return manager->unPromotGames.size() == 2 && !manager->inActioning(); }));
    auto* list = MakeList<PromotScrollList_UnPromotGames>();
    Step();
    // The list starts with the page the manager already holds; the second page comes only after
    // LoadNextPage.
    EXPECT_EQ(list->infos.size(), 2u);
    EXPECT_FALSE(list->hasLoadAllContent);
    list->LoadNextPage();
    ASSERT_TRUE(Pump([&] { return list->hasLoadAllContent; }));
    EXPECT_EQ(list->infos.size(), 3u);
    EXPECT_TRUE(allLoaded->ActiveSelf());
    list->LoadNextPage();  // everything is there: only the state objects are updated
    EXPECT_EQ(list->infos.size(), 3u);
}

TEST_F(PromotScrollListTest, MaxCountLimit_CutsAPageAndEndsTheList) {
    auto* list = MakeList<PromotScrollList>(false);
    // Set before the list is activated. Of 8 + 5 = 13 games the second page may add only 2, and
    // reaching the limit marks the list as complete although no server reported an end.
    list->maxCountLimit = 10;
    PromotGameList eight, five;
    for (int i = 0; i < 8; ++i) eight.push_back(std::make_shared<PromotResponseBodyGameInfoAndResource>());
    for (int i = 0; i < 5; ++i) five.push_back(std::make_shared<PromotResponseBodyGameInfoAndResource>());
    for (auto& g : eight) g->game_id = "a";
    for (auto& g : five) g->game_id = "b";
    list->gameObject->SetActive(true);
    list->AddInfos(&eight);
    list->AddInfos(&five);
    EXPECT_EQ(list->infos.size(), 10u);
    EXPECT_TRUE(list->hasLoadAllContent);
    EXPECT_TRUE(allLoaded->ActiveSelf());
    EXPECT_EQ(list->items.size(), 10u);
}

TEST_F(PromotScrollListTest, LayoutArithmetic_AndPageScrolling) {
    // Three elements need 3 * 300 + 2 * 20 + 20 = 960, which fits into 1000; a fourth would need
    // 1280. The next line checks the same sum the other way round.
    EXPECT_EQ(PromotScrollList::GetMaxElementCount(1000, 300, 20, 20), 3);
    EXPECT_FLOAT_EQ(PromotScrollList::GetMinLayoutSize(3, 300, 20, 20), 960);
    // An element size of zero must give a count of zero and not a division by zero.
    EXPECT_EQ(PromotScrollList::GetMaxElementCount(100, 0, 0, 0), 0);
    auto* list = MakeList<PromotScrollList>();
    engine::Scrollbar* bar = list->scrollRect->verticalScrollbar.Get();
    // A bar size of 0.25 means a quarter of the content is visible. The value 0 to 1 covers the
    // other 0.75, so one page is 0.25 / 0.75 = 1/3 and the bar goes from 1 to 0.6667.
    bar->SetSize(0.25f);
    bar->SetValue(1);
    list->ScrollPageOffset(1);
    // The bar moves over time, so the value is read after 0.6 seconds, when the move has finished.
    StepSeconds(0.6);
    EXPECT_NEAR(bar->value, 0.6667f, 0.001f);
    bar->SetSize(1);  // everything visible: no page to move by, nothing divides by zero
    list->ScrollPageOffset(1);
    StepSeconds(0.6);
    EXPECT_NEAR(bar->value, 0.6667f, 0.001f);
    // The start of this vertical list is the bar's value 1, not 0.
    list->ScrollToStart();
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bar->value, 1);
}

}  // namespace
