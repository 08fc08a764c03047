/*
 * Lets one counting base serve three currencies: a routine refreshes from the player record, and
 * around the base call the currency's last shown value is swapped into the base's money and the
 * result is stored back.
 */
#include "menus/wallet/coins.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/data/main.h"

ENGINE_REGISTER(Coins)
void Coins::Reflect(engine::TypeBuilder<Coins>& t) {
    t.Field("tokenKey", &Coins::tokenKey)
        .Field("diamond", &Coins::diamond)
        .Field("_moneyType", &Coins::_moneyType)
        .Field("UpdateFlag", &Coins::UpdateFlag)
        .Method("FreashCoins", static_cast<void (Coins::*)()>(&Coins::FreashCoins));
}

int& Coins::LastShown() {
    switch (_moneyType) {
        case moneyType::key:
            return tokenKey;
        case moneyType::diamond:
            return diamond;
        default:
            return money;
    }
}

template <typename Step>
void Coins::WithLastShown(Step step) {
    // The base counts from its `money`; each currency keeps its own last value.
    int& last = LastShown();
    // With money at 500 and diamond at 20, the step sees money as 20; if it leaves 35, diamond
    // becomes 35 and money returns to 500.
    int keptMoney = money;
    money = last;
    step();
    last = money;
    // For the money counter, last is money itself, and restoring the kept value would undo the
    // step.
    if (&last != &money) money = keptMoney;
}

void Coins::OnDisable() {
    WithLastShown([this] { NumberShowWithAnim::OnDisable(); });
}

void Coins::FreashCoins() {
    auto user = Main::Sington()->GetUserData();
    if (!user) return;
    int current = _moneyType == moneyType::key       ? user->GetTokenKey()
                  : _moneyType == moneyType::diamond ? user->GetDiamond()
                                                     : user->GetMoney();
    bool wasIdle = FreshFlag;
    WithLastShown([&] { NumberShowWithAnim::FreashCoins(current); });
    if (wasIdle && !FreshFlag && _moneyType != moneyType::money)
        engine::Log::Info("--------------FreshFlag = true;");
}

engine::Routine Coins::DoUpdate() {
    // The flag is tested between rounds, so clearing it during the wait still lets one more
    // refresh through.
    while (UpdateFlag) {
        // Half a second of display time, waited in this routine's own frames (see moneyShow).
        for (float waited = 0; waited < 0.5f; waited += DisplayFrameTime()) co_await engine::NextFrame{};
        FreashCoins();
    }
    co_await engine::NextFrame{};
}
