// The drop-down: building its elements from a list or an enumeration, the selected value and its
// event, the layout by direction, the fold animation's timing, and lifting the open panel to the
// top of the root canvas and putting it back.
#include "framework/ui/drop_down_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/framework/ui/list_controls_test_support.h"

using namespace engine;
using Direction = DropDownItem::DropDownDirction;

namespace {

enum class Weather { Sunny, Rain, Snow };

}  // namespace

// An explicit specialisation has to stand in a namespace that encloses its template, so the
// unnamed namespace is closed around it. It must also come before the first use with Weather.
template <>
struct EnumNames<Weather> {
    static const char* TypeName() { return "Weather"; }
    static const std::vector<std::pair<Weather, std::string>>& Entries() {
        // A function-local static, so the returned reference stays valid after the call.
        static const std::vector<std::pair<Weather, std::string>> entries = {
            {Weather::Sunny, "Sunny"}, {Weather::Rain, "Rain"}, {Weather::Snow, "Snow"}};
        return entries;
    }
};

namespace {

using Strings = std::vector<std::string>;

// Holds one drop-down in a small scene and records the value at each change event.
// MakeListenedDropDown must be used for a drop-down whose events should appear in changes.
class DropDownItemTest : public testing_support::ListControlsFixture {
protected:
    void SetUp() override {
        ListControlsFixture::SetUp();
        BuildScene();
    }
    // A canvas with a holder of three children, the drop-down the middle one.
    void BuildScene() {
        // Kept apart from SetUp because a test that makes a new world has to build the scene
        // again. The siblings on both sides give the drop-down index 1, so a wrong return to the
        // first or last place would show.
        canvas = MakeCanvas();
        RectTransform* holder = MakeRect("Holder", canvas->transform, {-300, 100}, {400, 300});
        MakeRect("Before", holder, {}, {10, 10});
        dropDown = MakeListenedDropDown("SceneChooser", holder);
        MakeRect("After", holder, {}, {10, 10});
    }

    DropDownItem* MakeListenedDropDown(const std::string& name, Transform* parent) {
        DropDownItem* item = MakeDropDown(name, parent);
        item->ValueChangeEvent.AddListener([this](DropDownItem* changed) { changes.push_back(changed->Value()); });
        return item;
    }

    std::vector<std::string> ElementNames() {
        std::vector<std::string> names;
        for (auto& element : dropDown->itemButtons)
            if (element) names.push_back(element->gameObject->Name() + "=" + element->text());
        return names;
    }
    // Besides collecting the states, this checks for each element that its check mark is shown
    // exactly when it is on.
    std::vector<bool> ElementStates() {
        std::vector<bool> states;
        for (auto& element : dropDown->itemButtons) {
            states.push_back(element->isOn);
            EXPECT_EQ(element->checkImage->Enabled(), element->isOn) << element->text();
        }
        return states;
    }
    // Seconds until the panel's scale stops changing.
    double FoldSeconds() {
        // Steps frame by frame until two successive scales are equal, then leaves out that last,
        // still frame. A panel that doesn't move gives 0, and the limit of 2 s ends the loop if
        // the scale never settles.
        double elapsed = 0;
        while (elapsed < 2) {
            Vector3 before = dropDown->itemButtonRoot->LocalScale();
            Step();
            elapsed += 1.0 / 60;
            if (dropDown->itemButtonRoot->LocalScale() == before) return elapsed - 1.0 / 60;
        }
        return elapsed;
    }

