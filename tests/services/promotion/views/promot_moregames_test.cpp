// The more-games window: opened by the promotion manager from its template against the loopback
// promotion server, its tabs and their game lists, and the page slides between tabs in real time.
#include "services/promotion/views/promot_moregames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/time.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/screen.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/views/promot_interstitial.h"
#include "services/promotion/views/promot_video_player.h"
#include "tests/services/promotion/promotion_fixture.h"

namespace {

using namespace Lumora;
using engine::Vector2;

// Two kinds of test share this fixture. Some open the window through the manager once its game
// list has come from the server; others build a bare window with MakeWindow, where the positions
// and the slide time are known exactly.
class PromotMoregamesTest : public promotion_test::PromotionFixture {
protected:
    void SetUp() override {
        PromotionFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
    }
    LumoraManagers& Manager() { return *LumoraManagers::Instance(); }

    // A window built in code with tabs of these indices, each a page and a captioned button; the
    // parking places at x = -1000 and 1000, the shown place at 0; slides of one second.
    PromotMoregames* MakeWindow(std::vector<int> indices) {
        auto* root = Create("Window");
        root->AddComponent<engine::RectTransform>();
        auto* window = root->AddComponent<PromotMoregames>();
        window->tweenDuration = 1;
        // Linear easing lets a position be worked out from the time: halfway through the
        // one-second slide a page is halfway between its two places.
        window->hideTweenType = window->showTweenType = engine::Ease::Linear;
        auto place = [&](const char* name, float x) {
            auto* rect = Create(name)->AddComponent<engine::RectTransform>();
            // Parented before it is positioned, so that `x` is measured inside the window.
            rect->SetParent(root->transform, false);
            rect->anchoredPosition = {x, 0};
            return rect;
        };
        window->leftSideHideTransform = place("Left", -1000);
        window->centerShowTransform = place("Centre", 0);
        window->rightSideHideTransform = place("Right", 1000);
        for (size_t i = 0; i < indices.size(); ++i) {
            PromotMoregamesTap tap;
            tap.tapIndex = indices[i];
            tap.tapWindow = place(("Page" + std::to_string(i)).c_str(), 0);
            auto* button = place(("Button" + std::to_string(i)).c_str(), 0)->gameObject->AddComponent<PromotMoregameTapButton>();
            button->stateLable = button->gameObject->AddComponent<engine::Text>();
            // Red stands for the selected tab and white for the others, which is how Selected
            // tells them apart.
            button->onStateLableColor = engine::Color::Red();
            button->offStateLableColor = engine::Color::White();
            tap.tapButton = button;
            // The tab is copied into the window's own list, so the tests have to take their tabs
            // from `window->taps`.
            window->taps.push_back(tap);
        }
        // The window is handed over after one frame, already settled: its first tab is current and
        // the other pages are inactive.
        Step();
        return window;
    }
    static float X(const PromotMoregamesTap& tap) { return tap.tapWindow->anchoredPosition.x; }
    static bool Active(const PromotMoregamesTap& tap) { return tap.tapWindow->gameObject->ActiveSelf(); }
    static bool Selected(const PromotMoregamesTap& tap) {
        return tap.tapButton->stateLable->color == engine::Color::Red();
    }
};

TEST_F(PromotMoregamesTest, Opening_ShowsTheWindowWithItsTabsAndTheFirstTabsGames) {
    auto first = promotion_test::IconGame("g1", "com.maker.one");
    first.rating = 4.5;
    server.SetPromoted({first, promotion_test::IconGame("g2", "com.maker.two")});
    // The window is opened once the manager holds the game list. Pump has a time limit, so a list
    // that does not arrive fails the test instead of hanging it.
    ASSERT_TRUE(Pump([&] { return Manager().hasLoadPromotGameList(); }));
    EXPECT_FALSE(Manager().InShowingPromotMoregames());
    EXPECT_TRUE(Manager().OpenPromotMoreGames(false));
    PromotMoregames* window = Manager().currentPromotMoregames.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Manager().InShowingPromotMoregames());
    // Waits for both cells and for the sprite in each of them, since the checks below read the
    // icon as well as the texts.
    ASSERT_TRUE(Pump([&] {
        auto* list = window->taps[0].scrollList.Get();
        return list->items.size() == 2 && list->items[0]->imageInfos[0].image->sprite &&
               list->items[1]->imageInfos[0].image->sprite;
    }));

