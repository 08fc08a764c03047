// Named interface tweens: the registry by id, each animated kind, completion steps, jumps, root
// activation, chaining and time modes, stepped on the engine's clock.
#include "framework/ui/ui_tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/time_manager.h"
#include "framework/ui/uit_btn_trigger.h"
#include "tests/support/scene_fixture.h"

namespace {

// Counts the show and hide messages a tween sends to its own object.
class UiTweenMessageProbe : public engine::Behaviour {
    ENGINE_COMPONENT(UiTweenMessageProbe, engine::Behaviour)
public:
    int shows = 0;
    int hides = 0;
    void ZEKOUIShow() { ++shows; }
    void ZEKOUIHide() { ++hides; }
};

}  // namespace

ENGINE_REGISTER(UiTweenMessageProbe)
void UiTweenMessageProbe::Reflect(engine::TypeBuilder<UiTweenMessageProbe>& t) {
    // The tween sends its messages by name, so these strings have to match the names it sends.
    t.Method("ZEKOUIShow", &UiTweenMessageProbe::ZEKOUIShow)
        .Method("ZEKOUIHide", &UiTweenMessageProbe::ZEKOUIHide);
}

namespace {

// A tween of 1 s is half done after 5 steps. Its end is checked after 11, because ten additions of
// 0.1 come to slightly less than 1 in floating point.
constexpr double kFrame = 0.1;

class UITweenTest : public testing_support::SceneFixture {
protected:
    // An interface element with a tween of `type`, show and hide of 1 s, linear.
    UITween* MakeTween(const std::string& id, UITween::UITweenType type = UITween::UITweenType::uiScale) {
        auto* object = Create("Element");
        // Kept inactive while the fields are filled in, so that the tween is first enabled with
        // its id and kind already set.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::CanvasGroup>();
        auto* tween = object->AddComponent<UITween>();
        tween->tweenName = id;
        tween->tweenType = type;
        tween->showTime = 1;
        tween->hideTime = 1;
        tween->showStartScale = {0, 0, 0};
        tween->showTargetScale = {1, 1, 1};
        tween->hideScale = {2, 2, 2};
        object->SetActive(true);
        return tween;
    }
    // Tells the states of a scale tween apart: 0 is the show start, 1 the show target and also the
    // untouched scale, 2 the hidden end.
    float ScaleX(UITween* tween) { return tween->transform->LocalScale().x; }
    void Frames(int count) { Step(count, kFrame); }
};

TEST_F(UITweenTest, ShowTween_EmptyIdDoesNothingEvenForInstancesWithoutId) {
    UITween* unnamed = MakeTween("");
    // The empty id equals this instance's name, so a plain comparison would have played it. It has
    // to be turned away before the lookup.
    UITween::ShowTween("");
    Frames(3);
    EXPECT_FALSE(unnamed->isShow);
    EXPECT_FLOAT_EQ(ScaleX(unnamed), 1.0f);
    EXPECT_FALSE(UITween::GetIsTweening(""));
}

TEST_F(UITweenTest, ShowTween_PlaysEveryEnabledInstanceOfTheIdOnly) {
    UITween* panel = MakeTween("Pause");
    UITween* backdrop = MakeTween("Pause");
    UITween* other = MakeTween("pause");  // ids compare case-sensitively
    // Disabling takes the instance out of the registry, so ShowTween passes it by and its scale
    // stays at 1.
    backdrop->SetEnabled(false);
    UITween::ShowTween("Pause");
    // The jump to the start value happens inside ShowTween, before any frame has passed.
    EXPECT_FLOAT_EQ(ScaleX(panel), 0.0f);
    EXPECT_FLOAT_EQ(ScaleX(backdrop), 1.0f);
    EXPECT_FALSE(other->isShow);
    EXPECT_TRUE(UITween::GetIsTweening("Pause"));
    Frames(5);
    EXPECT_NEAR(ScaleX(panel), 0.5f, 1e-4);
    Frames(6);
    EXPECT_FLOAT_EQ(ScaleX(panel), 1.0f);
    EXPECT_FALSE(UITween::GetIsTweening("Pause"));
    EXPECT_TRUE(panel->isShow);
    EXPECT_FALSE(panel->isHide);
}

TEST_F(UITweenTest, Registry_HoldsEachInstanceOnceWhileEnabled) {
    UITween* tween = MakeTween("Once");
    // Enabling has already registered the tween, so this second call must leave the list as it is.
    UITween::AddTweenToList(tween);
    auto count = [&] {
        int n = 0;
        // The comparison adds 1 for each entry that points to this tween, so a duplicate would
        // give 2.
        for (auto& entry : UITween::totalTweenList()) n += entry.Get() == tween;
        return n;
    };
    EXPECT_EQ(count(), 1);
    tween->gameObject->SetActive(false);
    EXPECT_EQ(count(), 0);
    tween->gameObject->SetActive(true);
    EXPECT_EQ(count(), 1);
    engine::Destroy(tween->gameObject);
    // The destruction gets one frame to take effect before the registry is counted again.
    Frames(1);
    EXPECT_EQ(count(), 0);
}

// Drives one table row at a time through a whole show and a whole hide, reading the animated
// property before, during and after. Position has two rows, one for the anchored position and one
// for the transform's local position. The expected values are picked by kind further down, so both
// position rows share them.
TEST_F(UITweenTest, ShowAndHide_EachKindJumpsThenTweensToItsEndValue) {
    using Type = UITween::UITweenType;
    struct Case {
        Type type;
        // Selects the transform's local position over the anchored one. It matters to the position
        // rows only.
        bool transformPosition;
        // Reads the animated property as four numbers.
        std::vector<float> (*read)(UITween&);
    };
    const Case cases[] = {
        {Type::uiPosition, false,
         [](UITween& t) {
             // An anchored position has just x and y, so z is read from the local position.
             auto* r = t.GetRectTrandform();
             return std::vector<float>{r->anchoredPosition.x, r->anchoredPosition.y, r->LocalPosition().z};
         }},
        {Type::uiPosition, true,
         [](UITween& t) {
             auto p = t.transform->LocalPosition();
             return std::vector<float>{p.x, p.y, p.z};
         }},
        {Type::uiScale, false,
         [](UITween& t) {
             auto s = t.transform->LocalScale();
             return std::vector<float>{s.x, s.y, s.z};
         }},
        {Type::uiRotate, false,
         [](UITween& t) { return std::vector<float>{t.transform->LocalEulerAngles().z}; }},
        {Type::uiRectTransfrom, false,
         [](UITween& t) {
             auto s = t.GetRectTrandform()->sizeDelta;
             return std::vector<float>{s.x, s.y};
         }},
        {Type::uiColor, false,
         [](UITween& t) {
             auto c = t.GetImage()->GetColor();
             return std::vector<float>{c.r, c.g, c.b, c.a};
         }},
        {Type::CanvasGroupAlpha, false,
         [](UITween& t) { return std::vector<float>{t.GetCanvasGroup()->GetAlpha()}; }},
    };
    for (const auto& c : cases) {
        // Identifies the failing row: the last digit separates the two position rows, the digits
        // before it give the kind.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.transformPosition);
        UITween* t = MakeTween("Kind", c.type);
        // Tweens of earlier rows are still enabled, and a shared id would start them again. The
        // rename comes after enabling and is still found, so the lookup goes by the current name.
        t->tweenName =
            "Kind" + std::to_string(static_cast<int>(c.type)) + std::to_string(c.transformPosition);
        t->isTransfromPosition = c.transformPosition;
        // Start, target and hide values differ, so a skipped jump or a wrong end shows up in the
        // numbers.
        t->showStartPosition = {10, 20, 3};
        t->showTargetPosition = {110, 40, 5};
        t->hidePosition = {-90, 0, 1};
        t->showStartAngle = {0, 0, 10};
        t->showTargetAngle = {0, 0, 50};
        t->hideAngle = {0, 0, 30};
        t->showStartSize = {100, 50};
        t->showTargetSize = {300, 150};
        t->hideSize = {0, 0};
        t->showStartColor = {0, 0, 0, 0};
        t->showTargetColor = {1, 0.5f, 0, 1};
        t->hideColor = {0, 1, 0, 0.5f};
        t->startAlpha = 0;
        t->showTargetAlpha = 1;
        t->hideAlpha = 0.25f;

        UITween::ShowTween(t->tweenName);
        std::vector<float> atStart = c.read(*t);
        Frames(5);
        std::vector<float> midShow = c.read(*t);
        Frames(6);
        std::vector<float> shown = c.read(*t);
        // Starts from the show target, which the tween has just reached, and runs for another
        // second.
        t->Hide();
        std::vector<float> hideStart = c.read(*t);
        Frames(11);
        std::vector<float> hidden = c.read(*t);

        auto expectNear = [](const std::vector<float>& got, const std::vector<float>& want,
                             const char* what) {
            // A fatal check, so that a size mismatch leaves the lambda before the loop can index
            // past the shorter vector.
            ASSERT_EQ(got.size(), want.size()) << what;
            for (size_t i = 0; i < got.size(); ++i)
                EXPECT_NEAR(got[i], want[i], 1e-3) << what << " [" << i << "]";
        };
        switch (c.type) {
            case Type::uiPosition:
                expectNear(atStart, {10, 20, 3}, "start");
                // Linear easing at 0.5 s gives the mean of both ends: x is (10 + 110) / 2 = 60, y
                // is (20 + 40) / 2 = 30 and z is (3 + 5) / 2 = 4.
                expectNear(midShow, {60, 30, 4}, "half way, not snapped to whole numbers");
                expectNear(shown, {110, 40, 5}, "shown");
                expectNear(hideStart, {110, 40, 5}, "hide start");
                expectNear(hidden, {-90, 0, 1}, "hidden");
                break;
            case Type::uiScale:
                expectNear(atStart, {0, 0, 0}, "start");
                expectNear(midShow, {0.5f, 0.5f, 0.5f}, "half way");
                expectNear(shown, {1, 1, 1}, "shown");
                expectNear(hidden, {2, 2, 2}, "hidden");
                break;
            case Type::uiRotate:
                expectNear(atStart, {10}, "start");
                // Half way from 10 to 50 degrees. The hide then ends at 30 as well, coming down
                // from 50.
                expectNear(midShow, {30}, "half way");
                expectNear(shown, {50}, "shown");
                expectNear(hidden, {30}, "hidden");
                break;
            case Type::uiRectTransfrom:
                expectNear(atStart, {100, 50}, "start");
                expectNear(midShow, {200, 100}, "half way");
                expectNear(shown, {300, 150}, "shown");
                expectNear(hidden, {0, 0}, "hidden");
                break;
            case Type::uiColor:
                expectNear(atStart, {0, 0, 0, 0}, "start");
                expectNear(shown, {1, 0.5f, 0, 1}, "shown");
                expectNear(hidden, {0, 1, 0, 0.5f}, "hidden");
                break;
            case Type::CanvasGroupAlpha:
                expectNear(atStart, {0}, "start");
                expectNear(midShow, {0.5f}, "half way");
                expectNear(shown, {1}, "shown");
                expectNear(hidden, {0.25f}, "hidden");
                break;
        }
        EXPECT_TRUE(t->isHide);
        EXPECT_FALSE(t->isTweening);
    }
}

TEST_F(UITweenTest, Completion_CallsOverCallBackOnceThenEventsThenRootActivation) {
    UITween* t = MakeTween("Panel");
    auto* root = Create("Root");
    t->rootTarget = root;
    std::vector<std::string> order;
    t->OverCallBack = [&] {
        order.push_back("callback");
        // The callback runs before the tween is marked as finished, so code called from it still
        // sees it as running.
        EXPECT_TRUE(t->isTweening);
    };
    t->TweenOverEvent.AddListener([&] { order.push_back("over event"); });
    t->Hide();
    EXPECT_TRUE(root->ActiveSelf());  // active while the element hides
    Frames(11);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "over event"}));
    // The action is used up by one completion, so a caller that wants it again must set it again.
    EXPECT_FALSE(t->OverCallBack);
    // The root is switched off only once the hide has ended, otherwise the element would vanish in
    // the middle of its tween.
    EXPECT_FALSE(root->ActiveSelf());
    t->Show();
    Frames(11);
    // The second completion adds just the event, 2 + 1 entries.
    EXPECT_EQ(order.size(), 3u);  // no callback the second time
    EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(UITweenTest, Completion_ClearsAnActionSetDuringTheCallback) {
    UITween* t = MakeTween("Panel");
    int later = 0;
    // The field is cleared after the call returns, so an action assigned from inside the callback
    // is dropped with it and never runs.
    t->OverCallBack = [&] { t->OverCallBack = [&] { ++later; }; };
    t->Show();
    Frames(11);
    EXPECT_FALSE(t->OverCallBack);
    t->Show();
    Frames(11);
    EXPECT_EQ(later, 0);
}

