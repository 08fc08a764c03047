// The screen stack: timings of shows and hides, interactivity, pooling, dialogs, composites,
// placement, and pushes that cannot make their screen.
#include "framework/ui/widget_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/ui/compositie_widget.h"
#include "framework/ui/ui_tween.h"
#include "tests/framework/ui/widget_test_support.h"

using namespace Orbix::Widget;
using engine::Ref;

namespace {

// These aliases name screens by the trait a test relies on, not by their role in the game. The
// traits come from the test table and templates, so a changed row or template can alter what a
// test proves without any failure to compile.
constexpr WidgetName kPanel = WidgetName::MainMenu;         // plain, not pooled
constexpr WidgetName kPooled = WidgetName::Setting;         // pooled
constexpr WidgetName kDialog = WidgetName::AudioSetting;    // dialog
constexpr WidgetName kDialog2 = WidgetName::GameSetting;    // dialog
constexpr WidgetName kNoTween = WidgetName::SaveSetting;    // no UITween
constexpr WidgetName kOwnCanvas = WidgetName::MiniGame;     // carries its own canvas scaler
constexpr WidgetName kTopBar = WidgetName::TopBar;          // plain, also listed as a composite tab
constexpr WidgetName kComposite = WidgetName::ShopPanle;    // tabs DailyPanle and AchievementPanel
constexpr WidgetName kNoWidget = WidgetName::SidePanel;     // template without a Widget
constexpr WidgetName kNoGroup = WidgetName::EndlessModePanel;  // no CanvasGroup
constexpr WidgetName kMissing = WidgetName::LevelSelectPanel;  // template file absent
constexpr WidgetName kNoRow = WidgetName::CraneModePanel;      // no table row

using WidgetManagerTest = testing_support::WidgetStackFixture;

// Follows one unpooled screen through its whole life. Stack membership changes at once on push and
// pop, while visibility and destruction follow the tween.
TEST_F(WidgetManagerTest, Push_FadesInOverItsShowTimeAndPopFadesOutThenDestroys) {
    Widget* screen = manager->Push(kPanel);
    ASSERT_NE(screen, nullptr);
    // The Ref turns false once the object is destroyed, which makes it the means to ask whether
    // the screen still exists; the raw pointer cannot tell.
    Ref<Widget> handle = screen;
    EXPECT_EQ(manager->GetTopWidget(), screen);
    EXPECT_EQ(screen->transform->Parent(), canvas->transform);
    EXPECT_TRUE(Shown(screen));
    EXPECT_TRUE(Interactable(screen));
    EXPECT_FLOAT_EQ(Alpha(screen), 0);

    // The show takes 0.5 s: 0.25 s gives an alpha near 0.5, and 0.3 s more makes 0.55 s, past the
    // end, so alpha is exactly 1.
    StepSeconds(0.25, 0.05);
    EXPECT_NEAR(Alpha(screen), 0.5f, 0.02f);
    StepSeconds(0.3, 0.05);
    EXPECT_FLOAT_EQ(Alpha(screen), 1);

    manager->Pop(true);
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_FALSE(screen->IsActive());
    StepSeconds(0.25, 0.05);
    // An assertion, because the lines after it use the raw pointer, which is valid only while the
    // object lives.
    ASSERT_TRUE(handle);
    EXPECT_TRUE(Shown(screen)) << "the screen stays visible while it fades out";
    EXPECT_NEAR(Alpha(screen), 0.5f, 0.02f);
    StepSeconds(0.3, 0.05);
    EXPECT_FALSE(handle) << "a screen that is not pooled is destroyed at the end of its hide";
    EXPECT_TRUE(manager->Instances().empty());
}

TEST_F(WidgetManagerTest, Push_PooledScreenIsHiddenOnPopAndReusedByTheNextPush) {
    Widget* first = manager->Push(kPooled);
    StepSeconds(0.6, 0.05);
    manager->Pop(true);
    StepSeconds(0.6, 0.05);
    // The popped screen has left the stack but keeps its place in the instance list, which is
    // where the next push finds it.
    ASSERT_EQ(manager->Instances().size(), 1u);
    EXPECT_FALSE(Shown(first));

    Widget* again = manager->Push(kPooled);
    EXPECT_EQ(again, first) << "the pooled instance comes back";
    // Reuse runs the initialisation again, so a pooled screen must cope with being initialised
    // more than once on the same object.
    EXPECT_EQ(static_cast<CountingWidget*>(again)->inits, 2);
    EXPECT_TRUE(Shown(again));
    StepSeconds(0.6, 0.05);
    EXPECT_FLOAT_EQ(Alpha(again), 1);
}

TEST_F(WidgetManagerTest, Push_PooledScreenReopenedWhileItStillFadesOutStaysShown) {
    Widget* screen = manager->Push(kPooled);
    StepSeconds(0.6, 0.05);
    manager->Pop(true);
    // Only part of the fade-out has run when the screen is pushed again, so its end is still
    // pending.
    StepSeconds(0.2, 0.05);
    ASSERT_EQ(manager->Push(kPooled), screen);
    // One second is longer than the rest of the old fade-out and the new fade-in together, so a
    // leftover hide would have struck by now.
    StepSeconds(1.0, 0.05);
    EXPECT_TRUE(Shown(screen)) << "the end of the old hide must not turn the reopened screen off";
    EXPECT_FLOAT_EQ(Alpha(screen), 1);
    EXPECT_EQ(manager->GetTopWidget(), screen);
}

TEST_F(WidgetManagerTest, Push_OfTheIdOnTopChangesNothing) {
    auto* screen = static_cast<CountingWidget*>(manager->Push(kPanel));
    StepSeconds(0.6, 0.05);
    // The flags differ from those of the first push, yet the call gives back the same screen
    // without another init, show or hide.
    EXPECT_EQ(manager->Push(kPanel, true, false, false, false, true), screen);
    EXPECT_EQ(screen->inits, 1);
    EXPECT_EQ(screen->shows, 1);
    EXPECT_EQ(screen->hides, 0);
    EXPECT_EQ(manager->nowStackSize(), 1);
    EXPECT_EQ(manager->Instances().size(), 1u);
}

TEST_F(WidgetManagerTest, Push_WithLastActiveKeepsTheOldTopShownWithTheAskedInteractivity) {
    for (bool lastInteractive : {false, true}) {
        SCOPED_TRACE(lastInteractive);
        // Clears what the previous round left. Otherwise kPanel could still be on top, and the
        // push below would change nothing.
        manager->UnWindStack();
        Widget* below = manager->Push(kPanel);
        StepSeconds(0.6, 0.05);
        // The second flag keeps the old top shown and the third decides whether it still takes
        // input, which is the value this loop varies.
        Widget* above = manager->Push(kTopBar, true, true, lastInteractive, false, true);
        StepSeconds(0.6, 0.05);
        EXPECT_EQ(manager->nowStackSize(), 2);
        EXPECT_TRUE(Shown(below));
        EXPECT_TRUE(below->IsActive());
        EXPECT_EQ(Interactable(below), lastInteractive);

        manager->Pop(true);
        EXPECT_EQ(manager->GetTopWidget(), below);
        // Popping restores input to the screen beneath even in the round that had switched it off.
        EXPECT_TRUE(Interactable(below));
        EXPECT_FLOAT_EQ(Alpha(below), 1) << "a screen that is not a dialog comes back at once";
        EXPECT_FALSE(above->IsActive());
    }
}

TEST_F(WidgetManagerTest, Push_ALowerScreenThatIsNotInteractableIgnoresClicks) {
    Widget* below = manager->Push(kPanel);
    StepSeconds(0.6, 0.05);
    // The screen above draws nothing, so the pointer reaches the button beneath.
    manager->Push(kNoTween, true, true, false, false, true);
    Step();
    Click(ButtonOf(below)->gameObject);
    // The click reached no handler because the lower screen was made non-interactable, not because
    // something covered it.
    EXPECT_EQ(ButtonOf(below)->hits, 0);

    manager->Pop(true);
    StepSeconds(0.1, 0.05);
    EXPECT_EQ(manager->GetTopWidget(), below);
    Click(ButtonOf(below)->gameObject);
    // The same click on the same button now counts, which shows that the zero above came from the
    // interactivity and not from a misplaced pointer.
    EXPECT_EQ(ButtonOf(below)->hits, 1);
}

TEST_F(WidgetManagerTest, Push_DialogOverDialogReplacesItEvenWithLastActive) {
    Widget* base = manager->Push(kPanel);
    Widget* first = manager->Push(kDialog, true, true, false, false, true);
    Ref<Widget> firstHandle = first;
    StepSeconds(0.6, 0.05);
    // The push asks to keep the old top, but one dialog over another replaces it: the stack holds
    // the base and the second dialog, 2 entries and not 3.
    Widget* second = manager->Push(kDialog2, true, true, false, false, true);
    EXPECT_EQ(manager->nowStackSize(), 2);
    // Position 0 is the top and higher numbers lie deeper, so 1 is the base screen.
    EXPECT_EQ(manager->GetWidget(1), base);
    StepSeconds(0.6, 0.05);
    EXPECT_FALSE(Shown(first)) << "the replaced dialog is hidden";
    EXPECT_TRUE(firstHandle) << "a replaced screen that is not pooled stays, hidden, in the instance list";
    // The base, the replaced dialog and the new one make 3 instances against 2 stack entries. The
    // instance list can therefore be longer than the stack.
    EXPECT_EQ(manager->Instances().size(), 3u);

    manager->Pop(true);
    EXPECT_EQ(manager->GetTopWidget(), base);
    EXPECT_FALSE(Shown(first)) << "a replaced screen never comes back";
    (void)second;
}

TEST_F(WidgetManagerTest, Pop_ReshowsADialogBeneathWithItsTweenOnlyWhenAsked) {
    struct Case {
        bool isPlayShowTween;
        // Alpha read straight after the pop, before any frame: 0 means the show tween starts over,
        // 1 means the dialog is back at once.
        float alphaRightAfterPop;
    };
    for (const Case& c : {Case{true, 0.0f}, Case{false, 1.0f}}) {
        SCOPED_TRACE(c.isPlayShowTween);
        manager->UnWindStack();
        Widget* dialog = manager->Push(kDialog);
        StepSeconds(0.6, 0.05);
        // The old top is kept, since a dialog that left the stack could not be shown again by the
        // pop.
        manager->Push(kPanel, true, true, true, false, true);
        StepSeconds(0.6, 0.05);
        manager->Pop(c.isPlayShowTween);
        EXPECT_FLOAT_EQ(Alpha(dialog), c.alphaRightAfterPop);
        StepSeconds(0.6, 0.05);
        EXPECT_FLOAT_EQ(Alpha(dialog), 1);
    }
}

TEST_F(WidgetManagerTest, Push_WithoutLastActiveRemovesTheOldTopForGood) {
    Widget* old = manager->Push(kPanel);
    StepSeconds(0.6, 0.05);
    // With the default flags the old top leaves the stack, so the count stays 1 and the later pop
    // finds nothing beneath to bring back.
    manager->Push(kTopBar);
    StepSeconds(0.6, 0.05);
    EXPECT_EQ(manager->nowStackSize(), 1);
    EXPECT_FALSE(Shown(old));
    manager->Pop(true);
    StepSeconds(0.6, 0.05);
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_FALSE(Shown(old));
}

TEST_F(WidgetManagerTest, Push_PooledScreenLowerOnTheStackStandsTwiceAndPopHidesTheUpperEntry) {
    Widget* pooled = manager->Push(kPooled);
    manager->Push(kPanel, true, true, true, false, true);
    // Only the id on top is ignored. Here kPooled lies under kPanel, so the push adds a third
    // entry that points to the same object.
    EXPECT_EQ(manager->Push(kPooled, true, true, true, false, true), pooled);
    EXPECT_EQ(manager->nowStackSize(), 3);
    EXPECT_EQ(manager->GetWidget(0), pooled);
    EXPECT_EQ(manager->GetWidget(2), pooled);

    manager->Pop(true);
    StepSeconds(0.6, 0.05);
    EXPECT_EQ(manager->nowStackSize(), 2);
    EXPECT_EQ(manager->GetWidget(1), pooled);
    // Both entries share one object, so hiding the upper one hides the lower one too, although
    // that entry is still at position 1.
    EXPECT_FALSE(Shown(pooled));
}

TEST_F(WidgetManagerTest, Pop_OnAnEmptyStackLogsAndPopAllDoesNothing) {
    manager->Pop(true);
    EXPECT_TRUE(Logged().Contains("<color=red>There is no more Widget in stack:</color> -> "));
    // Cleared so that the empty log below speaks only for PopAllWidgets.
    Logged().Clear();
    manager->PopAllWidgets();
    EXPECT_TRUE(Logged().Entries().empty());
    manager->Pop(kPanel, true);
    EXPECT_TRUE(Logged().Contains("<color=red>There is no more item in stack:</color>"));
}

TEST_F(WidgetManagerTest, PopById_ReshowsTheScreenAtPositionOneAndRemovesTheNamedOne) {
    // Pushed first, so it lies at position 2, with the middle screen at 1 and the pooled one at 0.
    // It is held by Ref because the test outlives it.
    Ref<Widget> bottom = manager->Push(kPanel);
    Widget* middle = manager->Push(kTopBar, true, true, false, false, true);
    Widget* top = manager->Push(kPooled, true, true, false, false, true);
    StepSeconds(0.6, 0.05);
    ASSERT_EQ(manager->nowStackSize(), 3);
    EXPECT_FALSE(Interactable(middle));

    manager->Pop(kPanel, true);
    EXPECT_TRUE(Interactable(middle)) << "position 1 is re-shown whichever id is named";
    StepSeconds(0.6, 0.05);
    EXPECT_EQ(manager->nowStackSize(), 2);
    EXPECT_EQ(manager->GetTopWidget(), top);
    EXPECT_FALSE(manager->CheckWidget(kPanel));
    EXPECT_FALSE(bottom) << "the named screen, not pooled, is destroyed after its hide";

    // An id that is not on the stack is logged by name and nothing is removed.
    manager->Pop(kDialog, true);
    EXPECT_TRUE(Logged().Contains("<color=red>There is no Active Widget by this Id:</color> AudioSetting"));
    EXPECT_EQ(manager->nowStackSize(), 2);
}

TEST_F(WidgetManagerTest, PushWidgets_TweensAllButTheLastAndAnEmptyListPushesNothing) {
    EXPECT_EQ(manager->PushWidgets(true, true, std::vector<WidgetName>{}), nullptr);
    EXPECT_EQ(manager->nowStackSize(), 0);

    // Pushed in list order, so the first id ends up deepest: kPanel at 2, kTopBar at 1, and
    // kPooled, the returned one, at 0.
    Widget* last = manager->PushWidgets(true, true, {kPanel, kTopBar, kPooled});
    ASSERT_EQ(manager->nowStackSize(), 3);
    EXPECT_EQ(last, manager->GetTopWidget());
    EXPECT_FLOAT_EQ(Alpha(manager->GetWidget(2)), 0) << "the first screen shows with its tween";
    EXPECT_FLOAT_EQ(Alpha(manager->GetWidget(1)), 0) << "the second screen shows with its tween";
    EXPECT_FLOAT_EQ(Alpha(last), 1) << "the last screen shows at once";
    EXPECT_TRUE(Shown(manager->GetWidget(2))) << "PushWidgets keeps the screens beneath shown";
}

TEST_F(WidgetManagerTest, CompositePush_SwitchesToTheTabOrPushesATabThatHasItsOwnRow) {
    // The request names DailyPanle as the tab and, on the next line, the composite as its host.
    // The composite is what gets pushed, and then it switches to the tab.
    WidgetPushData toDaily(WidgetName::DailyPanle, true, false, false, false, true);
    toDaily.compositieId = kComposite;
    auto* composite = dynamic_cast<CompositieWidget*>(manager->Push(&toDaily));
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->currentElement.id, WidgetName::DailyPanle);
    // With a tab open, the composite answers to two ids, its own and the current tab's, but not to
    // its other tabs.
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::DailyPanle));
    EXPECT_TRUE(manager->CheckTopWidget(kComposite));
    EXPECT_FALSE(manager->CheckTopWidget(WidgetName::AchievementPanel));

    WidgetPushData toTopBar(kTopBar, true, false, false, false, true);
    toTopBar.compositieId = kComposite;
    Widget* pushed = manager->Push(&toTopBar);
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->Id(), kTopBar) << "a tab id with a row of its own pushes its own screen";
    // kTopBar is also a tab of this composite, so the unchanged current tab shows that the row
    // took precedence.
    EXPECT_EQ(composite->currentElement.id, WidgetName::DailyPanle) << "the composite is not switched";
    EXPECT_EQ(manager->Push(nullptr), nullptr);
}

