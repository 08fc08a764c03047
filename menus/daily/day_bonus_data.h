#pragma once
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "menus/daily/daily_bonus_control.h"

// The amounts, icons and captions of the day cells, one row per cell in day order.
class DayBonusData : public engine::Behaviour {
    ENGINE_COMPONENT(DayBonusData, engine::Behaviour)
public:
    struct dayData {
        std::string dayname = "DAY1";
        engine::Ref<engine::Sprite> moneyicon;
        int money = 0;
        int aDMoney = 0;

        static void Reflect(engine::RecordBuilder<dayData>& b);
    };

    engine::Ref<DailyBonusControl> dailyBonusControl;
    std::vector<dayData> datDatas;

    // Fills the cells before the panel starts, so that the panel's "Today" caption stays.
    void Awake() override;
    void FreshData();
};
