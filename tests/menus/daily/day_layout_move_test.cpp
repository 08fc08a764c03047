// The row of day cells slides to the current day over a second, 0.2 s after the panel starts; a
// row that fits the window stays put and cannot be dragged. The cells' texts come from the table.
#include "menus/daily/day_layout_move.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "engine/ui/scroll_rect.h"
#include "menus/daily/coin_item.h"
#include "menus/daily/day_bonus_data.h"
#include "tests/support/scene_fixture.h"

namespace {

class DayLayoutMoveTest : public testing_support::SceneFixture {
protected:
    // The date set by Open is static and must not reach the next test.
    void TearDown() override {
        DailyClock::SetToday(std::nullopt);
        SceneFixture::TearDown();
    }
    // A panel with `count` cells 100 apart in a row starting at x 0, and its mover.
    DayLayoutMove* Open(int count) {
        // Day 30 lets a test save day 29 as the last reward and so arrive on a consecutive day.
        DailyClock::SetToday(CalendarDate{2026, 30});
        auto* root = Create("Daily");
        // Cells, scroll view and row are in place before the root is switched on, because control
        // and mover work from them when they start.
        root->SetActive(false);
        auto* control = root->AddComponent<DailyBonusControl>();
        auto* row = Create("Row");
        row->transform->SetParent(root->transform, false);
        auto* rowRect = engine::RectTransform::Ensure(row);
        for (int i = 0; i < count; ++i) {
            auto* cell = Create("Day");
            cell->transform->SetParent(row->transform, false);
            // The position is set after the parent, so it is measured within the row.
            cell->transform->SetLocalPosition({100.0f * i, 0, 0});
            control->dayList.emplace_back(cell->AddComponent<OneDayItem>());
        }
        scroll = Create("Scroll")->AddComponent<engine::ScrollRect>();
        scroll->transform->SetParent(root->transform, false);
        auto* move = root->AddComponent<DayLayoutMove>();
        move->LayoutRoot = rowRect;
        root->SetActive(true);
        Step();
        return move;
    }
    float RowX(DayLayoutMove* move) const { return move->LayoutRoot->anchoredPosition.x; }

    engine::ScrollRect* scroll = nullptr;
};

TEST_F(DayLayoutMoveTest, LongRow_SlidesTheCurrentDayIntoViewOverASecond) {
    engine::Prefs::SetInt("NowDay", 29);
    engine::Prefs::SetInt("NowDay_Year", 2026);
    // Cell 5 was paid on day 29, so the start on day 30 moves on to cell 6. That cell stands at x
    // 600, and the row has to travel to -600 to bring it to the front.
    engine::Prefs::SetInt("DayNumber", 5);  // today becomes cell 6
    DayLayoutMove* move = Open(10);
    EXPECT_EQ(move->Daynumber(), 6);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(RowX(move), 0) << "not before 0.2 s";
    // This is 0.7 s after the start, about half way through a slide that runs from 0.2 s to 1.2 s.
    // The loose bound of -100 does not depend on the exact easing.
    StepSeconds(0.55);
    EXPECT_LT(RowX(move), -100);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(RowX(move), -600);
    EXPECT_TRUE(scroll->Enabled());
}

TEST_F(DayLayoutMoveTest, EarlyDays_KeepTheFirstCellsInView) {
    DayLayoutMove* move = Open(10);  // first start: cell 0
    // The cell to slide to is raised to 2 although today is cell 0.
    EXPECT_EQ(move->Daynumber(), 2) << "never less than half the visible cells";
}

TEST_F(DayLayoutMoveTest, RowThatFits_StaysAndCannotBeDragged) {
    DayLayoutMove* move = Open(5);
    // The wait goes beyond the 1.2 s at which a slide would have ended.
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(RowX(move), 0);
    EXPECT_FALSE(scroll->Enabled());
}

TEST_F(DayLayoutMoveTest, TableRows_FillTheCoinCellsTexts) {
    auto* root = Create("Daily");
    root->SetActive(false);
    auto* control = root->AddComponent<DailyBonusControl>();
    auto* cell = Create("Day")->AddComponent<CoinItem>();
    cell->nomalReward = Create("Amount")->AddComponent<engine::Text>();
    cell->ADReward = Create("AdAmount")->AddComponent<engine::Text>();
    cell->dayText = Create("Caption")->AddComponent<engine::Text>();
    control->dayList.emplace_back(cell);
    // The second entry is a plain cell and the table has a single row. It has to be passed over
    // with a log line and must not stop the filling.
    control->dayList.emplace_back(Create("Plain")->AddComponent<OneDayItem>());
    auto* data = root->AddComponent<DayBonusData>();
    data->datDatas = {{"MONDAY", {}, 250, 500}};
    // There is no Step after this line, so the texts must be filled while the root is being
    // activated.
    root->SetActive(true);
    EXPECT_EQ(cell->nomalReward->GetText(), "+250");
    EXPECT_EQ(cell->ADReward->GetText(), "+500");
    EXPECT_EQ(cell->dayText->GetText(), "MONDAY");
    EXPECT_TRUE(Logged().Contains("day cell 1 has no coin cell or no row"));
}

}  // namespace