TEST_F(WidgetManagerTest, CheckTopWidget_CompositeWithoutCurrentTabMatchesOnlyItsOwnId) {
    manager->Push(kComposite);
    EXPECT_TRUE(manager->CheckTopWidget(kComposite));
    // With no tab chosen, asking for None must not count as a match with the missing tab.
    EXPECT_FALSE(manager->CheckTopWidget(WidgetName::None));
    EXPECT_FALSE(manager->CheckTopWidget(WidgetName::DailyPanle));
}

TEST_F(WidgetManagerTest, Placement_AScreenWithItsOwnCanvasStaysAndHostsTheNextScreenWhileActive) {
    Widget* own = manager->Push(kOwnCanvas);
    EXPECT_EQ(own->transform->Parent(), nullptr) << "a screen with its own canvas scaler is not moved";
    // A screen with its own canvas is recorded as an extra parent, and that record is what the
    // next push consults.
    ASSERT_EQ(manager->additionParent.size(), 1u);
    Widget* next = manager->Push(kPanel, true, true, true, false, true);
    EXPECT_EQ(next->transform->Parent(), own->transform);
    EXPECT_EQ(manager->TopAvailableParent(), own->transform);
    own->gameObject->SetActive(false);
    EXPECT_EQ(manager->TopAvailableParent(), canvas->transform) << "an inactive canvas screen hosts nothing";
    // Switched on again so that the pops below act on a screen in its usual state.
    own->gameObject->SetActive(true);

    manager->Pop(false);
    // Two pops empty the stack, the panel first and then the screen that hosted it. The wait that
    // follows lets both finish their hides.
    manager->Pop(false);
    StepSeconds(0.6, 0.05);
    EXPECT_EQ(manager->TopAvailableParent(), canvas->transform) << "a destroyed canvas screen drops out";
    Widget* later = manager->Push(kTopBar);
    EXPECT_EQ(later->transform->Parent(), canvas->transform);
    // The next push has also cleared the dead parent from the list, so destroyed canvas screens do
    // not pile up in it.
    EXPECT_TRUE(manager->additionParent.empty());
}

