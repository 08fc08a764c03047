// Pointer events: the top-most raycast target takes them; clicks need down and up on the same
// object; drags report begin, moves with deltas and end; the real mouse drives the same path.
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class UIPointerRecorder : public Behaviour,
                          public IPointerEnterHandler,
                          public IPointerExitHandler,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler,
                          public IInitializePotentialDragHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler,
                          public ISelectHandler,
                          public IDeselectHandler,
                          public IUpdateSelectedHandler {
    ENGINE_COMPONENT(UIPointerRecorder, Behaviour)
public:
    std::vector<std::string> events;
    Vector2 dragSum;
    bool selectOnDown = false;

    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override {
        events.push_back("down");
        if (selectOnDown) EventSystem::Current().SetSelectedGameObject(gameObject);
    }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { events.push_back("init"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        // Consecutive moves are one entry, so sequences compare regardless of the frame count.
        if (events.empty() || events.back() != "drag") events.push_back("drag");
        dragSum += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnSelect(BaseEventData&) override { events.push_back("select"); }
    void OnDeselect(BaseEventData&) override { events.push_back("deselect"); }
    void OnUpdateSelected(BaseEventData&) override {
        if (events.empty() || events.back() != "updateSelected") events.push_back("updateSelected");
    }
};

ENGINE_REGISTER(UIPointerRecorder)
void UIPointerRecorder::Reflect(TypeBuilder<UIPointerRecorder>&) {}

using Events = std::vector<std::string>;

// Two canvases: Main (order 0) holds Back (600x400) and Front (200x100) in the middle of the
// screen; Other (order -1 unless a case changes it) holds a 100x100 image there too.
struct Scene {
    Canvas* main;
    Canvas* other;
    Image* back;
    Image* front;
    Image* top;
};

// Adds up the wheel turns that reach it.
class WheelProbe : public Behaviour, public IScrollHandler {
    ENGINE_COMPONENT(WheelProbe, Behaviour)
public:
    Vector2 turned;
    int calls = 0;
    void OnScroll(PointerEventData& e) override {
        turned += e.scrollDelta;
        ++calls;
    }
};
ENGINE_REGISTER(WheelProbe)
void WheelProbe::Reflect(TypeBuilder<WheelProbe>&) {}

class EventSystemTest : public testing_support::UIFixture {
protected:
    Scene Build() {
        Scene s;
        s.main = MakeCanvas("Main", 0);
        s.back = MakeImage("Back", s.main->transform, {}, {600, 400});
        s.front = MakeImage("Front", s.main->transform, {}, {200, 100});
        s.other = MakeCanvas("Other", -1);
        s.top = MakeImage("OtherImage", s.other->transform, {}, {100, 100});
        return s;
    }
    void Fresh() { MakeWorld(testing_support::SourceDir() + "/content"); }
};

TEST_F(EventSystemTest, Raycast_PicksTheTopMostEligibleTarget) {
    struct Case {
        const char* label;
        std::function<void(Scene&)> change;
        Vector2 point;
        const char* expected;
    };
    const Case cases[] = {
        {"later sibling on top", [](Scene&) {}, Centre(), "Front"},
        {"outside the front image", [](Scene&) {}, Centre({250, 0}), "Back"},
        {"outside everything", [](Scene&) {}, {5, 5}, ""},
        {"higher canvas order on top", [](Scene& s) { s.other->sortingOrder = 1; }, Centre(), "OtherImage"},
        {"not a raycast target",
         [](Scene& s) {
             s.other->sortingOrder = 1;
             s.top->raycastTarget = false;
         },
         Centre(), "Front"},
        {"group lets raycasts through",
         [](Scene& s) {
             s.other->sortingOrder = 1;
             s.top->gameObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         Centre(), "Front"},
        {"group on the canvas lets raycasts through",
         [](Scene& s) {
             s.other->sortingOrder = 1;
             s.other->gameObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         Centre(), "Front"},
        {"inactive object",
         [](Scene& s) {
             s.other->sortingOrder = 1;
             s.top->gameObject->SetActive(false);
         },
         Centre(), "Front"},
        {"disabled graphic", [](Scene& s) { s.front->SetEnabled(false); }, Centre(), "Back"},
        {"disabled canvas",
         [](Scene& s) {
             s.other->sortingOrder = 1;
             s.other->SetEnabled(false);
         },
         Centre(), "Front"},
        {"not interactable still blocks",
         [](Scene& s) { s.front->gameObject->AddComponent<CanvasGroup>()->interactable = false; }, Centre(),
         "Front"},
        {"first sibling is drawn below", [](Scene& s) { s.front->transform->SetAsFirstSibling(); }, Centre(), "Back"},
        {"transparent still blocks", [](Scene& s) { s.front->color.a = 0; }, Centre(), "Front"},
    };
    for (const Case& c : cases) {
        Fresh();
        Scene s = Build();
        c.change(s);
        RaycastResult hit = EventSystem::Current().RaycastTop(c.point);
        EXPECT_EQ(hit.IsValid() ? hit.gameObject->Name() : "", c.expected) << c.label;
    }
}

TEST_F(EventSystemTest, Raycast_MissesWhatAMaskClipsAway) {
    Scene s = Build();
    s.back->gameObject->AddComponent<RectMask2D>();
    // A child of Back reaching out to the right of it: only its part inside Back can be hit.
    Image* wide = MakeImage("Wide", s.back->transform, {300, 0}, {400, 50});
    EXPECT_EQ(EventSystem::Current().RaycastTop(Centre({250, 0})).gameObject, wide->gameObject);
    EXPECT_FALSE(EventSystem::Current().RaycastTop(Centre({350, 0})).IsValid());
}

TEST_F(EventSystemTest, Click_NeedsDownAndUpOnTheSameObject) {
    enum Kind { Down, Move, Up };
    struct Step {
        Kind kind;
        Vector2 point;
    };
    struct Case {
        const char* label;
        std::vector<Step> steps;
        bool interactable;
        int clicks;
    };
    const Vector2 on = Centre();
    const Vector2 off = Centre({0, 150});
    const Case cases[] = {
        {"down and up on it", {{Down, on}, {Up, on}}, true, 1},
        {"moved off before release", {{Down, on}, {Move, off}, {Up, off}}, true, 0},
        {"moved off and back", {{Down, on}, {Move, off}, {Move, on}, {Up, on}}, true, 1},
        {"pressed elsewhere, released on it", {{Down, off}, {Move, on}, {Up, on}}, true, 0},
        {"not interactable", {{Down, on}, {Up, on}}, false, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        Scene s = Build();
        auto* button = s.front->gameObject->AddComponent<Button>();
        button->interactable = c.interactable;
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        for (const Step& step : c.steps) {
            if (step.kind == Down) EventSystem::SimulatePointerDown(step.point);
            if (step.kind == Move) EventSystem::SimulatePointerMove(step.point);
            if (step.kind == Up) EventSystem::SimulatePointerUp(step.point);
        }
        EXPECT_EQ(clicks, c.clicks) << c.label;
    }
}

TEST_F(EventSystemTest, Click_ThroughACanvasGroupThatIsNotInteractable_DoesNothing) {
    Scene s = Build();
    auto* button = s.front->gameObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* group = s.main->gameObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_TRUE(EventSystem::SimulateClick(button->gameObject));
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    EventSystem::SimulateClick(button->gameObject);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, Mouse_ClicksThroughInputEvenWhenPaused) {
    Scene s = Build();
    auto* button = s.front->gameObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Time::timeScale = 0;
    Input::SetMouse(Centre(), 0, true);
    Step();
    EXPECT_EQ(clicks, 0);
    Input::SetMouse(Centre(), 0, false);
    Step();
    EXPECT_EQ(clicks, 1);
    // Pressed and released between two frames: still a click.
    Input::SetMouse(Centre(), 0, true);
    Input::SetMouse(Centre(), 0, false);
    Step();
    EXPECT_EQ(clicks, 2);
    // Released off the button: none.
    Input::SetMouse(Centre(), 0, true);
    Step();
    Input::SetMouse({5, 5}, 0, false);
    Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, Mouse_HoverSendsEnterAndExit) {
    Scene s = Build();
    auto* recorder = s.front->gameObject->AddComponent<UIPointerRecorder>();
    Step();
    Input::SetMouse(Centre(), 0, false);
    Step();
    Input::SetMouse(Centre({10, 0}), 0, false);
    Step();
    Input::SetMouse({5, 5}, 0, false);
    Step();
    EXPECT_EQ(recorder->events, (Events{"enter", "exit"}));
}

TEST_F(EventSystemTest, Drag_SendsEventsInOrderWithTheirDeltas) {
    Scene s = Build();
    auto* recorder = s.front->gameObject->AddComponent<UIPointerRecorder>();
    Time::timeScale = 0;
    EventSystem::SimulateDrag(Centre({-40, 0}), {80, 10}, 0.1f);
    EXPECT_TRUE(EventSystem::IsSimulating());
    Step(12);
    EXPECT_FALSE(EventSystem::IsSimulating());
    EXPECT_EQ(recorder->events, (Events{"enter", "down", "init", "begin", "drag", "up", "click", "end", "exit"}));
    EXPECT_NEAR(recorder->dragSum.x, 80, 1e-3f);
    EXPECT_NEAR(recorder->dragSum.y, 10, 1e-3f);
}

TEST_F(EventSystemTest, Drag_ShorterThanTheThreshold_IsAClick) {
    Scene s = Build();
    auto* recorder = s.front->gameObject->AddComponent<UIPointerRecorder>();
    EventSystem::SimulateDrag(Centre(), {4, 3}, 0.05f);
    Step(10);
    EXPECT_EQ(recorder->events, (Events{"enter", "down", "init", "up", "click", "exit"}));
}

TEST_F(EventSystemTest, Drag_TakenByAParent_CancelsTheChildsPress) {
    Scene s = Build();
    auto* dragger = s.back->gameObject->AddComponent<UIPointerRecorder>();
    // Front is Back's child here, like a button in a list.
    s.front->transform->SetParent(s.back->transform, false);
    auto* button = s.front->gameObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EventSystem::SimulateDrag(Centre(), {0, 40}, 0.1f);
    Step(12);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dragger->events, (Events{"enter", "init", "begin", "drag", "end", "exit"}));
}

TEST_F(EventSystemTest, Selection_FollowsPressesAndUpdatesEachFrame) {
    Scene s = Build();
    auto* recorder = s.front->gameObject->AddComponent<UIPointerRecorder>();
    recorder->selectOnDown = true;
    EventSystem::SimulateClickAt(Centre());
    EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), s.front->gameObject);
    Step(3);
    EventSystem::SimulateClickAt({5, 5});
    EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(recorder->events, (Events{"enter", "down", "select", "init", "up", "click", "exit", "updateSelected", "deselect"}));
}

TEST_F(EventSystemTest, Button_BecomesSelectedWhenPressed) {
    Scene s = Build();
    auto* button = s.front->gameObject->AddComponent<Button>();
    EventSystem::SimulateClick(button->gameObject);
    EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), button->gameObject);
    EXPECT_EQ(button->CurrentState(), Selectable::SelectionState::Selected);
}

