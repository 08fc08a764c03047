// The shared unlock pop-up: shown by AddInfo, hidden through its tween id, calling the opener back
// by method name after a purchase or a paid-out rewarded ad.
#include "services/ads/watch_ad_to_unlock_item.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/ui_tween.h"
#include "services/ads/sdk_manager.h"
#include "tests/services/ads/reward_ad_fixture.h"

namespace {

// Checks a pop-up that remembers one target object and two method names, and calls the target back
// by name, so that it needs no knowledge of the target's type. UnlockOpener plays the target and
// counts both callbacks. The fixture builds a hidden pop-up with its tween, and the tests open it
// with AddInfo, press a button and look at the counters and at the scale, which is 1 when open and
// 0 when closed. For a watched ad the callback comes later, after the pay-out, and the target is
// looked up at that moment.
class UnlockOpener : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockOpener, engine::Behaviour)
public:
    int bought = 0;
    int watched = 0;
    void BuyYes() { ++bought; }
    void WatchBuyOk() { ++watched; }
};

}  // namespace

ENGINE_REGISTER(UnlockOpener)
void UnlockOpener::Reflect(engine::TypeBuilder<UnlockOpener>& t) {
    // The callbacks are found through these registered names, which must match the texts passed to
    // AddInfo.
    t.Method("BuyYes", &UnlockOpener::BuyYes).Method("WatchBuyOk", &UnlockOpener::WatchBuyOk);
}

namespace {

// Builds the pop-up by hand in its hidden state, with one opener ready, before each test that uses
// this fixture.
class WatchAdToUnlockItemTest : public testing_support::RewardAdFixture {
protected:
    void SetUp() override {
        RewardAdFixture::SetUp();
        engine::GameObject* object = Create("WatchAdToUnlockItem");
        rect = engine::RectTransform::Ensure(object);
        // The pop-up starts off centre and at scale zero, so opening it has to move it as well as
        // scale it.
        rect->anchoredPosition = {0, -900};
        object->transform->SetLocalScale({0, 0, 0});
        auto* tween = popupTween = object->AddComponent<UITween>();
        tween->tweenType = UITween::UITweenType::uiScale;
        // The pop-up is hidden through this id; with another name the tween would not answer when
        // it closes.
        tween->tweenName = WatchAdToUnlockItem::kTweenId;
        tween->showTargetScale = {1, 1, 1};
        tween->hideScale = {0, 0, 0};
        tween->hideActive = true;
        popup = object->AddComponent<WatchAdToUnlockItem>();
        popup->info = Create("Question")->AddComponent<engine::Text>();
        popup->itembuyText = Create("Price")->AddComponent<engine::Text>();
        popup->buttonimage = Create("WatchPicture")->AddComponent<engine::Image>();
        popup->havead = haveAd.get();
        popup->noad = noAd.get();
        paint = Create("PaintItem")->AddComponent<UnlockOpener>();
        Step();
    }
    float Scale() const { return popup->transform->LocalScale().x; }
    void OpenForPaint() {
        WatchAdToUnlockItem::AddInfo(paint->gameObject, "Do you wanna unlock this paint?", "500", "BuyYes",
                                     "WatchBuyOk");
    }