TEST_F(WidgetManagerTest, Placement_FirstChildIsDrawnBeneathItsSiblings) {
    Widget* a = manager->Push(kPanel);
    // The fourth flag puts the new screen at sibling index 0, under the older one in drawing
    // order, even though it is on top of the stack.
    Widget* b = manager->Push(kTopBar, true, true, true, true, true);
    EXPECT_EQ(b->transform->GetSiblingIndex(), 0);
    EXPECT_EQ(a->transform->GetSiblingIndex(), 1);
}

TEST_F(WidgetManagerTest, Push_OfAScreenThatCannotBeMadeLogsAndLeavesTheTopUntouched) {
    struct Case {
        WidgetName id;
        const char* why;
    };
    // Three different causes, no row, no template file and a template without a Widget, must all
    // end in the same log message and a null result.
    const Case cases[] = {{kNoRow, "no table row"}, {kMissing, "template file absent"}, {kNoWidget, "no Widget"}};
    auto* top = static_cast<CountingWidget*>(manager->Push(kPanel));
    StepSeconds(0.6, 0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Logged().Clear();
        EXPECT_EQ(manager->Push(c.id), nullptr);
        EXPECT_TRUE(Logged().Contains("Didn't Find Target Widget prefab :" + ToString(c.id)));
        EXPECT_EQ(manager->GetTopWidget(), top);
        EXPECT_EQ(manager->nowStackSize(), 1);
        // The old top must not be hidden before the new screen is known to exist; otherwise a
        // failed push would leave the player without a screen.
        EXPECT_EQ(top->hides, 0);
        EXPECT_TRUE(Interactable(top));
        // Still 1, so the failed attempt has added nothing to the instance list.
        EXPECT_EQ(manager->Instances().size(), 1u);
    }
    StepSeconds(0.6, 0.05);
    EXPECT_TRUE(Shown(top));
}

