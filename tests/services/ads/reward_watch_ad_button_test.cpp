// The owner-driven watch-ad buttons: their look follows readiness, a click runs the available or
// the no-ad actions (bound as in content), and the pay-out runs the finish actions.
#include "services/ads/reward_watch_ad_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/info_windows_ctrl.h"
#include "services/ads/sdk_manager.h"
#include "tests/services/ads/reward_ad_fixture.h"

namespace {

// Plays the owner of a button as content would bind it: the button comes in as the argument.
class AdButtonOwner : public engine::Behaviour {
    ENGINE_COMPONENT(AdButtonOwner, engine::Behaviour)
public:
    // Records the calls in the order they arrive. The tests compare the whole list, so an extra,
    // missing or swapped action fails them.
    std::vector<std::string> calls;
    // A null button is recorded as "none", so a binding that lost its argument shows up in the
    // list. The button is then handed to the facade as the target to pay, which is how the pay-out
    // later finds its way to the finish actions.
    void WatchWith(RewardWatchAdButton* button) {
        calls.push_back(std::string("watch:") + (button ? button->gameObject->Name() : "none"));
        SDKManager::WatchRewardAd(button);
    }
    void NoAd(RewardWatchAdButton* button) { calls.push_back("noad:" + button->gameObject->Name()); }
    void Finished(RewardWatchAdButton* button) { calls.push_back("finished:" + button->gameObject->Name()); }
    void Note() { calls.push_back("note"); }
};

}  // namespace

ENGINE_REGISTER(AdButtonOwner)
void AdButtonOwner::Reflect(engine::TypeBuilder<AdButtonOwner>& t) {
    // These strings are the names that Bind puts into a binding. They have to match exactly, since
    // a binding holds its method as text and the compiler cannot check it.
    t.Method("WatchWith", &AdButtonOwner::WatchWith)
        .Method("NoAd", &AdButtonOwner::NoAd)
        .Method("Finished", &AdButtonOwner::Finished)
        .Method("Note", &AdButtonOwner::Note);
}

namespace {

class RewardWatchAdButtonTest : public testing_support::RewardAdFixture {
protected:
    // One builder serves the plain button and the item variant, so both get the same parts. The
    // texts and the picture are separate objects, because the look is judged by which text object
    // is active.
    template <typename T>
    T* MakeButton(const std::string& name) {
        engine::GameObject* object = Create(name);
        engine::RectTransform::Ensure(object);
        T* button = object->AddComponent<T>();
        button->adStateAvailableText = Part("Available")->AddComponent<engine::Text>();
        button->adStateNoAvailableText = Part("NoAvailable")->AddComponent<engine::Text>();
        button->adStateImage = Part("Picture")->AddComponent<engine::Image>();
        button->availableSprite = availableSprite.get();
        button->noAvailableSprite = noAvailableSprite.get();
        return button;
    }
    engine::GameObject* Part(const std::string& name) {
        engine::GameObject* part = Create(name);
        engine::RectTransform::Ensure(part);
        return part;
    }
    // Makes a binding the way content stores it, as a target object and a method name rather than
    // a function pointer. Whether the method receives the button depends on the event the binding
    // is added to.
    static engine::EventBinding Bind(AdButtonOwner* owner, const std::string& method) {
        engine::EventBinding binding;
        binding.target = owner->gameObject;
        binding.method = method;
        return binding;
    }
    // Both texts are checked, so a button showing the two at once, or neither, counts as neither
    // available nor unavailable.
    static bool ShowsAvailable(const RewardWatchAdButton* b) {
        return b->adStateAvailableText->gameObject->ActiveSelf() && !b->adStateNoAvailableText->gameObject->ActiveSelf();
    }
    static bool ShowsUnavailable(const RewardWatchAdButton* b) {
        return !b->adStateAvailableText->gameObject->ActiveSelf() && b->adStateNoAvailableText->gameObject->ActiveSelf();
    }

    // The fixture owns the sprites and the buttons are only given raw pointers. The two sizes
    // differ in width and height, which lets the item test tell from the rectangle alone which
    // sprite was applied.
    std::unique_ptr<engine::Sprite> availableSprite = engine::Sprite::Create(nullptr, {0, 0, 120, 40});
    std::unique_ptr<engine::Sprite> noAvailableSprite = engine::Sprite::Create(nullptr, {0, 0, 80, 30});
};

// The look must change in both directions without any call on the button: a single Step after each
// change of readiness has to be enough.
TEST_F(RewardWatchAdButtonTest, Look_FollowsReadiness) {
    auto* button = MakeButton<RewardWatchAdButton>("Skip");
    Step();
    EXPECT_TRUE(ShowsUnavailable(button));
    EXPECT_EQ(button->adStateImage->sprite.Get(), noAvailableSprite.get());
    FillRewardedVideos(1);
    Step();
    EXPECT_TRUE(ShowsAvailable(button));
    EXPECT_EQ(button->adStateImage->sprite.Get(), availableSprite.get());
    // The video runs for one second, so the Step that follows falls inside it and the button has
    // to go back to its unavailable look.
    SDKManager::WatchRewardAd(button);  // none is ready while one plays
    Step();
    EXPECT_TRUE(ShowsUnavailable(button));
}

// The rectangle has to follow each change of sprite, first 80 by 30 with no ad, then 120 by 40
// once one is ready. Setting the size only once would fail the second pair.
TEST_F(RewardWatchAdButtonTest, ItemLook_TakesTheSpritesOwnSize) {
    auto* item = MakeButton<RewardWatchAdButtonItem>("MoreBonus");
    auto* rect = item->adStateImage->GetComponent<engine::RectTransform>();
    Step();
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 80);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 30);
    FillRewardedVideos();
    Step();
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 120);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 40);
}

