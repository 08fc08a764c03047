// The promotion banner and interstitials against the loopback promotion server, headless: what a
// player would see in them (game name, rating, picture, buttons), where the banner sits, its locks,
// the impressions they report and the periodic re-pick in real time.
#include "services/promotion/views/promot_banner.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/time.h"
#include "engine/device/url_opener.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "framework/ui/color_aniamtion.h"
#include "services/ads/sdk_manager.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/views/promot_interstitial.h"
#include "services/promotion/views/promot_video_player.h"
#include "tests/services/promotion/promotion_fixture.h"

namespace {

using namespace Lumora;
using promotion_test::IconGame;
using testing_support::PromotTestGame;

// Adds one picture resource under the id "pic" plus the game's id. The game is taken by value, so
// the call can wrap IconGame directly and leaves the caller's copy alone.
PromotTestGame WithPicture(PromotTestGame game, int type) {
    game.resources.push_back({"pic" + game.id, type, "picture.png", testing_support::MakePngBytes(30, 160, 90, 64)});
    return game;
}

// The tests share one order: set up the server, load, wait until a game is ready, then show.
// Loading the list does not make a game ready; its picture has to arrive as well.
class PromotionViewsTest : public promotion_test::PromotionFixture {
protected:
    LumoraManagers& Manager() { return *LumoraManagers::Instance(); }
    // Call it after the server's games are set. A failed ASSERT returns from this helper only, so
    // the calling test goes on and fails at its own checks.
    void StartAndLoad() {
        Manager();
        ASSERT_TRUE(Pump([&] { return Manager().hasLoadPromotGameList(); }));
    }
    // Gives null if the object carries a plain transform instead of a RectTransform.
    static engine::RectTransform* Rect(engine::Component* c) {
        return dynamic_cast<engine::RectTransform*>(c->gameObject->transform);
    }
    static engine::GameObject* Child(engine::Component* item, const std::string& path) {
        return item->gameObject->transform->Find(path) ? item->gameObject->transform->Find(path)->gameObject : nullptr;
    }
};

TEST_F(PromotionViewsTest, Banner_ShowsAReadyGameAtTheTopThenTheBottom) {
    PromotTestGame game = IconGame("g1", "com.maker.one");
    game.rating = 4.5;
    server.SetPromoted({game});
    StartAndLoad();
    // The list is loaded by now, but the banner also needs the game's icon, which is fetched
    // separately.
    ASSERT_TRUE(Pump([&] { return Manager().IsPromotBannerReady(); }));
    Manager().ShowBannerAd();
    PromotBanner* banner = Manager().currentPromotBannerItem.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(LumoraManagers::IsInShowingBanner());
    EXPECT_TRUE(banner->itemRoot->ActiveInHierarchy());
    PromotDetailFillItem* cell = banner->detailItem.Get();
    EXPECT_EQ(cell->gameName->text, "Game g1");
    EXPECT_EQ(cell->rating_ValueText->text, "(4.5)");
    // The stars are filled by rating over five: 4.5 / 5 = 0.9.
    EXPECT_FLOAT_EQ(cell->rating_value->FillAmount(), 0.9f);
    EXPECT_EQ(cell->install->text, "(1,000)");
    // The cell switches between two sets of buttons, and a free game shows the download one while
    // the paid one is off.
    EXPECT_TRUE(cell->freeDownLoadButtons[0]->ActiveSelf());
    EXPECT_FALSE(cell->payforDownLoadButtons[0]->ActiveSelf());
    EXPECT_NE(cell->imageInfos[0].image->sprite, nullptr);
    engine::RectTransform* rect = Rect(cell);
    EXPECT_EQ(rect->anchorMin, (engine::Vector2{0.5f, 1}));
    EXPECT_EQ(rect->anchorMax, (engine::Vector2{0.5f, 1}));
    EXPECT_NEAR(rect->GetRect().width, 768, 0.01);  // 0.6 of the 1280 reference width
    EXPECT_NEAR(rect->GetRect().height, 100, 0.01);
    // Anchored to the top centre, the 100 high banner sits half its height below the edge, so its
    // upper side touches the screen's. At the bottom the same offset is +50.
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, -50}));
    EXPECT_EQ(Manager().currentDisplayedEventIds.size(), 1u);  // its impression waits for the minute

    PromotBannerShowOptions bottom(PromotBannerPosition::Botton, PromotBannerType::Banner);
    // Showing again with other options moves the existing banner instead of making a second one,
    // and the options are kept in preBannerShowOptions.
    Manager().ShowBannerAd(&bottom);
    EXPECT_EQ(Manager().currentPromotBannerItem.Get(), banner);
    EXPECT_EQ(rect->anchorMin, (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, 50}));
    EXPECT_EQ(LumoraManagers::preBannerShowOptions, bottom);

    // A tap on the free button reports the click and opens the store page.
    cell->SendClickPromotEvent();
    // Reporting the click and opening the page are two separate calls on the cell; the click count
    // below comes from the first.
    cell->OpenPromotItem();
    EXPECT_EQ(Manager().currentClickEventIds.size(), 1u);
    ExpectNothingLoggedAbove(engine::LogLevel::Info);  // the template loads cleanly
}