TEST_F(WidgetManagerTest, GetWidgetData_IsSilentForAMissingRowAndLogsAMissingTable) {
    EXPECT_FALSE(manager->GetWidgetData(kNoRow).has_value());
    // A missing row is an ordinary answer here, given as an empty optional without a log entry.
    // Push logs it instead.
    EXPECT_TRUE(Logged().Entries().empty());
    auto row = manager->GetWidgetData(kPooled);
    ASSERT_TRUE(row.has_value());
    EXPECT_TRUE(row->PoolOnLoad);
    EXPECT_EQ(row->perfabPath, "Screens/Panel");

    std::string empty = testing_support::MakeTempDir("no-widget-table");
    // The new world is based on a folder without a widget table. The canvas and manager are made
    // again, as the fixture's pointers refer to the world before it.
    MakeWorld(empty);
    canvas = MakeCanvas("Canvas", "Parent");
    manager = Create("WidgetManager")->AddComponent<WidgetManager>();
    EXPECT_FALSE(manager->GetWidgetData(kPanel).has_value());
    EXPECT_TRUE(Logged().Contains("Didn't Find Target Widget prefab :MainMenu"));
    EXPECT_EQ(manager->Push(kPanel), nullptr);
    std::filesystem::remove_all(empty);
}

TEST_F(WidgetManagerTest, SetPopOver_RemovesAtOnceWithoutReshowingTheScreenBeneath) {
    Widget* below = manager->Push(kPanel);
    StepSeconds(0.6, 0.05);
    Widget* above = manager->Push(kTopBar, true, true, false, false, true);
    Ref<Widget> aboveHandle = above;
    StepSeconds(0.6, 0.05);
    // Unlike Pop, this hides the screen at once, without a fade, and leaves the one beneath as it
    // was, still not interactable.
    manager->SetPopOver(kTopBar);
    EXPECT_FALSE(Shown(above));
    EXPECT_FALSE(Interactable(below)) << "nothing beneath is made interactable";
    // Destruction takes effect with the frame, so the handle is checked only after a step.
    Step();
    EXPECT_FALSE(aboveHandle);
    // The id is no longer on the stack, so a second call only logs.
    manager->SetPopOver(kTopBar);
    EXPECT_TRUE(Logged().Contains("<color=red>There is no Active Widget by this Id:</color> TopBar"));
}

