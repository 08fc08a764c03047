#pragma once
#include "framework/ui/number_show_with_anim.h"

// Shows the player's money, polled twice a second (in real time while play is frozen).
class moneyShow : public NumberShowWithAnim {
    ENGINE_COMPONENT(moneyShow, NumberShowWithAnim)
public:
    enum class moneyType { money = 0 };

    moneyType _moneyType = moneyType::money;

    engine::Routine DoUpdate() override;
};
