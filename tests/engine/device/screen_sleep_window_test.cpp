// The screen-sleep wish reaching the desktop: with the window open, the game's time-out switches
// SDL's screen saver, and a wish made before the window opened holds once it is open.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/application.h"
#include "engine/app/window/sdl_window_backend.h"
#include "engine/device/screen_sleep.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

// Named with the window tests, whose exit leak check the software GL driver's threads crash.
class WindowRenderScreenSleepTest : public testing_support::UIFixture {
protected:
    void SetUp() override {
        setenv("LP_NUM_THREADS", "2", 0);
        UIFixture::SetUp();
    }
    void TearDown() override {
        world_.reset();
        window_.Close();
        engine::ScreenSleep::SetTimeout(engine::ScreenSleep::kSystemSetting);
        UIFixture::TearDown();
    }
    void Open() {
        engine::AppOptions options;
        options.contentDir = testing_support::SourceDir() + "/content";
        ASSERT_TRUE(window_.Open(options));
    }
    engine::SdlWindowBackend window_;
};

TEST_F(WindowRenderScreenSleepTest, TimeoutSwitchesTheDesktopScreenSaver) {
    engine::ScreenSleep::SetTimeout(engine::ScreenSleep::kSystemSetting);
    Open();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the system setting holds from the start, not SDL's own default";
    engine::ScreenSleep::SetTimeout(engine::ScreenSleep::kNeverSleep);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    engine::ScreenSleep::SetTimeout(engine::ScreenSleep::kSystemSetting);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowRenderScreenSleepTest, WishBeforeTheWindowOpens_HoldsOnceItIsOpen) {
    engine::ScreenSleep::SetTimeout(engine::ScreenSleep::kNeverSleep);
    Open();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

}  // namespace
