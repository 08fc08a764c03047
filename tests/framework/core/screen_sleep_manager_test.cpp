// Keeping the screen awake while the game has focus.
#include "framework/core/screen_sleep_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "engine/device/screen_sleep.h"
#include "tests/support/scene_fixture.h"

namespace {

using ScreenSleepManagerTest = testing_support::SceneFixture;

TEST_F(ScreenSleepManagerTest, FirstInstance_StaysAcrossLoadsAndKeepsTheScreenAwake) {
    auto* first = Create("ScreenSleepManager")->AddComponent<ScreenSleepManager>();
    EXPECT_EQ(ScreenSleepManager::SleepTimeout(), ScreenSleepManager::kNeverSleep);
    // A second component must not take over _instance, and its object does not survive the load,
    // while the first one's does.
    Create("Twin")->AddComponent<ScreenSleepManager>();
    LoadScene("Garage");
    EXPECT_EQ(ScreenSleepManager::_instance.Get(), first);
    EXPECT_EQ(engine::GameObject::Find("Twin"), nullptr);
    EXPECT_NE(engine::GameObject::Find("ScreenSleepManager"), nullptr);
}

TEST_F(ScreenSleepManagerTest, FocusPauseAndQuit_SwitchAndLog) {
    auto* manager = Create("ScreenSleepManager")->AddComponent<ScreenSleepManager>();
    Step();  // application events reach started components
    // Losing focus hands the screen back to the system's own setting, logged as -2. The log lines
    // below show -1 for never sleeping.
    world_->SendApplicationFocus(false);
    EXPECT_EQ(ScreenSleepManager::SleepTimeout(), ScreenSleepManager::kSystemSetting);
    EXPECT_TRUE(Logged().Contains("OnApplicationFocus : False Sleep Time Out -2"));
    // False means the game is resuming, so the screen is kept awake again.
    world_->SendApplicationPause(false);
    EXPECT_TRUE(Logged().Contains("OnApplicationPause : False Sleep Time Out -1"));
    // With this switched off, quitting leaves the timeout at never sleep. The next test keeps the
    // default and sees the system setting return on quit.
    manager->enableScreenSlepWhenQuit = false;
    world_->SendApplicationQuit();
    EXPECT_EQ(ScreenSleepManager::SleepTimeout(), ScreenSleepManager::kNeverSleep);
    EXPECT_TRUE(Logged().Contains("OnApplicationQuit :  Sleep Time Out -1"));
}

TEST_F(ScreenSleepManagerTest, TimeOuts_ReachThePlatform) {
    std::vector<int> applied;
    engine::ScreenSleep::SetBackend([&applied](int timeout) { applied.push_back(timeout); });
    // Drops anything the backend may have received while being installed, so the list holds only
    // what the component causes.
    applied.clear();
    Create("ScreenSleepManager")->AddComponent<ScreenSleepManager>();
    Step();
    world_->SendApplicationFocus(false);
    world_->SendApplicationFocus(true);
    world_->SendApplicationQuit();
    // The backend holds a reference to the local list, so it must be removed before the test
    // returns; otherwise a later timeout would write to a dead vector.
    engine::ScreenSleep::SetBackend({});
    // In order: creation, focus lost, focus regained, quit. The frame stepped after creation must
    // add no entry of its own.
    const std::vector<int> expected{ScreenSleepManager::kNeverSleep, ScreenSleepManager::kSystemSetting,
                                    ScreenSleepManager::kNeverSleep, ScreenSleepManager::kSystemSetting};
    EXPECT_EQ(applied, expected);
}

}  // namespace
