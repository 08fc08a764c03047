// Page dots: made 0.1 s after start, one per page, spaced, the current page's dot marked.
#include "framework/ui/page_point1.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/page_select.h"
#include "tests/framework/ui/widget_test_support.h"

namespace {

// Sets a PageSelect to three pages with page 1 current, hands it and two sprites to PagePoint1,
// and checks the Image dots that appear under the row. The page count and the current page live in
// the selector, and the dots follow its nowPage from one frame to the next. The test owns the
// sprites and passes raw pointers, so they must stay alive while the dots show them.
class PagePoint1Test : public testing_support::SceneFixture {
protected:
    static std::unique_ptr<engine::Sprite> MakeSprite(int width, int height) {
        auto texture = std::make_unique<engine::Texture2D>(width, height);
        return engine::Sprite::FromTexture(std::move(texture));
    }
};

TEST_F(PagePoint1Test, Creat_MakesOneDotPerPageAndMarksTheCurrentOne) {
    // Different sizes let the sizeDelta check tell the two sprites apart.
    auto chosen = MakeSprite(24, 24);
    auto plain = MakeSprite(12, 12);
    engine::GameObject* canvas = testing_support::MakeRootCanvas("Canvas", "Parent");
    auto* selector = Create("Selector")->AddComponent<PageSelect>();
    selector->maxPage = 3;
    selector->nowPage = 1;
    engine::GameObject* row = Create("Dots");
    engine::RectTransform::Ensure(row)->SetParent(canvas->transform, false);
    auto* dots = row->AddComponent<PagePoint1>();
    dots->selector = selector;
    dots->choosePoint = chosen.get();
    dots->noChoosePoint = plain.get();

    StepSeconds(0.05);
    EXPECT_EQ(row->transform->ChildCount(), 0) << "no dots during the first 0.1 s";
    // 0.05 + 0.1 = 0.15 s since the start, clear of the 0.1 s delay.
    StepSeconds(0.1);
    ASSERT_EQ(dots->points.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        engine::Image* dot = dots->points[static_cast<size_t>(i)];
        EXPECT_EQ(dot->Name(), "point" + std::to_string(i));
        EXPECT_EQ(dot->transform->Parent(), row->transform);
        // The test sets no spacing, so the default of 10 puts the dots at 0, 10 and 20.
        EXPECT_FLOAT_EQ(dot->GetRectTransform()->anchoredPosition.x, 10.0f * static_cast<float>(i));
        EXPECT_EQ(dot->sprite.Get(), i == 1 ? chosen.get() : plain.get());
        EXPECT_FLOAT_EQ(dot->GetRectTransform()->sizeDelta.x, i == 1 ? 24.0f : 12.0f) << "at the sprite's own size";
    }
    selector->nowPage = 2;
    Step();
    EXPECT_EQ(dots->points[2]->sprite.Get(), chosen.get());
    // The mark has to leave the old dot as well as reach the new one.
    EXPECT_EQ(dots->points[1]->sprite.Get(), plain.get());
}

}  // namespace