TEST_F(PromotionViewsTest, Banner_TapOnALinkToAnotherHostOpensNothing) {
    // The server names the game's page; only store links and the allowed https hosts are opened.
    PromotTestGame game = IconGame("g1", "com.maker.one");
    game.url = "https://evil.example/phish";
    server.SetPromoted({game});
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Manager().IsPromotBannerReady(); }));
    Manager().ShowBannerAd();
    PromotBanner* banner = Manager().currentPromotBannerItem.Get();
    ASSERT_NE(banner, nullptr);
    banner->detailItem->OpenPromotItem();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "");
    EXPECT_FALSE(Logged().Contains("Open URL: https://evil.example/phish"));
    // The refusal leaves a trace: one tap gives exactly one log line with the address that was not
    // opened.
    EXPECT_EQ(Logged().Count("Ignored promotion link (neither a store link nor an allowed https host): "
                             "https://evil.example/phish"),
              1);
}

TEST_F(PromotionViewsTest, Banner_PortraitPresetFromTheReferenceWidth) {
    server.SetPromoted({IconGame("g1", "com.maker.one")});
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Manager().IsPromotBannerReady(); }));
    Manager().ShowBannerAd();
    PromotBanner* banner = Manager().currentPromotBannerItem.Get();
    ASSERT_NE(banner, nullptr);
    // The orientation is read while FreshLayout runs, so the portrait size is needed just around
    // that call. Going back to landscape afterwards does not change the width already set.
    engine::Screen::SetSize(720, 1280);
    banner->bannerSizePortraitPreset = {{PromotBannerType::Banner, 0.6f, 100}};
    // 0.6 of 1080.7 is 648.42, but 648 is expected within 0.01: the fraction must be dropped on
    // the way to the banner's width.
    banner->canvasScaler()->referenceResolution = {1080.7f, 1920};
    banner->FreshLayout();
    engine::Screen::SetSize(1280, 720);
    EXPECT_NEAR(Rect(banner->detailItem.Get())->GetRect().width, 648, 0.01);
    banner->nowType = PromotBannerType::SmartBanner;
    // The screen is landscape again, so this is the list FreshLayout searches. With it empty no
    // size is found for SmartBanner, and the call must log that and leave the rectangle as it was.
    banner->bannerSizeLandscapePreset.clear();
    Manager().SetDebug(true);
    banner->FreshLayout();
    Manager().SetDebug(false);
    EXPECT_TRUE(Logged().Contains("Type SmartBanner, Position "));
    EXPECT_TRUE(Logged().Contains("Not Such Type Banner:SmartBanner"));
    EXPECT_NEAR(Rect(banner->detailItem.Get())->GetRect().width, 648, 0.01);  // the layout stays

    // A scaler the template names wins over the parents' and is kept.
    auto* own = Create("OwnScaler")->AddComponent<engine::CanvasScaler>();
    own->referenceResolution = {500, 800};
    banner->_canvasScaler = own;
    // Back to the type the portrait preset knows; the width now follows the new scaler, 0.6 * 500
    // = 300.
    banner->nowType = PromotBannerType::Banner;
    engine::Screen::SetSize(720, 1280);
    banner->FreshLayout();
    engine::Screen::SetSize(1280, 720);
    EXPECT_EQ(banner->canvasScaler(), own);
    EXPECT_NEAR(Rect(banner->detailItem.Get())->GetRect().width, 300, 0.01);
}