TEST_F(WidgetManagerTest, UnWindStack_DestroysEveryInstancePooledOrNot) {
    Ref<Widget> pooled = manager->Push(kPooled);
    // Takes the place of the pooled screen and is itself replaced by kTopBar. The stack then holds
    // one entry while three instances exist, and the unwind must reach them all.
    Ref<Widget> replaced = manager->Push(kPanel);
    Ref<Widget> top = manager->Push(kTopBar);
    manager->UnWindStack();
    EXPECT_EQ(manager->nowStackSize(), 0);
    // The lists are empty at once, while the objects themselves go with the next step.
    EXPECT_TRUE(manager->Instances().empty());
    Step();
    EXPECT_FALSE(pooled);
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(top);
}

TEST_F(WidgetManagerTest, ClearNullItems_DropsScreensDestroyedByAnyone) {
    Widget* below = manager->Push(kPanel);
    Widget* above = manager->Push(kTopBar, true, true, true, false, true);
    // Destroyed without telling the manager, so its stack still holds an entry for an object that
    // no longer exists.
    engine::Destroy(above->gameObject);
    Step();
    manager->Pop(true);
    EXPECT_EQ(manager->nowStackSize(), 0) << "the destroyed top was dropped, so the pop took the next one";
    EXPECT_FALSE(below->IsActive());
}

