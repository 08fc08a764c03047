// The older car list's drag pager: the content's offset while dragging, the page told to
// `dragEndMessage` when the drag ends (before a fling turns it), and to the parents only when so set.
#include "menus/garage_old/car_button_drag.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/reflection.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/ui/widget_test_support.h"

namespace {

// Records the page numbers a drag pager sends out, so tests can check which page was told, how
// often and to whom. One listener sits on the pager's own object and another on its parent, which
// shows how far a message travels. The tests simulate a drag, let time run, then compare the
// recorded pages with the pager's own state.
class CarPageListener : public engine::Behaviour {
    ENGINE_COMPONENT(CarPageListener, engine::Behaviour)
public:
    std::vector<int> pages;
    void PageChosen(int value) { pages.push_back(value); }
};

}  // namespace

ENGINE_REGISTER(CarPageListener)
void CarPageListener::Reflect(engine::TypeBuilder<CarPageListener>& t) {
    // The pager is given its message as text, so this name must match the dragEndMessage set in
    // the fixture.
    t.Method("PageChosen", &CarPageListener::PageChosen);
}

namespace {

class CarButtonDragTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject* canvas = testing_support::MakeRootCanvas("Canvas", "Parent");
        engine::GameObject* list = Create("CarList");
        engine::RectTransform::Ensure(list)->SetParent(canvas->transform, false);
        parentListener = list->AddComponent<CarPageListener>();
        pagerObject = Create("Pager");
        auto* rect = engine::RectTransform::Ensure(pagerObject);
        rect->SetParent(list->transform, false);
        // Anchors at opposite corners with a zero size delta make the pager fill its parent.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        pagerObject->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
        content = engine::RectTransform::Ensure(Create("Content"));
        content->SetParent(rect, false);
        pager = pagerObject->AddComponent<CarButtonDrag>();
        pager->rectTransfrom = content;
        pager->dragEndMessage = "PageChosen";
        pager->Awake();  // the content was set after creation; read its start position again
        ownListener = pagerObject->AddComponent<CarPageListener>();
        Step();
    }
    void Drag(float dx, float seconds) {
        engine::EventSystem::SimulateDrag(pagerObject, {dx, 0}, seconds);
        // Runs a little past the drag's length, so its end has been handled before a test checks
        // anything.
        StepSeconds(seconds + 0.1);
    }

    engine::GameObject* pagerObject = nullptr;
    engine::RectTransform* content = nullptr;
    CarButtonDrag* pager = nullptr;
    CarPageListener* ownListener = nullptr;
    CarPageListener* parentListener = nullptr;
};

TEST_F(CarButtonDragTest, Defaults) {
    // A new component is needed here, since SetUp has already changed the message on the shared
    // pager.
    auto* fresh = Create("Other")->AddComponent<CarButtonDrag>();
    EXPECT_EQ(fresh->dragEndMessage, "DragEnd");
    EXPECT_FALSE(fresh->sendToParents);
    EXPECT_FLOAT_EQ(fresh->_movePosition.x, 0);
}

TEST_F(CarButtonDragTest, SlowDrag_TellsItsOwnObjectThePageItEndsOn) {
    Drag(-700, 1.0);
    EXPECT_EQ(pager->nowPage, 1);
    // Comparing the whole list also proves that the page was told once.
    EXPECT_EQ(ownListener->pages, std::vector<int>{1});
    EXPECT_TRUE(parentListener->pages.empty()) << "the parents only when so set";
    EXPECT_LT(pager->_movePosition.x, -0.5f * pager->pageDistance) << "the offset from page 0 while dragging";
    EXPECT_FLOAT_EQ(pager->_movePosition.y, 0);
    // The content is still moving after the drag ends; at rest, page 1 lies one pageDistance to
    // the left.
    StepSeconds(3);
    EXPECT_NEAR(content->anchoredPosition.x, -pager->pageDistance, 1) << "the content settles on its page";
}

TEST_F(CarButtonDragTest, Fling_TurnsThePageAfterTheOneDraggedToIsTold) {
    pager->sendToParents = true;
    // 200 units in 0.03 seconds is about 6,700 a second, against 700 in the slow drag, so speed
    // and not distance turns the page.
    Drag(-200, 0.03);
    EXPECT_EQ(pager->nowPage, 1) << "a fast short drag turns one page";
    // The single 0 also shows that the turn to page 1 sends no second message; a listener that
    // needs the final page must read nowPage.
    EXPECT_EQ(ownListener->pages, std::vector<int>{0}) << "told the page before the fling";
    EXPECT_EQ(parentListener->pages, std::vector<int>{0});
}

}  // namespace
