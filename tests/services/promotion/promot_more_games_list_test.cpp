// The more-games list page: its readiness wait in real time and the one callback on closing.
#include "services/promotion/promot_more_games_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "framework/core/time_manager.h"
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
    TimeManager::FreezeTime(Page().gameObject);
    Page().ShowAndCheckAfterTimeout(nullptr, [] { throw std::runtime_error("menu gone"); });
    StepSeconds(0.2);
    EXPECT_TRUE(Logged().Contains("menu gone"));
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);  // its lock is removed
}

}  // namespace
