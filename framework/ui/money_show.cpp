#include "framework/ui/money_show.h"

#include "engine/core/reflection.h"
#include "framework/data/main.h"

ENGINE_REGISTER(moneyShow)
void moneyShow::Reflect(engine::TypeBuilder<moneyShow>& t) {
    t.Field("_moneyType", &moneyShow::_moneyType);
}

engine::Routine moneyShow::DoUpdate() {
    while (true) {
        // Only one kind exists; every kind reads the money.
        FreashCoins(Main::Sington()->GetUserData()->GetMoney());
        // Measured frame by frame, so that a pause beginning during the wait does not hold it (in
        // this routine's own frames: a nested routine would be made anew every half second).
        for (float waited = 0; waited < 0.5f; waited += DisplayFrameTime()) co_await engine::NextFrame{};
    }
}
