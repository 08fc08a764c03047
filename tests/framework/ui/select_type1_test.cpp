// The drag pager: pages from drag distance, flings, limits, settling and the finger-up message.
#include "framework/ui/select_type1.h"

#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/ui/widget_test_support.h"

namespace {

class PageListener : public engine::Behaviour {
    ENGINE_COMPONENT(PageListener, engine::Behaviour)
public:
    int calls = 0;
    int page = -1;
    void DragEnd(int value) {
        ++calls;
        page = value;
    }
};

}  // namespace

ENGINE_REGISTER(PageListener)
void PageListener::Reflect(engine::TypeBuilder<PageListener>& t) { t.Method("DragEnd", &PageListener::DragEnd); }

namespace {

class SelectType1Test : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject* canvas = testing_support::MakeRootCanvas("Canvas", "Parent");
        pagerObject = Create("Pager");
        auto* rect = engine::RectTransform::Ensure(pagerObject);
        rect->SetParent(canvas->transform, false);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        pagerObject->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
        engine::GameObject* contentObject = Create("Content");
        content = engine::RectTransform::Ensure(contentObject);
        content->SetParent(rect, false);
        pager = pagerObject->AddComponent<SelectType1>();
        pager->rectTransfrom = content;
        pager->Awake();  // the content was set after creation; read its start position again
        listener = pagerObject->AddComponent<PageListener>();
        Step();
    }
    // Drags from the pager's centre by (dx, 0) screen pixels over `seconds`, then lets it settle.
    void Drag(float dx, float seconds) {
        engine::EventSystem::SimulateDrag(pagerObject, {dx, 0}, seconds);
        StepSeconds(seconds + 0.1);
    }
    float PageOffset() const { return -content->anchoredPosition.x / pager->pageDistance; }

    engine::GameObject* pagerObject = nullptr;
    engine::RectTransform* content = nullptr;
    SelectType1* pager = nullptr;
    PageListener* listener = nullptr;
};

TEST_F(SelectType1Test, SlowDrag_EndsOnTheNearestPageAndTheContentSettlesThere) {
    // Content moves 3 x 800/1280 = 1.875 layout units per screen pixel: about 1.65 pages.
    Drag(-1130, 0.6f);
    EXPECT_GT(PageOffset(), 1.5f);
    EXPECT_EQ(pager->nowPage, 2);
    EXPECT_EQ(listener->calls, 1) << "finger up tells the page";
    EXPECT_EQ(listener->page, 2);
    StepSeconds(2);
    EXPECT_NEAR(PageOffset(), 2.0f, 0.01f);
}

TEST_F(SelectType1Test, Drags_StayWithinThePages) {
    struct Case {
        int startPage;
        float dx;
        float seconds;
        int endPage;
    };
    const Case cases[] = {
        {0, -6000, 1.0f, 4},  // far beyond the last page
        {0, -120, 0.0f, 1},   // a short fast flick to the left turns one page
        {4, -120, 0.0f, 4},   // the same flick on the last page stays there
        {2, 120, 0.0f, 1},    // a flick to the right goes back one page
        {0, 300, 0.5f, 0},    // a slow drag to the right on page 0 stays on page 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startPage << " " << c.dx);
        pager->nowPage = c.startPage;
        StepSeconds(3);
        Drag(c.dx, c.seconds);
        EXPECT_EQ(pager->nowPage, c.endPage);
    }
}

TEST_F(SelectType1Test, FixLimit_HoldsTheContentBetweenTheFirstAndLastPage) {
    pager->fixLimit = true;
    engine::EventSystem::SimulateDrag(pagerObject, {600, 0}, 0.5f);
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_LE(content->anchoredPosition.x, 0.0f);
    }
    engine::EventSystem::SimulateDrag(pagerObject, {-8000, 0}, 1.0f);
    for (int i = 0; i < 70; ++i) {
        Step();
        EXPECT_GE(content->anchoredPosition.x, -4 * 1280.0f - 0.01f);
    }
}

TEST_F(SelectType1Test, PageSetFromOutside_MovesTheContentTheSameWay) {
    pager->nowPage = 3;
    StepSeconds(2);
    EXPECT_NEAR(PageOffset(), 3.0f, 0.01f);
}

}  // namespace
