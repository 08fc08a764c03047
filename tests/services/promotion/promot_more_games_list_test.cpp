// The more-games list page: its readiness wait in real time and the one callback on closing.
#include "services/promotion/promot_more_games_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/application.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "framework/core/time_manager.h"
#include "services/ads/sdk_manager.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/views/promot_scroll_list.h"
#include "services/promotion/views/promot_scroll_list_page_point.h"
#include "services/promotion/views/promot_scroll_list_page_select.h"
#include "tests/services/promotion/promotion_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

class PromotMoreGamesListTest : public testing_support::SceneFixture {
protected:
    Lumora::PromotMoreGamesList& Page() { return *Lumora::PromotMoreGamesList::Instance(); }
    void Show() {
        Page().ShowAndCheckAfterTimeout([this] { ++successes; }, [this] {
            ++failures;
            failedAt = engine::Time::realtimeSinceStartup;
        });
    }
    int successes = 0;
    int failures = 0;
    double failedAt = -1;
};

TEST_F(PromotMoreGamesListTest, Instance_IsAPersistentPageNamedAfterItsClass) {
    auto* page = Lumora::PromotMoreGamesList::Instance();
    EXPECT_EQ(page->gameObject->Name(), "PromotMoreGamesList");
    LoadScene("Garage");
    EXPECT_EQ(Lumora::PromotMoreGamesList::Instance(), page);
}

TEST_F(PromotMoreGamesListTest, UnreadyPage_FailsWhenItsWaitEndsInRealTimeEvenWhilePaused) {
    engine::Settings::Set("promotion.baseUrl", "https://127.0.0.1:1");  // set, but nothing answers
    Page().InitWithCheckTimeout();
    engine::Time::timeScale = 0;
    Show();
    StepSeconds(9.9);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(Page().IsWaiting());
    StepSeconds(0.2);
    EXPECT_EQ(failures, 1);
    EXPECT_NEAR(failedAt, 10.0, 0.05);
    StepSeconds(1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(Page().InShowingPromotMoregameList());
}

TEST_F(PromotMoreGamesListTest, NoPromotionServer_NoWaitAndTheFailureCallbackRunsAtOnce) {
    Page().InitWithCheckTimeout();
    EXPECT_FALSE(Page().IsWaiting());
    Show();
    EXPECT_EQ(failures, 1);
    EXPECT_NE(engine::GameObject::Find("LumoraManagers"), nullptr);  // made by the first readiness test
}

TEST_F(PromotMoreGamesListTest, ShowAfterTheWaitEnded_FailsAtOnce) {
    Page().defaultMaxTimeout = 0.5f;
    Page().InitWithCheckTimeout();
    StepSeconds(0.6);
    Show();
    EXPECT_EQ(failures, 1);
}

TEST_F(PromotMoreGamesListTest, FailingCallback_IsLoggedAndThePageStillCloses) {
    Page().defaultMaxTimeout = 0.1f;
    Page().InitWithCheckTimeout();
    ASSERT_NE(Page().timeFreezer, nullptr);
    Page().timeFreezer->FreezeTime();
    Page().ShowAndCheckAfterTimeout(nullptr, [] { throw std::runtime_error("menu gone"); });
    StepSeconds(0.2);
    EXPECT_TRUE(Logged().Contains(" Close Game List Fail  Callback Exception : menu gone"));
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);  // its lock is removed
}

TEST_F(PromotMoreGamesListTest, WaitOfZeroSeconds_NoWaitAndThePageObjectIsInactive) {
    Page().InitWithCheckTimeout(0);
    EXPECT_FALSE(Page().IsWaiting());
    EXPECT_FALSE(Page().gameObject->ActiveSelf());
    EXPECT_FALSE(Page().rootItem->ActiveSelf());
}