TEST_F(RewardWatchAdButtonTest, ClickWithAnAd_RunsTheAvailableActionsThenThePayOutTheFinishActions) {
    FillRewardedVideos(2);
    auto* owner = Create("Owner")->AddComponent<AdButtonOwner>();
    // Both button kinds must run the same actions in the same order. The list is cleared at the
    // start of each round and the button destroyed at its end, so the second round starts without
    // leftovers.
    for (bool item : {false, true}) {
        SCOPED_TRACE(item ? "item" : "button");
        owner->calls.clear();
        RewardWatchAdButton* button = item ? MakeButton<RewardWatchAdButtonItem>("Button")
                                           : MakeButton<RewardWatchAdButton>("Button");
        // Each moment has two events, a plain one and one that passes the button. The expected
        // lists fix their order: the plain "note" comes before the action with the button, both at
        // the click and at the pay-out.
        button->availableAction.bindings.push_back(Bind(owner, "Note"));
        button->availableActionButton.bindings.push_back(Bind(owner, "WatchWith"));
        button->noAvailableActionButton.bindings.push_back(Bind(owner, "NoAd"));
        button->finishWatchAdAction.bindings.push_back(Bind(owner, "Note"));
        button->finishWatchAdActionButton.bindings.push_back(Bind(owner, "Finished"));
        int codeListener = 0;
        // A listener added in code shares the event with the binding from content; both must run,
        // and the counter shows that the listener runs exactly once.
        button->finishWatchAdAction.AddListener([&codeListener] { ++codeListener; });
        Step();
        button->OnClickWatchVideo();
        EXPECT_EQ(owner->calls, (std::vector<std::string>{"note", "watch:Button"}));
        // The video takes 2 s. After 1 s the list still holds the two click entries, and at 2.5 s
        // the two finish entries have joined them.
        StepSeconds(1);
        EXPECT_EQ(owner->calls.size(), 2u);  // still playing
        StepSeconds(1.5);
        EXPECT_EQ(owner->calls, (std::vector<std::string>{"note", "watch:Button", "note", "finished:Button"}));
        EXPECT_EQ(codeListener, 1);
        // The tip window must not even have been created, since an ad was available.
        EXPECT_EQ(InfoWindowsCtrl::sington, nullptr);
        engine::DestroyImmediate(button->gameObject);
    }
}

TEST_F(RewardWatchAdButtonTest, ClickWithoutAnAd_RunsTheNoAdActionsAndTheTip) {
    auto* owner = Create("Owner")->AddComponent<AdButtonOwner>();
    auto* button = MakeButton<RewardWatchAdButtonItem>("DailyMore");
    // WatchWith is bound although no ad is ready, so a click that took the wrong branch would add
    // a "watch:DailyMore" entry to the list.
    button->availableActionButton.bindings.push_back(Bind(owner, "WatchWith"));
    button->noAvailableAction.bindings.push_back(Bind(owner, "Note"));
    button->noAvailableActionButton.bindings.push_back(Bind(owner, "NoAd"));
    Step();
    button->OnClickWatchVideo();
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"note", "noad:DailyMore"}));
    // The tip comes in addition to the bound actions, not in place of them. ASSERT is used because
    // the next line reads through the pointer.
    ASSERT_NE(InfoWindowsCtrl::sington, nullptr);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->GetText(), "No Ad Available!\nPLEASE CHECK YOUR INTERNET CONNECTION.");
    StepSeconds(3);
    EXPECT_EQ(owner->calls.size(), 2u);  // the facade was never asked
}

// With no actions bound, the tip is the only visible result a click without an ad could have, and
// the switch must suppress it.
TEST_F(RewardWatchAdButtonTest, ClickWithoutAnAd_NoTipWhenSwitchedOff) {
    auto* button = MakeButton<RewardWatchAdButton>("Skip");
    button->showNoVailableAdDialog = false;
    Step();
    button->OnClickWatchVideo();
    EXPECT_EQ(InfoWindowsCtrl::sington, nullptr);
}

// The first event of the click destroys the button while OnClickWatchVideo is still running. The
// method has to notice this before it raises the event that passes the button, otherwise it would
// work on a destroyed object.
TEST_F(RewardWatchAdButtonTest, ButtonDestroyedByItsAvailableAction_RunsNoFurtherAction) {
    FillRewardedVideos();
    auto* owner = Create("Owner")->AddComponent<AdButtonOwner>();
    auto* button = MakeButton<RewardWatchAdButton>("Gone");
    button->availableAction.AddListener([button] { engine::DestroyImmediate(button->gameObject); });
    button->availableActionButton.bindings.push_back(Bind(owner, "WatchWith"));
    Step();
    button->OnClickWatchVideo();
    // Only the owner is inspected here; the button pointer dangles after the click and must not be
    // read.
    EXPECT_TRUE(owner->calls.empty());
}

}  // namespace