TEST_F(EventSystemTest, Button_TintsItsGraphicByState) {
    Scene s = Build();
    auto* button = s.front->gameObject->AddComponent<Button>();
    button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    button->colors.disabledColor = Color(1, 1, 1, 0.25f);
    EventSystem::SimulatePointerDown(Centre());
    EXPECT_EQ(s.front->FinalColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EventSystem::SimulatePointerUp(Centre());
    button->SetInteractable(false);
    EXPECT_NEAR(s.front->FinalColor().a, 0.25f, 1e-6f);
}

TEST_F(EventSystemTest, Button_DestroyedByItsOwnClick_IsSafe) {
    Scene s = Build();
    auto* button = s.front->gameObject->AddComponent<Button>();
    GameObject* object = button->gameObject;
    int clicks = 0;
    button->onClick.AddListener([&] {
        ++clicks;
        DestroyImmediate(object);
    });
    button->onClick.AddListener([&] { ++clicks; });
    EventSystem::SimulateClickAt(Centre());
    EXPECT_EQ(clicks, 2);
    Step(2);
    EventSystem::SimulateClickAt(Centre());
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, Button_DestroyedWhileHeld_TakesNoClick) {
    Scene s = Build();
    auto* button = s.front->gameObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EventSystem::SimulatePointerDown(Centre());
    Destroy(button->gameObject);
    Step();
    EventSystem::SimulatePointerUp(Centre());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::Current().RaycastTop(Centre()).gameObject, s.back->gameObject);
}