    // The two pictures have the same content and are told apart by address. The fixture owns them,
    // and the pop-up is handed plain pointers.
    std::unique_ptr<engine::Sprite> haveAd = engine::Sprite::Create(nullptr, {0, 0, 10, 10});
    std::unique_ptr<engine::Sprite> noAd = engine::Sprite::Create(nullptr, {0, 0, 10, 10});
    engine::RectTransform* rect = nullptr;
    UITween* popupTween = nullptr;
    WatchAdToUnlockItem* popup = nullptr;
    UnlockOpener* paint = nullptr;
};

TEST_F(WatchAdToUnlockItemTest, AddInfo_ShowsTheQuestionCentredAtScaleOne) {
    WatchAdToUnlockItem::CloseInfo();  // harmless before any opening
    EXPECT_FLOAT_EQ(Scale(), 0);
    OpenForPaint();
    EXPECT_EQ(WatchAdToUnlockItem::sington.Get(), popup);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_TRUE(popupTween->isShow) << "the first opening puts the tween into its shown state too";
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0);
    EXPECT_EQ(popup->info->GetText(), "Do you wanna unlock this paint?");
    EXPECT_EQ(popup->itembuyText->GetText(), "500");
    WatchAdToUnlockItem::CloseInfo();
    EXPECT_FLOAT_EQ(Scale(), 0);
    OpenForPaint();  // the second opening goes through the tween's shown state
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(WatchAdToUnlockItemTest, Buy_CallsTheBuyNameAndCloses) {
    OpenForPaint();
    // Buying calls back within this call, so no frame is stepped before the checks.
    popup->OnBuy();
    EXPECT_EQ(paint->bought, 1);
    EXPECT_EQ(paint->watched, 0);
    EXPECT_FLOAT_EQ(Scale(), 0);
}

TEST_F(WatchAdToUnlockItemTest, WatchAd_AfterThePayOutCallsTheWatchNameAndCloses) {
    FillRewardedVideos(1);
    // The picture follows the readiness of the ad, and needs a frame to do so.
    Step();
    EXPECT_EQ(popup->buttonimage->sprite.Get(), haveAd.get());
    OpenForPaint();
    popup->OnWatchAd();
    EXPECT_FLOAT_EQ(Scale(), 1);  // stays open while the ad plays
    StepSeconds(2);
    EXPECT_EQ(paint->watched, 1);
    EXPECT_EQ(paint->bought, 0);
    EXPECT_FLOAT_EQ(Scale(), 0);
}

TEST_F(WatchAdToUnlockItemTest, ReopenedForAnotherItemBeforeThePayOut_CallsTheNewerTarget) {
    FillRewardedVideos(1);
    auto* tyre = Create("TyreItem")->AddComponent<UnlockOpener>();
    OpenForPaint();
    popup->OnWatchAd();
    // There is one target at a time: this call replaces the paint item while its ad is still
    // playing, so the reward goes to the tyre.
    WatchAdToUnlockItem::AddInfo(tyre->gameObject, "Do you wanna unlock this tyre?", "300", "BuyYes", "WatchBuyOk");
    StepSeconds(2);
    EXPECT_EQ(paint->watched, 0);
    EXPECT_EQ(tyre->watched, 1);
}

TEST_F(WatchAdToUnlockItemTest, WatchAd_WithoutAnAdShowsTheTipAndStaysOpen) {
    Step();
    EXPECT_EQ(popup->buttonimage->sprite.Get(), noAd.get());
    OpenForPaint();
    popup->OnWatchAd();
    // The tip window is absent until it is needed, and the next line reads through the pointer.
    ASSERT_NE(InfoWindowsCtrl::sington, nullptr);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->GetText(), "No Ad Available!\nPLEASE CHECK YOUR INTERNET CONNECTION.");
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(WatchAdToUnlockItemTest, EmptyWatchName_DisablesTheWatchChoice) {
    FillRewardedVideos();
    WatchAdToUnlockItem::AddInfo(paint->gameObject, "Do you wanna unlock this rail?", "200", "BuyYes", "");
    popup->OnWatchAd();
    StepSeconds(1);
    // The ad is still ready, which proves that the press did not use it up. The missing tip window
    // shows that the press was ignored, not treated as "no ad".
    EXPECT_TRUE(SDKManager::IsRewardAdReady());  // nothing was played
    EXPECT_EQ(InfoWindowsCtrl::sington, nullptr);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(WatchAdToUnlockItemTest, TargetGoneBeforeTheBuy_IsLoggedAndThePopupCloses) {
    OpenForPaint();
    // Immediate destruction makes the target vanish before the purchase in the same frame.
    engine::DestroyImmediate(paint->gameObject);
    popup->OnBuy();
    EXPECT_TRUE(Logged().Contains("WatchAdToUnlockItem: the target of BuyYes is gone"));
    EXPECT_FLOAT_EQ(Scale(), 0);
}

using WatchAdToUnlockItemNoPopupTest = testing_support::RewardAdFixture;

// This test uses the plain reward fixture, which adds no pop-up, so both static calls have to cope
// with a null sington.
TEST_F(WatchAdToUnlockItemNoPopupTest, AddInfo_WithoutAPopupInTheScene_LogsAndShowsNothing) {
    auto* opener = Create("PaintItem")->AddComponent<UnlockOpener>();
    WatchAdToUnlockItem::AddInfo(opener->gameObject, "Do you wanna unlock this paint?", "500", "BuyYes", "WatchBuyOk");
    EXPECT_EQ(WatchAdToUnlockItem::sington, nullptr);
    EXPECT_TRUE(Logged().Contains("no unlock pop-up in the scene"));
    WatchAdToUnlockItem::CloseInfo();
}

}  // namespace
