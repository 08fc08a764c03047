#pragma once
#include "framework/ui/number_show_with_anim.h"

// A wallet counter: polls the player record twice a second (in real time while play is frozen)
// and counts to each new value of its currency over one second, with the reward sound.
class Coins : public NumberShowWithAnim {
    ENGINE_COMPONENT(Coins, NumberShowWithAnim)
public:
    enum class moneyType { money = 0, key = 1, diamond = 2 };

    // Last values shown of the other currencies (the money's is the base's `money`).
    int tokenKey = 342;
    int diamond = 2342;
    moneyType _moneyType = moneyType::money;
    bool UpdateFlag = true;

    // One refresh from the player record.
    void FreashCoins();
    engine::Routine DoUpdate() override;
    void OnDisable() override;

private:
    int& LastShown();
    // Runs `step` of the base with `money` standing for this counter's currency.
    template <typename Step>
    void WithLastShown(Step step);
};