// The page from its template against the loopback promotion server.
class PromotMoreGamesListShowTest : public promotion_test::PromotionFixture {
protected:
    Lumora::PromotMoreGamesList& Page() { return *Lumora::PromotMoreGamesList::Instance(); }
    Lumora::LumoraManagers& Manager() { return *Lumora::LumoraManagers::Instance(); }
    void SetGames(int count, int brokenIcons = 0) {
        std::vector<testing_support::PromotTestGame> games;
        for (int i = 0; i < count; ++i) {
            auto game = promotion_test::IconGame("g" + std::to_string(i), "com.maker.game" + std::to_string(i));
            if (i >= count - brokenIcons) game.resources[0].md5 = std::string(32, '0');
            games.push_back(game);
        }
        games[0].rating = 4.5;
        server.SetPromoted(games);
    }
    Lumora::PromotScrollList* List() { return Page().rootItem->GetComponentInChildren<Lumora::PromotScrollList>(true); }
    engine::GameObject* Control(const std::string& path) {
        engine::Transform* found = Page().rootItem->transform->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->gameObject : nullptr;
    }
    // Whether a page waiting 3 s is shown with these games, the last `brokenIcons` of them failing
    // their download; the failure callback runs exactly when it is not.
    bool ShownWith(int games, int brokenIcons) {
        SetGames(games, brokenIcons);
        Page().InitWithCheckTimeout(3);
        Page().ShowAndCheckAfterTimeout([&] { ++successes; }, [&] { ++failures; });
        PumpFor(3.2);
        bool shown = Page().InShowingPromotMoregameList();
        EXPECT_EQ(failures, shown ? 0 : 1);
        return shown;
    }
    int successes = 0;
    int failures = 0;
};