TEST_F(PromotionViewsTest, BannerLocks_HideItUntilTheLastIsGone) {
    server.SetPromoted({IconGame("g1", "com.maker.one")});
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Manager().IsPromotBannerReady(); }));
    Manager().ShowBannerAd();
    auto* first = Create("Dialog1");
    auto* second = Create("Dialog2");
    // Locks are held per object. Two are taken so that releasing the first shows that one
    // remaining lock is enough to keep the banner hidden.
    LumoraManagers::LockBanner(first);
    LumoraManagers::LockBanner(second);
    EXPECT_FALSE(Manager().currentPromotBannerItem->gameObject->ActiveSelf());
    EXPECT_FALSE(LumoraManagers::IsInShowingBanner());
    LumoraManagers::UnLockBanner(first);
    EXPECT_FALSE(Manager().currentPromotBannerItem->gameObject->ActiveSelf());
    LumoraManagers::UnLockBanner(second);
    EXPECT_TRUE(Manager().currentPromotBannerItem->gameObject->ActiveSelf());
    EXPECT_TRUE(LumoraManagers::IsInShowingBanner());

    LumoraManagers::LockBanner(first);
    // Hiding while locked withdraws the wish to show the banner, so the last unlock has nothing to
    // bring back.
    Manager().HideBannerAd();
    LumoraManagers::UnLockBanner(first);
    EXPECT_FALSE(Manager().currentPromotBannerItem->gameObject->ActiveSelf());  // not wanted any more
    LumoraManagers::LockBanner(second);
    engine::Destroy(second);
    // Lets the destroy take effect. The object can no longer release its lock itself, so without
    // the clean-up in ShowBannerAd the banner would stay hidden for good.
    Step();
    Manager().ShowBannerAd();  // the destroyed lock is dropped
    EXPECT_TRUE(Manager().currentPromotBannerItem->gameObject->ActiveSelf());
}

TEST_F(PromotionViewsTest, PromotionOff_TheBannerIsMadeButStaysHidden) {
    server.SetPromoteEnabled(false);
    Manager();
    // With promotion off the request ends in a failure, so the test waits for its log line and not
    // for a loaded list.
    ASSERT_TRUE(Pump([&] { return Logged().Contains("RequestPromotListFail:Has Disable Promot"); }));
    Manager().ShowBannerAd();
    ASSERT_NE(Manager().currentPromotBannerItem, nullptr);
    EXPECT_FALSE(Manager().currentPromotBannerItem->gameObject->ActiveSelf());
    EXPECT_FALSE(LumoraManagers::IsInShowingBanner());
}

