#pragma once
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/ui/ui_event.h"

// One day cell of the daily bonus: the two reward events the scene binds (what the day pays) and
// the cell's looks. The base pays at once and shows nothing; cells with animations override.
class OneDayItem : public engine::Behaviour {
    ENGINE_COMPONENT(OneDayItem, engine::Behaviour)
public:
    using CallBack = std::function<void()>;

    // Pays the day's normal reward.
    engine::UIEvent todayReward;
    // Pays the day's advertisement reward.
    engine::UIEvent watchADsReward;

    virtual void Int() {}
    // Runs `callBack` when the cell has shown the claim (at once here).
    virtual void GetNomalReward(CallBack callBack);
    virtual void GetADsReward(CallBack callBack);
    virtual void SetGetNomalReward(bool isNomal) { (void)isNomal; }
    virtual void SetWatchAds() {}
    virtual void SetToHasGet() {}
    virtual void SetTodayChoosed() {}
    // Raises todayReward and then watchADsReward, each when asked for.
    virtual void InvokeRewardEvent(bool nomalReward, bool watchAdsReward);
};