TEST_F(PromotMoreGamesListShowTest, Splash_ShowsThePageWhenReady_FreezesTime_AndClosingDestroysItHalfASecondLater) {
    engine::Screen::SetSize(1280, 720);
    SetGames(5);
    Page().InitWithCheckTimeout();
    Page().ShowAndCheckAfterTimeout([&] { ++successes; }, [&] { ++failures; });
    EXPECT_TRUE(Page().IsWaiting());
    ASSERT_TRUE(Pump([&] { return Page().InShowingPromotMoregameList(); }));
    Step();
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(Control("Title")->GetComponent<engine::Text>()->text, engine::Application::ProductName());
    Step(2);

    // The promoted games, three to a card page; the first card as the player sees it.
    Lumora::PromotScrollList* list = List();
    ASSERT_EQ(list->items.size(), 5u);
    Lumora::PromotDetailFillItem* first = list->items[0].Get();
    EXPECT_EQ(first->gameName->text, "Game g0");
    EXPECT_EQ(first->rating_ValueText->text, "(4.5)");
    EXPECT_EQ(first->install->text, "(1,000)");
    EXPECT_TRUE(first->platformFlags[0].platformFlags[0]->ActiveSelf());  // the Android badge
    EXPECT_NE(first->imageInfos[0].image->sprite, nullptr);               // its icon from the cache
    EXPECT_TRUE(first->freeDownLoadButtons[0]->ActiveSelf());

    // Two pages with their points; the arrow turns to the second.
    auto* pager = Page().rootItem->GetComponentInChildren<Lumora::PromotScrollListPageSelect>(true);
    auto* points = Page().rootItem->GetComponentInChildren<Lumora::PromotScrollListPagePoint>(true);
    EXPECT_EQ(pager->maxPage(), 2);
    ASSERT_EQ(points->pointList.size(), 2u);
    EXPECT_TRUE(engine::EventSystem::SimulateClick(Control("Landscape/NextPage")));
    EXPECT_EQ(pager->nowPage(), 1);
    EXPECT_EQ(points->pointList[1]->sprite, points->spriteOn);
    StepSeconds(1.5);
    EXPECT_NEAR(list->itemParent->anchoredPosition.x, -1080, 0.2);

    EXPECT_TRUE(engine::EventSystem::SimulateClick(Control("ContinueButton")));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    engine::Ref<engine::GameObject> object = Page().gameObject;
    Step();
    EXPECT_EQ(engine::Time::timeScale, 1);
    StepSeconds(0.38);
    EXPECT_NE(object, nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(object, nullptr);
    EXPECT_NE(Lumora::PromotMoreGamesList::Instance(), nullptr);  // made again for the next use
    EXPECT_NE(Lumora::PromotMoreGamesList::Instance()->gameObject, object.Get());
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

TEST_F(PromotMoreGamesListShowTest, PortraitScreen_OneLargerCardAPage) {
    engine::Screen::SetSize(720, 1280);
    SetGames(3);
    Page().InitWithCheckTimeout();
    Page().ShowAndCheckAfterTimeout([&] { ++successes; }, [&] { ++failures; });
    ASSERT_TRUE(Pump([&] { return Page().InShowingPromotMoregameList(); }));
    Step(3);
    EXPECT_TRUE(Control("Portrait")->ActiveSelf());
    EXPECT_FALSE(Control("Landscape")->ActiveSelf());
    auto* pager = Control("Portrait/Games")->GetComponent<Lumora::PromotScrollListPageSelect>();
    EXPECT_EQ(pager->maxPage(), 3);
    EXPECT_EQ(pager->scrollList->items.size(), 3u);
    EXPECT_TRUE(engine::EventSystem::SimulateClick(Control("Portrait/NextPage")));
    EXPECT_EQ(pager->nowPage(), 1);
    engine::Screen::SetSize(1280, 720);
}

TEST_F(PromotMoreGamesListShowTest, InterstitialChain_ShowsTheReadyPageAtOnce) {
    SetGames(3);
    Page().InitWithCheckTimeout();
    ASSERT_TRUE(Pump([&] { return Page().readyToShow(); }));
    StepSeconds(2);  // past the start-up grace
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", false);
    Step(2);
    EXPECT_TRUE(Page().InShowingPromotMoregameList());
    EXPECT_EQ(engine::Time::timeScale, 0);
    Page().CloseGameList();  // no callbacks were given
    Step();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(PromotMoreGamesListShowTest, RightNowWhileNotReady_FailsAtOnce) {
    SetGames(3);
    Page().InitWithCheckTimeout();
    Page().ShowAndCheckRightNow([&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(Page().gameObject->ActiveSelf());
}

TEST_F(PromotMoreGamesListShowTest, QueriesWithinTheStartUpGrace_AnswerWithoutTesting) {
    SetGames(3);
    Page().InitWithCheckTimeout(0);  // no wait: only outside queries test
    ASSERT_TRUE(Pump([&] {
        return Manager().hasLoadPromotGameList() && Manager().IsPromotResourceReady(3, {Lumora::PromotResourceType::Icon});
    }));
    ASSERT_LT(engine::Time::realtimeSinceStartup, 1.5);
    // The grace runs down by the frames in which the page is asked.
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_FALSE(Page().readyToShow());
        Step();
    }
    Step(100);  // frames nobody asks in do not count
    for (int frame = 0; frame < 30; ++frame) {
        Page().readyToShow();
        Step();
    }
    EXPECT_TRUE(Page().readyToShow());
}

// The template asks for the icons of the first three games: with fewer games, theirs decide.
TEST_F(PromotMoreGamesListShowTest, ResourceCondition_TwoGamesWithTheirIcons_Ready) { EXPECT_TRUE(ShownWith(2, 0)); }
TEST_F(PromotMoreGamesListShowTest, ResourceCondition_OneOfTheFirstIconsBroken_NotReady) { EXPECT_FALSE(ShownWith(2, 1)); }
TEST_F(PromotMoreGamesListShowTest, ResourceCondition_ABrokenIconBeyondTheFirstThree_Ready) { EXPECT_TRUE(ShownWith(4, 1)); }

}  // namespace