TEST_F(PromotionViewsTest, Interstitial_ShowsAReadyGameWithItsPicture_ReportsItsImpression_AndCloses) {
    server.SetPromoted({WithPicture(IconGame("g1", "com.maker.one", true), 1), IconGame("g2", "com.maker.two", true)});
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Manager().IsPromotInterstitialReady(); }));
    // Both games were listed, so readiness for interstitials depends on the resources a game has
    // and not on being promoted.
    EXPECT_EQ(Manager().promotInterstitialGames.size(), 1u);  // g2 has no interstitial picture
    // Brings real time to 60.1 seconds after startup however long loading took: after 2 seconds of
    // loading it pumps for 58.1 more. The show call below therefore falls after the first minute.
    PumpFor(60 - engine::Time::realtimeSinceStartup + 0.1);
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "", false);
    PromotInterstital* shown = Manager().currentPromotInterstital.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Manager().InShowingInterstitalTypePromotItem());
    EXPECT_TRUE(shown->itemRoot->ActiveInHierarchy());
    PromotDetailFillItem* cell = shown->detailItem.Get();
    EXPECT_EQ(cell->gameName->text, "Game g1");
    // Slot 1 of the interstitial's cell takes the large picture. The ids of the icon and the
    // picture are collected in that order, and the impression request below sends the same two.
    EXPECT_NE(cell->imageInfos[1].image->sprite, nullptr);
    EXPECT_EQ(*cell->resource_ids, (std::vector<std::string>{"icong1", "picg1"}));
    // The impression reaches the server a while after showing, so the test pumps until exactly one
    // request is there before reading its body.
    ASSERT_TRUE(Pump([&] { return server.RequestsTo("/statistic/resource/show").size() == 1; }));
    EXPECT_NE(server.RequestsTo("/statistic/resource/show")[0].body.find(R"({"game_id":"g1","resource_ids":["icong1","picg1"]})"),
              std::string::npos);
    // Closing hides the item but does not destroy it, which is why the next show finds the same
    // object.
    shown->Close();
    EXPECT_FALSE(Manager().InShowingInterstitalTypePromotItem());
    Manager().ShowInterstitialAds();  // shown again: the same item
    EXPECT_EQ(Manager().currentPromotInterstital.Get(), shown);
    EXPECT_TRUE(Manager().InShowingInterstitalTypePromotItem());
    ExpectNothingLoggedAbove(engine::LogLevel::Info, "Not Find Target Resource type");
}

TEST_F(PromotionViewsTest, ShownItem_RePicksEveryMinuteOfRealTimeEvenWhilePaused) {
    server.SetPromoted({IconGame("g1", "com.maker.one"), IconGame("g2", "com.maker.two")});
    StartAndLoad();
    ASSERT_TRUE(Pump([&] { return Manager().IsPromotBannerReady(); }));
    // A pick rebuilds the ready list once the second icon is there too.
    ASSERT_TRUE(Pump([&] {
        Manager().GetPromotBannerInfo(nullptr);
        return Manager().promotBannerResourceReadyGames.size() == 2;
    }));
    Manager().ShowBannerAd();
    PromotDetailFillItem* cell = Manager().currentPromotBannerItem->detailItem.Get();
    // Copied as a string, because the cell's gameInfo is replaced when another game is picked.
    std::string first = cell->gameInfo->game_id;
    // Game time stands still from here on, so a re-pick can come only from a timer that runs on
    // real time.
    engine::Time::timeScale = 0;
    // After 59 seconds the first game must still be there; 1.5 more make 60.5 and cross the
    // minute.
    PumpFor(59);
    EXPECT_EQ(cell->gameInfo->game_id, first);
    PumpFor(1.5);
    EXPECT_NE(cell->gameInfo->game_id, first);  // the other ready game: the shown one is avoided
    // The time scale is static, so it is put back for whatever runs next.
    engine::Time::timeScale = 1;
}

TEST_F(PromotionViewsTest, NothingReady_RootHiddenAndPollingEveryThirtyFrames) {
    PromotTestGame game = IconGame("g1", "com.maker.one");
    // The checksum no longer matches the icon's bytes, so the download is not accepted and the
    // game never becomes ready.
    game.resources[0].md5 = std::string(32, '0');
    server.SetPromoted({game});
    StartAndLoad();
    Manager().ShowBannerAd();
    PromotBanner* banner = Manager().currentPromotBannerItem.Get();
    ASSERT_NE(banner, nullptr);
    // Forty frames are more than one polling interval of thirty, so the banner has looked for a
    // game again at least once and still waits.
    Step(40);
    EXPECT_TRUE(banner->WaitingToShow());
    EXPECT_FALSE(banner->itemRoot->ActiveSelf());
    EXPECT_FALSE(LumoraManagers::IsInShowingBanner());
}