TEST_F(WidgetManagerTest, ScreenWithoutTweenOrCanvasGroup_ShowsAndLeavesAtOnce) {
    Ref<Widget> plain = manager->Push(kNoTween);
    EXPECT_TRUE(Shown(plain));
    manager->Pop(true);
    // With no tween to wait for, the screen is off before any frame passes; the step after it
    // completes the destruction.
    EXPECT_FALSE(Shown(plain));
    Step();
    EXPECT_FALSE(plain) << "without a tween the screen is destroyed at once";

    Widget* bare = manager->Push(kNoGroup);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(Logged().Contains("Please attach a CanvasGroup"));
    // Asks for the lower screen to lose its input. Without a CanvasGroup that cannot be applied,
    // but the screen must still stay shown.
    manager->Push(kPanel, true, true, false, false, true);
    EXPECT_TRUE(Shown(bare));
}

TEST_F(WidgetManagerTest, UpdateWidget_ReachesTheFirstScreenWithTheId) {
    auto* screen = static_cast<CountingWidget*>(manager->Push(kPanel));
    manager->UpdateWidget(kPanel);
    // kTopBar is not on the stack, so this call reaches nobody and the count below stays at 1.
    manager->UpdateWidget(kTopBar);
    EXPECT_EQ(screen->updates, 1);
}

