// The exit dialog's buttons: each counts its tap; No and More Games close the dialog, Yes quits.
#include "services/ads/exit_game.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "tests/support/scene_fixture.h"

namespace {

// Opens the dialog in a fresh world, calls a button's handler directly and checks what it leaves
// behind: a tap counter in the preferences, the dialog's object, the quit request and the log
// line.
class ExitGameTest : public testing_support::SceneFixture {
protected:
    ExitGame* Open() { return Create("ExitGame")->AddComponent<ExitGame>(); }
};

TEST_F(ExitGameTest, Creation_CountsTheDisplay) {
    Open();
    Open();
    Step();
    // The "{0}" is part of the key as stored and is not filled in.
    EXPECT_EQ(engine::Prefs::GetInt("exit page display times {0}"), 2);
}

TEST_F(ExitGameTest, Buttons_CountTheirTapAndCloseOrQuit) {
    struct Case {
        void (ExitGame::*press)();
        const char* counter;
        bool closes;
        bool quits;
    };
    const Case cases[] = {
        {&ExitGame::No, "exit page close tap times {0}", true, false},
        {&ExitGame::ShowMoreGame, "exit page moregames tap times {0}", true, false},
        {&ExitGame::Yes, "exit page exit tap times {0}", false, true},
    };
    for (const auto& c : cases) {
        // A new world for each case, so that no dialog or quit request from the last one is found.
        MakeWorld(testing_support::SourceDir() + "/content");
        ExitGame* dialog = Open();
        (dialog->*c.press)();
        Step();
        EXPECT_EQ(engine::Prefs::GetInt(c.counter), 1) << c.counter;
        // Looked up by name after a step, because the dialog's pointer must not be used once its
        // object is destroyed.
        EXPECT_EQ(engine::GameObject::Find("ExitGame") == nullptr, c.closes) << c.counter;
        EXPECT_EQ(world_->QuitRequested(), c.quits) << c.counter;
        EXPECT_EQ(Logged().Contains(ExitGame::kQuitLogLine), c.quits) << c.counter;
        // Without this the quit line of one case could be found in the next.
        Logged().Clear();
    }
}

}  // namespace