TEST_F(PromotionViewsTest, VideoSlot_HandsTheCachedClipToItsPlayerWhichPlaysToItsEnd) {
    std::ifstream clip(testing_support::SourceDir() + "/content/Resources/Videos/bars.mp4", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(clip), {}};
    PromotTestGame game = IconGame("g1", "com.maker.one");
    // Type and id name the cached file and the extension comes from the resource's name: type 4,
    // clip1 and trailer.mp4 give 4_clip1.mp4.
    game.resources.push_back({"clip1", 4, "trailer.mp4", bytes});
    server.SetPromoted({game});
    StartAndLoad();
    // Sets the static decoding flag for this test and resets it on leaving the scope, also when a
    // failed ASSERT returns early.
    struct DecodePictures {
        DecodePictures() { engine::VideoPlayer::decodeWhenHeadless = true; }
        ~DecodePictures() { engine::VideoPlayer::decodeWhenHeadless = false; }
    } decodePictures;
    auto* object = Create("ShortVideo");
    object->SetActive(false);
    auto* picture = Create("Picture")->AddComponent<engine::RawImage>();
    auto* ctrl = object->AddComponent<engine::VideoPlayer>();
    int ends = 0;
    ctrl->AddLoopPointReached([&](engine::VideoPlayer*) { ++ends; });
    auto* player = object->AddComponent<PromotVideoPlayer>();
    player->videoCtrl = ctrl;
    player->videoRawImage = picture;
    auto* cell = object->AddComponent<PromotDetailFillItem>();
    PromotDetailFillItem::VideoInfo slot;
    slot.player = player;
    std::vector<std::string> reported;
    // Records each path the slot reports, so the test sees how often the cell announced a change
    // as well as the last path.
    slot.stateChangeEvent.push_back([&](const std::string& path) { reported.push_back(path); });
    cell->videoInfos.push_back(slot);
    object->SetActive(true);
    cell->FillInfo(Manager().promotGames[0]);
    EXPECT_EQ(reported, (std::vector<std::string>{""}));  // nothing cached yet
    // Nothing calls FillInfo again: once the clip is cached, the cell itself passes the path to
    // the player, which starts it.
    ASSERT_TRUE(Pump([&] { return player->isPlaying(); }));
    EXPECT_EQ(reported.back(), DataDir() + "/cachePromot/4_clip1.mp4");
    EXPECT_EQ(*cell->resource_ids, (std::vector<std::string>{"clip1"}));
    StepSeconds(0.5);
    EXPECT_NE(picture->texture, nullptr);
    EXPECT_GT(picture->texture->Width(), 2);  // a frame of the clip, not the black stand-in
    StepSeconds(0.7);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    // One report came on filling and one when the clip was cached; playing to the end adds none.
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(PromotionViewsTest, VideoPlayer_RestartsItsLoadingAnimationForEachNewVideo) {
    auto* object = Create("ShortVideo");
    auto* picture = Create("Picture")->AddComponent<engine::RawImage>();
    auto* player = object->AddComponent<PromotVideoPlayer>();
    auto* pulse = Create("LoadFace")->AddComponent<ColorAniamtion>();
    pulse->item = picture;
    pulse->startValue = 0.25f;
    pulse->endValue = 1;
    player->loadFaceAnimation = pulse;
    Step();
    struct Case {
        const char* path;
        bool restarts;
    };
    // The order matters, as each path is compared with the one set before it: the second entry
    // repeats the first and must not restart, the third differs and must.
    const Case cases[] = {{"/tmp/a.mp4", true}, {"/tmp/a.mp4", false}, {"/tmp/b.mp4", true}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // 0.9 is neither the start nor the end value, so a restart shows as a jump to 0.25. The
        // check follows without a step, so the animation cannot have moved the value itself.
        pulse->currentValue = 0.9f;
        player->SetVideoFilePath(c.path);
        EXPECT_FLOAT_EQ(pulse->currentValue, c.restarts ? 0.25f : 0.9f);
    }
}

}  // namespace