    // The tabs come in the template's order: the promoted games, the further games, the trailers.
    // The other tests rely on these indices.
    ASSERT_EQ(window->taps.size(), 3u);
    const PromotMoregamesTap& top = window->taps[0];
    const PromotMoregamesTap& all = window->taps[1];
    // Compared by address: the current tab is the entry in `taps` itself, not a copy of it.
    EXPECT_EQ(window->currentTap(), &top);
    EXPECT_FLOAT_EQ(X(top), 0);
    EXPECT_TRUE(Active(top));
    EXPECT_FALSE(Active(all));  // parked at the left
    EXPECT_EQ(top.tapButton->stateImage->sprite, top.tapButton->onStateSprite);
    EXPECT_EQ(all.tapButton->stateImage->sprite, all.tapButton->offStateSprite);

    PromotDetailFillItem* cell = top.scrollList->items[0].Get();
    EXPECT_TRUE(cell->gameObject->ActiveInHierarchy());
    EXPECT_EQ(cell->gameName->text, "Game g1");
    EXPECT_EQ(cell->rating_ValueText->text, "(4.5)");
    EXPECT_TRUE(cell->platformFlags[0].platformFlags[0]->ActiveSelf());  // the Android badge
    EXPECT_NE(cell->imageInfos[0].image->sprite, nullptr);               // the icon from the cache
    // Three cells a row: one row fits, so the content is as high as the page.
    EXPECT_FLOAT_EQ(top.scrollList->itemParent->GetRect().height, 490);
    engine::LayoutRebuilder::RebuildAll();  // as before the next picture is drawn
    auto x = [](PromotDetailFillItem* c) { return dynamic_cast<engine::RectTransform*>(c->gameObject->transform)->anchoredPosition.x; };
    // More than 300 units apart means that the second cell stands in another column. In a single
    // column both would have the same x, as the portrait test checks.
    EXPECT_GT(x(top.scrollList->items[1].Get()) - x(cell), 300);  // side by side

