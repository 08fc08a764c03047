// Screens' show and hide through their tween, and composite screens' tabs.
#include "framework/ui/widget.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/compositie_widget.h"
#include "framework/ui/three_state_button.h"
#include "framework/ui/ui_tween.h"
#include "framework/ui/uiw.h"
#include "tests/framework/ui/widget_test_support.h"

using namespace Orbix::Widget;
using engine::Ref;

namespace {

// Drives screens directly, without pushing them on the manager's stack, so that only their own
// show, hide and tab logic is at work.
class WidgetTest : public testing_support::WidgetStackFixture {
protected:
    // Instantiates a template under the canvas and returns its T component. The template must
    // carry that component, since the tests use the result without a null check.
    template <typename T = CountingWidget>
    T* Make(const std::string& templatePath) {
        auto* prefab = engine::Resources::Load<engine::GameObject>(templatePath);
        engine::GameObject* made = engine::Instantiate(prefab, canvas->transform);
        return made->GetComponent<T>();
    }
    // A tab counts as selected when its button's selectedObj is active, whatever the state of the
    // tab's screen.
    static bool Selected(CompositieWidget* composite, int tab) {
        return composite->tabWidgets[static_cast<size_t>(tab)].tabButton->selectedObj->ActiveSelf();
    }
    // Tabs are addressed by their place in tabWidgets, so an index means another tab once
    // SortTabWidgets has reordered the list.
    static Widget* Tab(CompositieWidget* composite, int tab) {
        return composite->tabWidgets[static_cast<size_t>(tab)].tabWidget.Get();
    }
};

TEST_F(WidgetTest, ShowAndHideWithoutTween_ActAtOnce) {
    auto* screen = Make("Screens/NoTween");
    screen->Hide(true);
    EXPECT_FALSE(screen->gameObject->ActiveSelf());
    EXPECT_FALSE(screen->IsActive());
    // Switched off by hand, so that the last check can pass only if Show turns it on again.
    screen->GetComponent<engine::CanvasGroup>()->interactable = false;
    screen->Show(true);
    EXPECT_TRUE(screen->gameObject->ActiveSelf());
    EXPECT_TRUE(screen->IsActive());
    EXPECT_TRUE(Interactable(screen));
}

TEST_F(WidgetTest, HideWithTween_KeepsTheObjectUntilTheAnimationEnds) {
    auto* screen = Make("Screens/Panel");
    screen->Show(false);
    EXPECT_FLOAT_EQ(Alpha(screen), 1) << "without the tween the screen jumps to its shown state";
    screen->Hide(true);
    EXPECT_FALSE(screen->IsActive()) << "the flag changes at once";
    // The hide is still running at 0.4 s and over by 0.6 s. IsActive turns false at the call,
    // while the object stays active until the animation ends.
    StepSeconds(0.4, 0.05);
    EXPECT_TRUE(screen->gameObject->ActiveSelf());
    StepSeconds(0.2, 0.05);
    EXPECT_FALSE(screen->gameObject->ActiveSelf());
    EXPECT_EQ(screen->hides, 1);

    screen->Show(true);
    // No frame passes between the two calls, so the hide has to override a show that has only just
    // begun.
    screen->Hide(false);
    EXPECT_FALSE(screen->gameObject->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(screen), 0) << "a hide without the tween jumps to the hidden state";
}

TEST_F(WidgetTest, ShowOnAShownScreen_RaisesOnShowAgainAndReplays) {
    auto* screen = Make("Screens/Panel");
    screen->Show(true);
    StepSeconds(0.6, 0.05);
    screen->Show(true);
    EXPECT_EQ(screen->shows, 2);
    // The screen had reached alpha 1, so a Show that ignored an already shown screen would leave
    // it there.
    EXPECT_FLOAT_EQ(Alpha(screen), 0) << "the show animation starts over";
    StepSeconds(0.6, 0.05);
    EXPECT_FLOAT_EQ(Alpha(screen), 1);
}

TEST_F(WidgetTest, HideRightAfterShow_EndsHiddenAtTheEndOfTheHide) {
    auto* screen = Make("Screens/Panel");
    screen->Show(true);
    StepSeconds(0.1, 0.05);
    screen->Hide(true);
    // This is 0.55 s after the show began but only 0.45 s into the hide. A show still running
    // would have ended by now, and its end must not switch the object off or bring the screen
    // back.
    StepSeconds(0.45, 0.05);
    EXPECT_TRUE(screen->gameObject->ActiveSelf()) << "the show's end does not cut the hide short";
    StepSeconds(0.1, 0.05);
    EXPECT_FALSE(screen->gameObject->ActiveSelf());
}

TEST_F(WidgetTest, UIW_LooksItsTweenUpWhenFirstNeeded) {
    engine::GameObject* object = Create("Plain");
    engine::RectTransform::Ensure(object);
    auto* screen = object->AddComponent<UIW>();
    // The tween is added after the screen, so a lookup made once when UIW was added would have
    // found nothing.
    auto* tween = object->AddComponent<UITween>();
    EXPECT_EQ(screen->UITweens(), tween);
    // The Ref turns false once its object is destroyed, which a raw pointer could not tell. The
    // check comes after a step, when the destruction has taken effect.
    Ref<engine::GameObject> handle = object;
    screen->DestroyWidget();
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(WidgetTest, Composite_FirstSwitchHidesEveryTabThenShowsTheChosenOne) {
    auto* composite = Make<CompositieWidget>("Screens/Composite");
    EXPECT_TRUE(Tab(composite, 0)->gameObject->ActiveSelf()) << "tabs start as the content left them";
    composite->ChangeToWidget(WidgetName::AchievementPanel, true, false);
    EXPECT_TRUE(composite->hasInited);
    EXPECT_FALSE(Tab(composite, 0)->gameObject->ActiveSelf());
    EXPECT_TRUE(Tab(composite, 1)->gameObject->ActiveSelf());
    EXPECT_FALSE(Tab(composite, 2)->gameObject->ActiveSelf());
    EXPECT_EQ(Tab(composite, 0)->Id(), WidgetName::DailyPanle) << "tabs get their ids from the list";
    EXPECT_TRUE(Selected(composite, 1));
    EXPECT_FALSE(Selected(composite, 0));
    // The chosen tab moves to the last place among its siblings, so it is drawn over the others.
    EXPECT_EQ(Tab(composite, 1)->transform->GetSiblingIndex(), composite->transform->ChildCount() - 1);

    // The cast is unchecked and relies on the template's tabs being CountingWidget screens.
    auto* shown = static_cast<CountingWidget*>(Tab(composite, 1));
    // The first switch may already have raised OnShow, so the count is compared with this value
    // and not with zero.
    int shows = shown->shows;
    composite->ChangeToWidget(WidgetName::AchievementPanel, true, true);
    EXPECT_EQ(shown->shows, shows) << "asking for the current tab does nothing";

    // MiniGame is not among the composite's tabs. The request is logged and the current tab stays
    // as it was.
    composite->ChangeToWidget(WidgetName::MiniGame, true, true);
    EXPECT_TRUE(Logged().Contains(" -> Didn't contain target widget :MiniGame -> "));
    EXPECT_EQ(composite->currentElement.id, WidgetName::AchievementPanel);
}

TEST_F(WidgetTest, Composite_HidingTheCurrentTabButtonMovesToTheFirstShownTab) {
    auto* composite = Make<CompositieWidget>("Screens/Composite");
    composite->ChangeToWidget(WidgetName::AchievementPanel, false, false);

    composite->ToggleTabWidget(Tab(composite, 2), false);
    EXPECT_FALSE(composite->tabWidgets[2].tabButton->gameObject->ActiveSelf());
    EXPECT_EQ(composite->currentElement.id, WidgetName::AchievementPanel) << "another tab's button only hides";

    // Tab 1 is the current one, so hiding its button forces a switch. Tab 2's button is already
    // hidden, which leaves tab 0 as the first shown.
    composite->ToggleTabWidget(Tab(composite, 1), false);
    EXPECT_EQ(composite->currentElement.id, WidgetName::DailyPanle);
    EXPECT_TRUE(Selected(composite, 0));
    EXPECT_FALSE(Selected(composite, 1));
    // The tab being left goes inactive only after its hide has had time to play, unlike the
    // selection marks, which change at once.
    StepSeconds(0.6, 0.05);
    EXPECT_FALSE(Tab(composite, 1)->gameObject->ActiveSelf());
    EXPECT_TRUE(Tab(composite, 0)->gameObject->ActiveSelf());
}

TEST_F(WidgetTest, Composite_UpdatesItsListedScreensEveryFrameWhileActive) {
    auto* composite = Make<CompositieWidget>("Screens/Composite");
    auto* listed = static_cast<CountingWidget*>(Tab(composite, 0));
    // This screen is one of the tabs too, yet it gets no updates: being in tabWidgets is not
    // enough to be updated by the composite.
    auto* unlisted = static_cast<CountingWidget*>(Tab(composite, 1));
    Step(3);
    EXPECT_EQ(listed->updates, 3);
    EXPECT_EQ(unlisted->updates, 0);
    composite->gameObject->SetActive(false);
    Step(2);
    EXPECT_EQ(listed->updates, 3);
}

TEST_F(WidgetTest, Composite_SortTabWidgetsFollowsTheButtonsSiblingOrder) {
    auto* composite = Make<CompositieWidget>("Screens/Composite");
    // The list starts as DailyPanle, AchievementPanel, TopBar. With the first button moved behind
    // the others, sorting has to give AchievementPanel, TopBar, DailyPanle.
    composite->tabWidgets[0].tabButton->transform->SetAsLastSibling();
    composite->SortTabWidgets();
    EXPECT_EQ(composite->tabWidgets[0].id, WidgetName::AchievementPanel);
    EXPECT_EQ(composite->tabWidgets[1].id, WidgetName::TopBar);
    EXPECT_EQ(composite->tabWidgets[2].id, WidgetName::DailyPanle);
}

}  // namespace