    Canvas* canvas = nullptr;
    DropDownItem* dropDown = nullptr;
    std::vector<std::string> changes;
};

TEST_F(DropDownItemTest, Init_BuildsOneElementPerItemStackedBelowTheFace) {
    dropDown->Init(Strings{"A", "B", "C"}, "B");
    EXPECT_EQ(ElementNames(), (Strings{"A=A", "B=B", "C=C"}));
    EXPECT_EQ(dropDown->Value(), "B");
    EXPECT_EQ(dropDown->selectValue->text(), "B");
    EXPECT_EQ(ElementStates(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(dropDown->itemTemplate->gameObject->ActiveSelf());
    EXPECT_TRUE(dropDown->foldFlag);
    // A folded vertical panel is flattened to zero height and keeps its width.
    EXPECT_EQ(dropDown->itemButtonRoot->LocalScale(), (Vector3{1, 0, 1}));

    // Down: the first element one face height below the panel's top, then one template height each.
    RectTransform* panel = dropDown->itemButtonRoot.Get();
    EXPECT_EQ(panel->anchorMin, (Vector2{0.5f, 1}));
    EXPECT_EQ(panel->pivot, (Vector2{0.5f, 1}));
    EXPECT_FLOAT_EQ(panel->GetRect().height, 40 + 3 * 30);
    EXPECT_FLOAT_EQ(panel->GetRect().width, 200) << "aligned with the face";
    for (int i = 0; i < 3; ++i) {
        RectTransform* rect = dropDown->itemButtons[static_cast<size_t>(i)]->ElementRect();
        // The face is 40 high and the template 30, so the three elements stand at -40, -70 and
        // -100.
        EXPECT_EQ(rect->anchoredPosition, (Vector2{0, -40.0f - 30.0f * static_cast<float>(i)})) << i;
        EXPECT_FLOAT_EQ(rect->GetRect().width, 200) << i;
        EXPECT_TRUE(rect->gameObject->ActiveSelf()) << i;
        EXPECT_EQ(rect->Parent(), panel) << i;
    }
}

TEST_F(DropDownItemTest, UpdateSizeInfo_LaysTheElementsOutOnEachSide) {
    // Vertical layouts add up heights, face 40 and template 30: the second element is 70 away and
    // the panel is 100 long. Horizontal ones add up widths, 200 and 120: 320 away and 440 long.
    // The point serves as both anchor and pivot, so the panel grows away from the face.
    struct Case {
        Direction direction;
        Vector2 point;
        Vector2 second;  // anchored position of the second element
        Vector3 foldScale;
        float panelLength;
    };
    const Case cases[] = {
        {Direction::Up, {0.5f, 0}, {0, 40 + 30}, {1, 0, 1}, 40 + 2 * 30},
        {Direction::Down, {0.5f, 1}, {0, -40 - 30}, {1, 0, 1}, 40 + 2 * 30},
        {Direction::Left, {1, 0.5f}, {-200 - 120, 0}, {0, 1, 1}, 200 + 2 * 120},
        {Direction::Right, {0, 0.5f}, {200 + 120, 0}, {0, 1, 1}, 200 + 2 * 120},
    };
    // With alignment on, the elements would take the face's width of 200 instead of the template's
    // 120, and the sideways numbers would differ.
    dropDown->alignElementWithContent = false;
    dropDown->Init(Strings{"A", "B"}, "A");
    // The elements are built once and only laid out again, so each direction must overwrite what
    // the one before it set.
    for (const Case& c : cases) {
        dropDown->UpdateSizeInfo(c.direction);
        RectTransform* panel = dropDown->itemButtonRoot.Get();
        EXPECT_EQ(panel->anchorMin, c.point) << static_cast<int>(c.direction);
        EXPECT_EQ(panel->anchorMax, c.point);
        EXPECT_EQ(panel->anchoredPosition, (Vector2{0, 0}));
        bool vertical = c.direction == Direction::Up || c.direction == Direction::Down;
        EXPECT_FLOAT_EQ(vertical ? panel->GetRect().height : panel->GetRect().width, c.panelLength);
        EXPECT_EQ(dropDown->foldScale, c.foldScale);
        EXPECT_EQ(dropDown->itemButtons[1]->ElementRect()->anchoredPosition, c.second);
        EXPECT_EQ(dropDown->itemButtons[1]->ElementRect()->pivot, c.point);
    }
}

TEST_F(DropDownItemTest, Init_WithAValueOutsideTheList_LogsAndSelectsNothing) {
    dropDown->Init(Strings{"A", "B"}, "X");
    EXPECT_TRUE(Logged().Contains("SceneChooser didn't have a selection of Value(X)"));
    EXPECT_EQ(dropDown->Value(), "");
    // The event comes with an empty value: a refused selection is reported to listeners, not only
    // logged.
    EXPECT_EQ(changes, (Strings{""}));
    EXPECT_EQ(ElementStates(), (std::vector<bool>{false, false}));
}

TEST_F(DropDownItemTest, SecondInit_ReusesAddsAndDestroysElements) {
    dropDown->Init(Strings{"A", "B", "C", "D"}, "A");
    DropDownItemElement* first = dropDown->itemButtons[0].Get();
    // A Ref compares equal to null once its object is destroyed, which a raw pointer can't show.
    // The raw pointer above only serves to compare identity.
    Ref<DropDownItemElement> last = dropDown->itemButtons[3];
    dropDown->Init(Strings{"X", "Y"}, "Y");
    // A frame passes so that the removal of the two surplus elements is complete before the
    // children are counted.
    Step();
    EXPECT_EQ(ElementNames(), (Strings{"X=X", "Y=Y"}));
    EXPECT_EQ(dropDown->itemButtons[0].Get(), first);
    EXPECT_EQ(last, nullptr) << "the surplus element is destroyed";
    EXPECT_EQ(dropDown->itemButtonRoot->ChildCount(), 3) << "template and two elements";
    dropDown->Init(Strings{"P", "Q", "R"}, "R");
    EXPECT_EQ(ElementNames(), (Strings{"P=P", "Q=Q", "R=R"}));
    EXPECT_EQ(ElementStates(), (std::vector<bool>{false, false, true}));
}

TEST_F(DropDownItemTest, InitWithAList_KeepsTheValueWhenListed) {
    struct Case {
        Strings list;
        std::string expected;
    };
    // B is still offered by the first list and stays selected at its new position. The second list
    // lacks it, so the selection falls to the first entry, X.
    const Case cases[] = {{{"C", "B", "A"}, "B"}, {{"X", "Y"}, "X"}};
    for (const Case& c : cases) {
        dropDown->Init(Strings{"A", "B"}, "B");
        // Drops whatever the preparing Init recorded, so only the list-only Init is judged.
        changes.clear();
        dropDown->Init(c.list);
        EXPECT_EQ(dropDown->Value(), c.expected);
        EXPECT_TRUE(changes.empty()) << "the new value is listed, so nothing changes";
    }
}

TEST_F(DropDownItemTest, Value_RaisesTheEventOnlyOnAChange) {
    dropDown->Init(Strings{"A", "B", "C"}, "A");
    dropDown->SetValue("A");
    EXPECT_TRUE(changes.empty());
    dropDown->SetValue("C");
    EXPECT_EQ(changes, (Strings{"C"}));
    EXPECT_EQ(dropDown->selectValue->text(), "C");
    EXPECT_EQ(ElementStates(), (std::vector<bool>{false, false, true}));
    // Toggling an element goes the same way as setting the value: one event, and the mark moves
    // from C to B.
    dropDown->OnElementToggle(dropDown->itemButtons[1].Get());
    EXPECT_EQ(changes, (Strings{"C", "B"}));
    EXPECT_EQ(ElementStates(), (std::vector<bool>{false, true, false}));
    // A null element clears the selection, which is logged as a value that isn't in the list.
    dropDown->OnElementToggle(nullptr);
    EXPECT_EQ(dropDown->Value(), "");
    EXPECT_TRUE(Logged().Contains("didn't have a selection of Value()"));
}

TEST_F(DropDownItemTest, Enumerations_ListTheirNamesAndParseTheValueBack) {
    EXPECT_EQ(DropDownItem::GetEnumStringList<Weather>(), (Strings{"Sunny", "Rain", "Snow"}));
    dropDown->Init(Weather::Rain);
    EXPECT_EQ(ElementNames(), (Strings{"Sunny=Sunny", "Rain=Rain", "Snow=Snow"}));
    EXPECT_EQ(dropDown->Value(), "Rain");
    dropDown->OnElementToggle(dropDown->itemButtons[2].Get());
    Weather weather = Weather::Sunny;
    EXPECT_TRUE(dropDown->TryGetEnumValue(weather));
    EXPECT_EQ(weather, Weather::Snow);
    EXPECT_EQ(dropDown->GetEnumValue<Weather>(), Weather::Snow);

    // "Hail" is a valid item but no Weather name, so both ways of reading it back must fail
    // without changing the selection.
    dropDown->Init(Strings{"Hail"}, "Hail");
    // Rain differs from the Snow parsed before and from the zero value Sunny, so a failed parse
    // that wrote to its output would be noticed.
    weather = Weather::Rain;
    EXPECT_FALSE(dropDown->TryGetEnumValue(weather));
    EXPECT_EQ(weather, Weather::Rain);
    EXPECT_TRUE(Logged().Contains("Parse Value(Hail) to  EnumType(Weather) Exception :"));
    EXPECT_FALSE(dropDown->GetEnumValue<Weather>().has_value());
}

TEST_F(DropDownItemTest, StaticOperations_SkipMissingDropDowns) {
    DropDownItem* second = MakeListenedDropDown("Second", canvas->transform);
    // The gap is in the middle, so the test shows both the logged index and that the work goes on
    // to the entry after it.
    std::vector<Ref<DropDownItem>> items{dropDown, nullptr, second};
    std::vector<std::string> heard;
    // Listeners are added before Init so that they hear the events it raises.
    DropDownItem::AddListener([&](DropDownItem* item) { heard.push_back(item->Name() + ":" + item->Value()); }, items);
    // Only Snow and Sunny are offered while Rain is asked for, so both drop-downs end up empty and
    // each raises one event.
    DropDownItem::Init(std::vector<Weather>{Weather::Snow, Weather::Sunny}, Weather::Rain, items);
    EXPECT_EQ(Logged().Count("Init items Null Element Item At Index 1 -> "), 1);
    EXPECT_EQ(Logged().Count("AddListener items Null Element Item At Index 1 -> "), 1);
    EXPECT_EQ(second->itemButtons.size(), 2u);
    EXPECT_EQ(heard, (Strings{"SceneChooser:", "Second:"})) << "Rain is not offered";
    // Without a list, the whole enumeration is offered, so Snow is found and selected silently.
    DropDownItem::Init(Weather::Snow, items);
    EXPECT_EQ(dropDown->Value(), "Snow");
    EXPECT_EQ(second->Value(), "Snow");
    EXPECT_EQ(heard.size(), 2u) << "a listed item raises nothing";
}

TEST_F(DropDownItemTest, Fold_MovesAtTheSpeedOfAFullFoldInHalfASecond) {
    dropDown->Init(Strings{"A", "B"}, "A");
    // Forty frames at 60 per second are about 0.67 s, longer than a full fold, so the panel is at
    // rest before timing begins.
    Step(40);
    CanvasGroup* group = dropDown->itemButtonRoot->gameObject->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0);

    // Without an argument the call flips the state; with one, true folds and false unfolds.
    dropDown->ToggleFold();
    EXPECT_FALSE(dropDown->foldFlag);
    EXPECT_NEAR(FoldSeconds(), 0.5, 0.05);
    EXPECT_EQ(dropDown->itemButtonRoot->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_NEAR(dropDown->foldArrowFlag->LocalEulerAngles().z, 0, 0.01f);

    // A fold started halfway through an unfold covers half the range.
    dropDown->ToggleFold();
    // Called only to wait until the panel is fully folded; the time it returns isn't needed here.
    FoldSeconds();
    dropDown->ToggleFold(false);
    while (dropDown->itemButtonRoot->LocalScale().y < 0.5f) Step();
    dropDown->ToggleFold(true);
    // The speed is fixed, not the duration: half the range at a full fold per 0.5 s takes 0.25 s.
    EXPECT_NEAR(FoldSeconds(), 0.25, 0.05);
    EXPECT_EQ(dropDown->itemButtonRoot->LocalScale(), (Vector3{1, 0, 1}));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_NEAR(dropDown->foldArrowFlag->LocalEulerAngles().z, 90, 0.01f);
}

TEST_F(DropDownItemTest, OpenPanel_StandsAtTheTopOfTheRootCanvasUntilItFolds) {
    for (bool ownRoot : {true, false}) {
        // Each pass gets a new world, so BuildScene must follow to replace the canvas and
        // drop-down pointers of the old one.
        MakeWorld(testing_support::SourceDir() + "/content");
        BuildScene();
        // Left unset, the menu root is the drop-down itself.
        auto* root = static_cast<RectTransform*>(ownRoot ? dropDown->transform : dropDown->itemButtonRoot.Get());
        if (!ownRoot) dropDown->menuRoot = root;
        dropDown->Init(Strings{"A", "B"}, "A");
        Step();
        // Parent, index and world place are noted while the menu is folded, since opening changes
        // the first two.
        Transform* home = root->Parent();
        int homeIndex = root->GetSiblingIndex();
        // The pivot's world place, after the placement is brought up to date (the panel's scale
        // animation moves its corners, never its pivot).
        auto placeOf = [](RectTransform* rect) {
            rect->SyncPlacement();
            return rect->Position();
        };
        Vector3 home3 = placeOf(root);

        dropDown->ToggleFold(false);
        Step();
        Transform* top = canvas->transform;
        int count = top->ChildCount();
        EXPECT_EQ(top->GetChild(count - 1), root) << ownRoot;
        // The mask lies directly below the menu root: later siblings are drawn over earlier ones,
        // so it covers the rest of the canvas but not the open menu.
        EXPECT_EQ(top->GetChild(count - 2), dropDown->menuBgMask.Get()) << ownRoot;
        EXPECT_TRUE(dropDown->menuBgMask->gameObject->ActiveSelf());
        EXPECT_EQ(dropDown->menuBgMask->GetRect().Size(), (Vector2{1280, 720}));
        // Moving to another parent must keep the world position, or the menu would jump as it
        // opens.
        EXPECT_NEAR((placeOf(root) - home3).Magnitude(), 0, 0.01f) << ownRoot << ": lifted in place";

        dropDown->ToggleFold(true);
        Step();
        EXPECT_EQ(root->Parent(), home) << ownRoot;
        EXPECT_EQ(root->GetSiblingIndex(), homeIndex) << ownRoot;
        EXPECT_NEAR((placeOf(root) - home3).Magnitude(), 0, 0.01f) << ownRoot << ": put back";
        // The mask also goes home, as the first child of the drop-down, and is switched off.
        EXPECT_EQ(dropDown->menuBgMask->Parent(), dropDown->transform);
        EXPECT_EQ(dropDown->menuBgMask->GetSiblingIndex(), 0);
        EXPECT_FALSE(dropDown->menuBgMask->gameObject->ActiveSelf());

        // Opening and folding within one frame must restore the hierarchy too, with no step in
        // between to finish the move.
        dropDown->ToggleFold();
        dropDown->ToggleFold();
        EXPECT_EQ(root->Parent(), home) << ownRoot;
        EXPECT_EQ(root->GetSiblingIndex(), homeIndex) << ownRoot;
        EXPECT_FALSE(Logged().Contains("SetParent refused"));
    }
}

TEST_F(DropDownItemTest, AutoInit_RunsAfterItsDelayInRealTime) {
    Canvas* other = MakeCanvas("Other");
    RectTransform* root = MakeRect("Auto", other->transform, {}, {200, 40});
    // Inactive while its parts are assigned, so the automatic Init can't begin before the settings
    // are there.
    root->gameObject->SetActive(false);
    auto* item = root->gameObject->AddComponent<DropDownItem>();
    item->selectValue = MakeElement("Face", root, {200, 40});
    item->foldArrowFlag = MakeRect("Arrow", root, {}, {20, 20});
    item->menuBgMask = MakeRect("Mask", root, {}, {10, 10});
    item->itemButtonRoot = MakeRect("Items", root, {}, {50, 50});
    item->itemTemplate = MakeElement("Template", item->itemButtonRoot, {120, 30});
    item->itemList = {"One", "Two"};
    item->AutoInit = true;
    item->autoInitDelayTime = 0.5f;
    root->gameObject->SetActive(true);
    // With game time stopped, a delay counted in game time would never end. The checks at 0.4 s
    // and 0.6 s lie on either side of the 0.5 s delay.
    Time::timeScale = 0;
    StepSeconds(0.4);
    EXPECT_TRUE(item->itemButtons.empty());
    StepSeconds(0.2);
    EXPECT_EQ(item->itemButtons.size(), 2u);
    // No value was given, so the first entry of itemList is selected.
    EXPECT_EQ(item->Value(), "One");
    // The time scale is static, so it is put back for the tests that follow.
    Time::timeScale = 1;
}

TEST_F(DropDownItemTest, MissingParts_AreLoggedWithoutHarm) {
    // One missing part is enough: Init logs the needed parts and builds no elements, and a
    // ToggleFold after it must also get by without them.
    dropDown->itemTemplate = nullptr;
    dropDown->Init(Strings{"A"}, "A");
    dropDown->ToggleFold();
    EXPECT_TRUE(Logged().Contains("SceneChooser: a drop-down needs its face, item template, panel, mask and arrow"));
    EXPECT_TRUE(dropDown->itemButtons.empty());
}

}  // namespace