    // A second opening activates the same window.
    window->gameObject->SetActive(false);
    // Hidden is not closed: the manager reports that nothing is showing but still keeps the
    // window, so the next opening can reuse it.
    EXPECT_FALSE(Manager().InShowingPromotMoregames());
    EXPECT_TRUE(Manager().OpenPromotMoreGames(false));
    EXPECT_EQ(Manager().currentPromotMoregames.Get(), window);
    EXPECT_TRUE(window->gameObject->ActiveSelf());
    // Placed last, so that anything logged above Info while loading, opening or reopening fails
    // the test.
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

TEST_F(PromotMoregamesTest, PortraitWindow_TurnsItsCanvasAndStacksTheCells) {
    server.SetPromoted({promotion_test::IconGame("g1", "com.maker.one"), promotion_test::IconGame("g2", "com.maker.two")});
    ASSERT_TRUE(Pump([&] { return Manager().hasLoadPromotGameList(); }));
    // Turned before the window is opened, so the new window meets a portrait screen from its first
    // frame.
    engine::Screen::SetSize(720, 1280);
    Manager().OpenPromotMoreGames(false);
    PromotMoregames* window = Manager().currentPromotMoregames.Get();
    PromotScrollList* list = window->taps[0].scrollList.Get();
    ASSERT_TRUE(Pump([&] { return list->items.size() == 2; }));
    Step(3);
    EXPECT_EQ(window->GetComponent<engine::CanvasScaler>()->referenceResolution, (Vector2{720, 1280}));
    engine::LayoutRebuilder::RebuildAll();
    auto at = [](PromotDetailFillItem* c) { return dynamic_cast<engine::RectTransform*>(c->gameObject->transform)->anchoredPosition; };
    Vector2 first = at(list->items[0].Get());
    Vector2 second = at(list->items[1].Get());
    EXPECT_FLOAT_EQ(first.x, second.x);  // one column
    // The y axis points up, so a positive difference puts the second cell below the first.
    EXPECT_GT(first.y - second.y, 100);
    // The screen size is static state, so the test puts back the size it changed.
    engine::Screen::SetSize(1280, 720);
}

TEST_F(PromotMoregamesTest, FurtherGamesTab_SlidesInAndLoadsMorePages_CloseEndsTheWindow) {
    server.SetPromoted({promotion_test::IconGame("g1", "com.maker.one")});
    // One page of two games and one of a single game: growth of the list from 2 to 3 then shows
    // that the second page has been loaded.
    server.SetUnPromotedPages({{promotion_test::IconGame("u1", "com.maker.u1"), promotion_test::IconGame("u2", "com.maker.u2")},
                               {promotion_test::IconGame("u3", "com.maker.u3")}});
    ASSERT_TRUE(Pump([&] { return Manager().hasLoadPromotGameList(); }));
    Manager().OpenPromotMoreGames(false);
    PromotMoregames* window = Manager().currentPromotMoregames.Get();
    Step();
    engine::Time::timeScale = 0;  // a paused game: the slides run in real time
    const PromotMoregamesTap& all = window->taps[1];
    // A click sent through the event system also checks that the button is wired to the window,
    // which a direct call of OnTapClick would not.
    ASSERT_TRUE(engine::EventSystem::SimulateClick(all.tapButton->gameObject));
    EXPECT_EQ(window->currentTap(), &all);
    EXPECT_TRUE(Active(all));
    // Read with no frame stepped since the click: the click itself activates the page and puts it
    // at its starting place.
    EXPECT_FLOAT_EQ(X(all), window->rightSideHidePosition().x);  // comes in from the right
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(X(all), 0);
    EXPECT_FALSE(Active(window->taps[0]));
    // Finished tweens leave this list, so an empty one means that no slide is still running.
    EXPECT_TRUE(window->inTweeningTweens.empty());

    PromotScrollList* list = all.scrollList.Get();
    ASSERT_TRUE(Pump([&] { return list->infos.size() == 2; }));
    // The data is there, but the list gets one more frame to show it before its load-more button
    // is looked up and clicked.
    Step();
    engine::GameObject* more = list->dragToLoadMoreContentFlags[0].Get();
    ASSERT_TRUE(more->ActiveInHierarchy());
    ASSERT_TRUE(engine::EventSystem::SimulateClick(more));
    ASSERT_TRUE(Pump([&] { return list->infos.size() == 3; }));
    // Games from a further page go behind those already listed, so the only game of the second
    // page lands at index 2.
    EXPECT_EQ(list->items[2]->gameName->text, "Game u3");

    // A Ref compares equal to null once its object has been destroyed, so it can still be asked
    // after the window is gone, which a plain pointer could not. The check comes a frame after
    // Close.
    engine::Ref<engine::GameObject> object = window->gameObject;
    window->Close();
    Step();
    EXPECT_EQ(object, nullptr);
    EXPECT_FALSE(Manager().InShowingPromotMoregames());
    // The closed window no longer exists, so this opening has to make another one, unlike the
    // opening after a mere SetActive(false).
    EXPECT_TRUE(Manager().OpenPromotMoreGames(false));  // a new window
    EXPECT_NE(Manager().currentPromotMoregames, nullptr);
    // The time scale is static state as well, so the game is set running again here.
    engine::Time::timeScale = 1;
}

TEST_F(PromotMoregamesTest, TrailersTab_PlaysAPromotedGamesCachedShortVideo) {
    // Opened as binary, so that no byte of the clip is changed on its way to the server.
    std::ifstream clip(testing_support::SourceDir() + "/content/Resources/Videos/bars.mp4", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(clip), {}};
    auto withVideo = promotion_test::IconGame("g2", "com.maker.two");
    // Only g2 gets a clip, so the trailers tab has to pass over g1 although that game comes first
    // in the list.
    withVideo.resources.push_back({"clip2", 4, "trailer.mp4", bytes});
    server.SetPromoted({promotion_test::IconGame("g1", "com.maker.one"), withVideo});
    ASSERT_TRUE(Pump([&] { return Manager().hasLoadPromotGameList(); }));
    Manager().OpenPromotMoreGames(false);
    PromotMoregames* window = Manager().currentPromotMoregames.Get();
    Step();
    const PromotMoregamesTap& trailers = window->taps[2];
    ASSERT_TRUE(engine::EventSystem::SimulateClick(trailers.tapButton->gameObject));
    auto* item = trailers.tapWindow->gameObject->GetComponent<PromotVideo>();
    ASSERT_NE(item, nullptr);
    auto* player = item->detailItem->videoInfos[0].player->gameObject->GetComponent<PromotVideoPlayer>();
    // The clip has to arrive from the server before it can play, so the test pumps until playback
    // starts and does not count on a fixed number of frames.
    ASSERT_TRUE(Pump([&] { return player->isPlaying(); }));
    EXPECT_TRUE(item->itemRoot->ActiveInHierarchy());
    EXPECT_EQ(item->detailItem->gameName->text, "Game g2");  // the one game with a video
    EXPECT_NE(item->detailItem->imageInfos[0].image->sprite, nullptr);
    StepSeconds(1.5);
    EXPECT_TRUE(player->isPlaying());  // the trailer loops
    // Counted before the player is muted below, so the figure comes from playing with the sound
    // on.
    EXPECT_GT(player->videoCtrl->deliveredAudioFrames(0), 0) << "with its sound";
    player->mute(true);
    EXPECT_TRUE(PromotVideoPlayer::GetMute(player->videoCtrl.Get()));
    window->OnTapClick(window->taps[0].tapButton.Get());
    StepSeconds(0.5);
    EXPECT_FALSE(trailers.tapWindow->gameObject->ActiveSelf());  // parked: the video no longer runs
}

// The tab indices decide the direction. From 0 to 2 the pages move left and the new one enters
// from the right; from 2 to 1 it is the other way round.
TEST_F(PromotMoregamesTest, Slides_ForwardToTheLeftBackToTheRight) {
    PromotMoregames* window = MakeWindow({0, 1, 2});
    auto& taps = window->taps;
    EXPECT_EQ(window->currentTap(), &taps[0]);
    EXPECT_TRUE(Selected(taps[0]));
    EXPECT_FALSE(Active(taps[1]));
    EXPECT_FALSE(Active(taps[2]));

    window->OnTapClick(taps[2].tapButton.Get());
    StepSeconds(0.5);
    // Halfway through a linear slide, 0 to -1000 gives -500 and 1000 to 0 gives 500. The tolerance
    // of 20 leaves room for one frame at 60 a second, which is 1000 / 60 = 16.7 units.
    EXPECT_NEAR(X(taps[0]), -500, 20);  // on its way out to the left
    EXPECT_NEAR(X(taps[2]), 500, 20);   // on its way in from the right
    EXPECT_TRUE(Selected(taps[2]));
    EXPECT_FALSE(Selected(taps[0]));
    // With 1.1 s in all the slide is over, so the end positions are exact and the page that left
    // is inactive.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(X(taps[0]), -1000);
    EXPECT_FALSE(Active(taps[0]));
    EXPECT_FLOAT_EQ(X(taps[2]), 0);

    window->OnTapClick(taps[1].tapButton.Get());
    StepSeconds(0.5);
    EXPECT_NEAR(X(taps[2]), 500, 20);   // back: out to the right
    EXPECT_NEAR(X(taps[1]), -500, 20);  // in from the left
    // A press while sliding: the running slides end where they were going first.
    window->OnTapClick(taps[0].tapButton.Get());
    // No frame has run since the press. It ended the slide from 2 to 1 at once: page 2 jumped from
    // about 500 to 1000 and was switched off, and page 1 jumped from about -500 to 0, where its
    // next slide begins.
    EXPECT_FALSE(Active(taps[2]));
    EXPECT_FLOAT_EQ(X(taps[2]), 1000);
    EXPECT_NEAR(X(taps[1]), 0, 20);  // now leaving for the right
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(X(taps[0]), 0);
    EXPECT_FLOAT_EQ(X(taps[1]), 1000);

    // The shown tab's button changes nothing.
    window->OnTapClick(taps[0].tapButton.Get());
    // Empty straight after the press, with no frame stepped, so no slide was started at all.
    EXPECT_TRUE(window->inTweeningTweens.empty());
    EXPECT_FLOAT_EQ(X(taps[0]), 0);
}

TEST_F(PromotMoregamesTest, EqualIndices_CountAsForward) {
    PromotMoregames* window = MakeWindow({3, 3});
    window->OnTapClick(window->taps[1].tapButton.Get());
    // The new page has the same index as the current one and still starts at the right, as it
    // would with a higher index. Only a lower index counts as going back.
    EXPECT_FLOAT_EQ(X(window->taps[1]), 1000);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(X(window->taps[0]), -1000);
}

TEST_F(PromotMoregamesTest, Faults_NoTabsOrAStrangeButton_AreLogged) {
    // A window without tabs is logged as an error but does not stop the run: the test goes on to
    // build a second window.
    MakeWindow({});
    EXPECT_TRUE(Logged().Contains("Error Tap Window Count"));
    PromotMoregames* window = MakeWindow({0, 1});
    auto* stranger = Create("Stranger")->AddComponent<PromotMoregameTapButton>();
    // The button belongs to none of the window's tabs, so the press is logged and ignored and the
    // first tab stays current.
    window->OnTapClick(stranger);
    EXPECT_TRUE(Logged().Contains("Cann't Find Target TapWindow"));
    EXPECT_EQ(window->currentTap(), &window->taps[0]);
}

}  // namespace
