/*
 * Fills the coin cells of the daily bonus panel from a table with one row per day. Awake looks for
 * a panel if none was assigned and then calls FreshData, which pairs cell i with datDatas[i], so
 * both lists have to be in the same day order.
 */
#include "menus/daily/day_bonus_data.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "menus/daily/coin_item.h"

ENGINE_REGISTER(DayBonusData)
void DayBonusData::Reflect(engine::TypeBuilder<DayBonusData>& t) {
    t.Field("dailyBonusControl", &DayBonusData::dailyBonusControl)
        .Field("datDatas", &DayBonusData::datDatas)
        .Method("FreshData", &DayBonusData::FreshData);
}

void DayBonusData::dayData::Reflect(engine::RecordBuilder<dayData>& b) {
    b.Field("dayname", &dayData::dayname)
        .Field("moneyicon", &dayData::moneyicon)
        .Field("money", &dayData::money)
        .Field("aDMoney", &dayData::aDMoney);
}

void DayBonusData::Awake() {
    if (!dailyBonusControl) dailyBonusControl = engine::FindObjectOfType<DailyBonusControl>();
    FreshData();
}

void DayBonusData::FreshData() {
    if (!dailyBonusControl) {
        engine::Log::Warning("DayBonusData: no daily bonus panel to fill", this);
        return;
    }
    const auto& cells = dailyBonusControl->dayList;
    for (size_t i = 0; i < cells.size(); ++i) {
        // A cell of another OneDayItem type gives null here and is skipped with a warning, as is a
        // cell without a row. Rows beyond the last cell go unused.
        auto* cell = dynamic_cast<CoinItem*>(cells[i].Get());
        if (!cell || i >= datDatas.size()) {
            engine::Log::Warning(
                "DayBonusData: day cell " + std::to_string(i) + " has no coin cell or no row; skipped", this);
            continue;
        }
        const dayData& row = datDatas[i];
        if (cell->icon && row.moneyicon) {
            cell->icon->sprite = row.moneyicon;
            // The icon takes the sprite's own size, so pictures of different proportions are not
            // stretched into one frame.
            if (auto* rect = engine::ComponentCast<engine::RectTransform>(cell->icon->transform))
                rect->SetSizeDelta(row.moneyicon->rect.Size());
        }
        if (cell->nomalReward) cell->nomalReward->SetText("+" + std::to_string(row.money));
        if (cell->ADReward) cell->ADReward->SetText("+" + std::to_string(row.aDMoney));
        // Replaces whatever the label shows: called after FreshDayState, it puts the day's name
        // back over "Today".
        if (cell->dayText) cell->dayText->SetText(row.dayname);
    }
}