TEST_F(WidgetManagerTest, DebugLog_TracesPushesAndPops) {
    // The traces depend on this switch. The pop messages print their flag as True or False, and a
    // pop by id puts the id in front.
    manager->debugLog = true;
    manager->Push(kPanel);
    manager->Pop(true);
    manager->Push(kTopBar);
    manager->Pop(kTopBar, false);
    EXPECT_TRUE(Logged().Contains("start PushMainMenu --> Time :"));
    EXPECT_TRUE(Logged().Contains("Pop True -> Time "));
    EXPECT_TRUE(Logged().Contains("Pop TopBar -> False -> Time "));
}

using WidgetManagerCreationTest = testing_support::SceneFixture;

TEST_F(WidgetManagerCreationTest, Creation_WithoutAParentCanvasLogsAndASecondManagerLeaves) {
    // The plain scene fixture has no canvas. The manager logs this but still registers as the
    // instance.
    auto* first = Create("First")->AddComponent<WidgetManager>();
    EXPECT_TRUE(Logged().Contains("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>"));
    EXPECT_EQ(WidgetManager::Instance(), first);
    Ref<engine::GameObject> second = Create("Second");
    // The second manager also finds no canvas, but what removes it is the first one being alive.
    second->AddComponent<WidgetManager>();
    Step();
    EXPECT_FALSE(second) << "a second manager destroys its own object";
    EXPECT_EQ(WidgetManager::Instance(), first);
}

TEST_F(WidgetManagerCreationTest, PushRequest_WithoutAManagerLogsAndGivesNone) {
    WidgetPushData request(WidgetName::MainMenu, true, false, false, false, true);
    // Without a manager the request logs and gives null instead of failing, so callers must expect
    // null.
    EXPECT_EQ(request.Push(), nullptr);
    EXPECT_TRUE(Logged().Contains("No WidgetManager in the scene"));
    // The leading None is the composite id, which this request leaves unset; the screen id and
    // three of the flags follow.
    EXPECT_EQ(request.ToString(), "None, MainMenu, True, False, False");
}

}  // namespace