// The show runs from 0 to 1 s and the hide from 0.3 to 1.3 s, since Hide does not stop a running
// show. Each raises its own over event, but they share one callback field.
TEST_F(UITweenTest, HideRightAfterShow_BothTweensRunAndOnlyTheFirstEndCallsTheCallback) {
    UITween* t = MakeTween("Panel");
    int callbacks = 0;
    int overs = 0;
    t->TweenOverEvent.AddListener([&] { ++overs; });
    t->Show();
    Frames(3);
    // Set with the hide in mind, yet the show reaches its end first and uses it up.
    t->OverCallBack = [&] { ++callbacks; };
    t->Hide();
    EXPECT_FLOAT_EQ(ScaleX(t), 1.0f);  // the hide starts from the show target
    Frames(8);                         // the show ends first
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(overs, 1);
    // Fifteen frames make 1.5 s, past the end of the hide at 1.3 s.
    Frames(4);
    EXPECT_EQ(overs, 2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FLOAT_EQ(ScaleX(t), 2.0f);
    EXPECT_TRUE(t->isHide);
}

TEST_F(UITweenTest, SetHideDuringHide_DiscardsTheTweenButNotTheCallbackOrTheDelayedMessage) {
    UITween* t = MakeTween("Panel");
    auto* probe = t->gameObject->AddComponent<UiTweenMessageProbe>();
    auto* root = Create("Root");
    t->rootTarget = root;
    // Holds back the hide message as well as the tween, which leaves time to interrupt both.
    t->hideDelayTime = 0.5f;
    int callbacks = 0;
    t->OverCallBack = [&] { ++callbacks; };
    t->Hide();
    Frames(2);
    // Called 0.2 s into the delay. It jumps to the hide value and switches the root off at once,
    // without going through a completion.
    t->SetHide();
    EXPECT_FLOAT_EQ(ScaleX(t), 2.0f);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(t->isTweening);
    EXPECT_EQ(probe->hides, 0);
    Frames(20);
    // The message scheduled by Hide is not cancelled with the tween, so it still arrives after its
    // 0.5 s.
    EXPECT_EQ(probe->hides, 1);
    EXPECT_EQ(callbacks, 0);
    // A discarded tween does not complete, so the action stays set and would run at the next
    // completion.
    EXPECT_TRUE(t->OverCallBack);
    EXPECT_FLOAT_EQ(ScaleX(t), 2.0f);
}

TEST_F(UITweenTest, SetOperations_JumpWithTheirFlags) {
    UITween* t = MakeTween("Star1");
    // Goes to the end of a show, scale 1, and sets the flags as a finished show would.
    UITween::SetTweenTarget("Star1");
    EXPECT_FLOAT_EQ(ScaleX(t), 1.0f);
    EXPECT_TRUE(t->isShow);
    EXPECT_FALSE(t->isHide);
    // Goes to the start of a show, scale 0, not to its end.
    UITween::SetTweenShow("Star1");
    EXPECT_FLOAT_EQ(ScaleX(t), 0.0f);
    EXPECT_FALSE(t->isShow);
    EXPECT_TRUE(t->isHide);  // the show start counts as hidden
    UITween::SetTweenHide("Star1");
    EXPECT_FLOAT_EQ(ScaleX(t), 2.0f);
    EXPECT_TRUE(t->isHide);
}

TEST_F(UITweenTest, Messages_ArriveAfterTheirDelaysWithoutRequiringAReceiver) {
    UITween* t = MakeTween("Panel");
    auto* probe = t->gameObject->AddComponent<UiTweenMessageProbe>();
    UITween* silent = MakeTween("Quiet");
    // Delays the tween and its message alike. The jump to the start value is not delayed, so the
    // element waits at scale 0.
    t->showDelayTime = 0.5f;
    t->Show();
    silent->Show();
    Frames(4);
    EXPECT_EQ(probe->shows, 0);
    EXPECT_FLOAT_EQ(ScaleX(t), 0.0f);  // still waiting out the delay
    // Six frames make 0.6 s and pass the delay of 0.5 s.
    Frames(2);
    EXPECT_EQ(probe->shows, 1);
    // The quiet element has no component with this method, and sending to it must not leave a
    // message in the log.
    EXPECT_FALSE(Logged().Contains("ZEKOUIShow"));
}

TEST_F(UITweenTest, TimeModes_DefaultPlaysWhileFrozenScaledWaitsAndStartEventIsReal) {
    UITween* real = MakeTween("Pause");
    UITween* scaled = MakeTween("Game");
    // The other tween keeps the default, which runs on real time, so a frozen game can still
    // animate its pause panel.
    scaled->ignoreTimeScale = false;
    auto* probe = scaled->gameObject->AddComponent<UiTweenMessageProbe>();
    int started = 0;
    scaled->TweenStartEvent.AddListener([&] { ++started; });
    TimeManager::SetScale(0);
    real->Show();
    scaled->Show();
    Frames(11);
    EXPECT_FLOAT_EQ(ScaleX(real), 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(scaled), 0.0f);
    EXPECT_EQ(probe->shows, 0);
    // The start event comes although this tween's own clock stands still, while its show message
    // waits for game time.
    EXPECT_EQ(started, 1);
    TimeManager::SetScale(1);
    // The frozen 1.1 s did not count, so the tween needs its full second from here.
    Frames(11);
    EXPECT_FLOAT_EQ(ScaleX(scaled), 1.0f);
    EXPECT_EQ(probe->shows, 1);
}

TEST_F(UITweenTest, EndlessLoop_NeverCompletes) {
    UITween* t = MakeTween("peboShake");
    // A negative count repeats without end, so nothing that hangs on completion may happen.
    t->showLoopTime = -1;
    t->showLoopType = 1;
    auto* root = Create("Root");
    root->SetActive(false);
    t->rootTarget = root;
    // A completed show would switch the root off with this setting. The root staying active
    // therefore proves that no completion took place.
    t->showActive = false;
    int callbacks = 0;
    t->OverCallBack = [&] { ++callbacks; };
    t->Show();
    // These 5.5 s cover more than five rounds of 1 s.
    Frames(55);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(t->isTweening);
    EXPECT_TRUE(root->ActiveSelf());  // the activation at the end never comes
}

TEST_F(UITweenTest, ChainedIdWithoutDelay_PlaysWithinTheCompletion) {
    UITween* first = MakeTween("win");
    UITween* next = MakeTween("winOver");
    // The next id is set separately. This switch turns the chaining on.
    first->useTweenOverCall = true;
    first->ShowOverNextIDToPlayer = "winOver";
    bool nextPlayingAtCallback = false;
    // Records whether the next tween was already showing when the event was raised, which tells
    // the order of event and chain.
    first->TweenOverEvent.AddListener([&] { nextPlayingAtCallback = next->isShow; });
    first->Show();
    Frames(11);
    EXPECT_FALSE(nextPlayingAtCallback);  // the event comes before the chain
    EXPECT_TRUE(next->isShow);
    EXPECT_TRUE(next->isTweening);
}

TEST_F(UITweenTest, ChainedIdWithDelay_HidesTheNextIdLater) {
    UITween* first = MakeTween("Fail");
    UITween* next = MakeTween("Help");
    first->useTweenOverCall = true;
    first->HideOverNextIDToPlayer = "Help";
    first->HideOverNextIDToPlayerDelay = 0.5f;
    // Makes the chained id hide instead of show.
    first->HideOverIsUseShow = false;
    first->Hide();
    // The hide is over after 1 s, but at 1.1 s the chain's own delay still runs until 1.5 s. Six
    // more frames reach 1.7 s.
    Frames(11);
    EXPECT_FALSE(next->isHide);
    Frames(6);
    EXPECT_TRUE(next->isHide);
}

// Showing the outer tween activates its root, which enables the inner tween and registers it while
// ShowTween is still going through the registry. The walk has to tolerate that growth and go on to
// the new entry.
TEST_F(UITweenTest, RootTargetEnabledDuringTheWalk_IsReachedInTheSameWalk) {
    UITween* outer = MakeTween("TaskPanel");
    auto* inner = Create("Inner");
    // Inactive from the start, so its tween is not registered before the walk begins.
    inner->SetActive(false);
    inner->AddComponent<engine::RectTransform>();
    auto* innerTween = inner->AddComponent<UITween>();
    innerTween->tweenName = "TaskPanel";
    outer->rootTarget = inner;
    UITween::ShowTween("TaskPanel");
    EXPECT_TRUE(inner->ActiveSelf());
    EXPECT_TRUE(innerTween->isShow);
}

TEST_F(UITweenTest, CanvasGroupMissing_KeepsFlagsMessagesAndRootButNoCompletion) {
    // Built by hand, because MakeTween would add the canvas group that has to be absent here.
    auto* object = Create("NoGroup");
    object->AddComponent<engine::RectTransform>();
    auto* probe = object->AddComponent<UiTweenMessageProbe>();
    auto* t = object->AddComponent<UITween>();
    t->tweenType = UITween::UITweenType::CanvasGroupAlpha;
    auto* root = Create("Root");
    root->SetActive(false);
    t->rootTarget = root;
    int overs = 0;
    t->TweenOverEvent.AddListener([&] { ++overs; });
    t->Show();
    Frames(10);
    EXPECT_TRUE(t->isShow);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(probe->shows, 1);
    // With no group to animate no tween is started, so code that waits for the over event would
    // wait for good.
    EXPECT_FALSE(t->isTweening);
    EXPECT_EQ(overs, 0);
}

TEST_F(UITweenTest, RelativeMode_AddsTheEndValueToTheCurrentOne) {
    UITween* t = MakeTween("Relative", UITween::UITweenType::uiPosition);
    t->isRelated = true;
    // Gives the relative mode a current value other than zero, so that adding and replacing lead
    // to different results.
    t->GetRectTrandform()->SetAnchoredPosition({5, 5});
    t->showStartPosition = {1000, 1000, 0};
    t->showTargetPosition = {10, 0, 0};
    t->Show();
    EXPECT_FLOAT_EQ(t->GetRectTrandform()->anchoredPosition.x, 5.0f);  // no jump to the start value
    Frames(11);
    // The target counts as an offset: 5 + 10 = 15. Taken as an absolute value it would give 10.
    EXPECT_NEAR(t->GetRectTrandform()->anchoredPosition.x, 15.0f, 1e-4);
}

TEST_F(UITweenTest, AnimationCurve_EasesInsteadOfTheEasingKindWhenSwitchedOn) {
    UITween* t = MakeTween("Curve");
    t->showEase = engine::Ease::Linear;
    t->showAnimationCurve.keys = {{0, 0, 0, 0}, {1, 1, 0, 0}};  // flat at both ends
    t->Show();
    Frames(3);
    EXPECT_NEAR(ScaleX(t), 0.3f, 1e-4);
    // The curve has been filled in since before the first show but is ignored until this switch is
    // on. Three frames give 0.3 with the linear easing and 0.216 with the curve.
    t->useShowAnmation = true;
    t->SetShow();  // stops the first show
    t->Show();
    Frames(3);
    EXPECT_NEAR(ScaleX(t), 0.216f, 1e-3);  // 3 * 0.09 - 2 * 0.027
}

TEST_F(UITweenTest, AutoPlay_ShowsAtTheFirstFrame) {
    UITween* single = MakeTween("Intro");
    // Set after the object became active and still in time, because the flag is acted on at the
    // first frame.
    single->autoPlay = true;
    UITween* sibling = MakeTween("Intro");
    UITween* byId = MakeTween("Banner");
    // Plays through the id, so every enabled tween named Banner shows. The plain autoPlay above
    // starts its own instance and leaves the sibling alone.
    byId->autoPlayThisID = true;
    UITween* bannerMate = MakeTween("Banner");
    Frames(1);
    EXPECT_TRUE(single->isShow);
    EXPECT_FALSE(sibling->isShow);
    EXPECT_TRUE(byId->isShow);
    EXPECT_TRUE(bannerMate->isShow);
}

TEST_F(UITweenTest, UITBtnTrigger_ShowsOrHidesItsIdsOnItsEventOnly) {
    UITween* a = MakeTween("Help");
    UITween* b = MakeTween("SettingButton");
    auto* button = Create("Button")->AddComponent<UITBtnTrigger>();
    engine::PointerEventData event;
    // The empty id passes through to the lookup, which ignores it, so a trigger left at its
    // defaults does nothing.
    button->OnPointerClick(event);  // the default list holds one empty id
    EXPECT_FALSE(a->isShow);

    button->ids = {"Help", "SettingButton"};
    // Binds the trigger to one kind of event. The click and the release that follow must be
    // ignored.
    button->type = UITBtnTrigger::UITweenButtonEventType::OnDown;
    button->OnPointerClick(event);
    button->OnPointerUp(event);
    EXPECT_FALSE(a->isShow);
    button->OnPointerDown(event);
    EXPECT_TRUE(a->isShow);
    EXPECT_TRUE(b->isShow);
    // The same press now hides the listed ids, since the flag chooses between show and hide each
    // time the event arrives.
    button->useShow = false;
    button->OnPointerDown(event);
    EXPECT_TRUE(a->isHide);
    EXPECT_TRUE(b->isHide);
}

}  // namespace