TEST_F(EventSystemTest, SimulateClick_OnAnObjectWithoutRect_LogsAndReportsFailure) {
    GameObject* plain = Create("Plain");
    EXPECT_FALSE(EventSystem::SimulateClick(plain));
    EXPECT_FALSE(EventSystem::SimulateClick(nullptr));
    EXPECT_TRUE(Logged().Contains("cannot click Plain"));
}

TEST_F(EventSystemTest, Slider_FollowsPressAndDrag) {
    Scene s = Build();
    auto* slider = s.front->gameObject->AddComponent<Slider>();
    RectTransform* fill = MakeRect("Fill", s.front->transform, {}, {});
    slider->fillRect = fill;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // Front spans 200 units across: a press 50 right of its centre is three quarters along.
    EventSystem::SimulateClickAt(Centre({50, 0}));
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax.x, 0.75f, 1e-4f);
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    EventSystem::SimulateDrag(Centre({50, 0}), {-300, 0}, 0.1f);
    Step(12);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_FLOAT_EQ(values.back(), 0);
    for (float v : values) {
        if (v != 0.75f) {
            EXPECT_FLOAT_EQ(v, std::round(v));
        }
    }
    slider->direction = Slider::Direction::RightToLeft;
    EventSystem::SimulateClickAt(Centre({-50, 0}));
    EXPECT_FLOAT_EQ(slider->Value(), 8);
}

TEST_F(EventSystemTest, Wheel_GoesToTheFirstScrollHandlerUpFromTheObjectUnderTheMouse) {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = MakeRect("View", canvas->transform, {}, {400, 300});
    auto* probe = view->gameObject->AddComponent<WheelProbe>();
    MakeImage("Picture", view, {}, {200, 100});    // the hit target, without a handler of its own
    MakeImage("Elsewhere", canvas->transform, {500, 0}, {100, 100});
    Step();
    Input::SetMouse({640, 360}, -1, false);
    Input::AddMouseScroll({0, 2});
    Step();
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->turned, Vector2(0, 2));
    Step();
    EXPECT_EQ(probe->calls, 1) << "a turn shows for one frame";
    Input::SetMouse({1140, 360}, -1, false);
    Input::AddMouseScroll({0, -1});
    Step();
    EXPECT_EQ(probe->calls, 1) << "over another object the view hears nothing";
}

}  // namespace
