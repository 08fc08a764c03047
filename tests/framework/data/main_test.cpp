/*
 * Exercises the shared Main object and the game data behind it. The first Sington call makes the
 * object in the persistent scene and starts the data store, so the tests watch the state on both
 * sides of that call. Later tests replace the static cash hook to see who posts it, and swap in a
 * world without content to see what the getters then hand out.
 */
#include "framework/data/main.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/data/game_data_access.h"
#include "framework/data/spend_cash_hooks.h"
#include "tests/support/game_data_scene_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The game data comes from the content's resource "gde_data", as in the game.
class MainTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        // The hook is static and outlives a test, so its value is kept here and put back in
        // TearDown; otherwise a lambda holding a reference to a finished test's local would remain
        // installed.
        savedPost_ = SpendCashHooks::postCashScale;
    }
    void TearDown() override {
        SpendCashHooks::postCashScale = savedPost_;
        GameDataSceneFixture::TearDown();
    }

private:
    decltype(SpendCashHooks::postCashScale) savedPost_;
};

TEST_F(MainTest, Main_SingtonMakesOnePersistentObjectAndStartsTheStore) {
    // The flag is true while the store still waits to be started, and false afterwards.
    EXPECT_TRUE(GameDataAccess::InitDataFlag());
    Main* main = Main::Sington();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(GameDataAccess::InitDataFlag());  // started before Sington returned
    EXPECT_TRUE(GameDataAccess::GetDataDictionary().IsLoaded());
    EXPECT_EQ(main->gameObject->Name(), "Main");
    EXPECT_EQ(main->gameObject->GetScene(), world_->PersistentScene());

    EXPECT_EQ(Main::Sington(), main);
    EXPECT_EQ(engine::GameObject::Find("Main"), main->gameObject);
    int count = 0;
    for (auto* component : engine::FindObjectsOfType<Main>()) count += component != nullptr;
    EXPECT_EQ(count, 1);

    LoadScene("Cover");
    Step();
    EXPECT_EQ(Main::Sington(), main);  // kept across the scene load
    EXPECT_EQ(main->GetUserData()->Key, "UserData");
    EXPECT_EQ(main->GetNowModeData()->Key, "Mode1");
    EXPECT_FALSE(Logged().Contains("Error initializing!"));
}

TEST_F(MainTest, Main_PostsCashScaleAsItself) {
    engine::Component* sender = nullptr;
    SpendCashHooks::postCashScale = [&sender](engine::Component* from) { sender = from; };
    Main* main = Main::Sington();
    int money = main->GetUserData()->GetMoney();
    // A negative amount is a gain: spending -25 raises the money by 25.
    main->SpendCash(-25);
    EXPECT_EQ(sender, main);
    EXPECT_EQ(main->GetUserData()->GetMoney(), money + 25);
}

TEST_F(MainTest, Main_MissingGameDataLogsOnceAndHandsOutNullState) {
    std::string emptyContent = testing_support::MakeTempDir("h-data-empty-content");
    MakeWorld(emptyContent);
    Main* main = Main::Sington();
    ASSERT_NE(main, nullptr);
    // Two getters run before the count, so a second attempt that logged again would make it 2.
    main->GetUserData();
    main->GetNowModeData();
    EXPECT_EQ(Logged().Count("Error initializing!"), 1);
    EXPECT_NE(main->GetUserData(), nullptr);
    EXPECT_TRUE(GameDataAccess::IsNullOrEmpty(main->GetUserData()));
    EXPECT_TRUE(GameDataAccess::IsNullOrEmpty(main->GetNowLevelData(1)));
    world_.reset();
    std::filesystem::remove_all(emptyContent);
}

}  // namespace
