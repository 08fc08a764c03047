/*
 * Gives the base cell's claim steps: the two Get functions run the callback before they return,
 * and the reward events are raised only by the separate InvokeRewardEvent.
 */
#include "menus/daily/one_day_item.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(OneDayItem)
void OneDayItem::Reflect(engine::TypeBuilder<OneDayItem>& t) {
    t.Field("todayReward", &OneDayItem::todayReward)
        .Field("watchADsReward", &OneDayItem::watchADsReward)
        .Method("SetWatchAds", &OneDayItem::SetWatchAds)
        .Method("SetToHasGet", &OneDayItem::SetToHasGet)
        .Method("SetTodayChoosed", &OneDayItem::SetTodayChoosed);
}

void OneDayItem::GetNomalReward(CallBack callBack) {
    // Calling an empty std::function would throw, so a missing callback is skipped.
    if (callBack) callBack();
}

void OneDayItem::GetADsReward(CallBack callBack) {
    if (callBack) callBack();
}

void OneDayItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
    if (nomalReward) todayReward.Invoke();
    if (watchAdsReward) watchADsReward.Invoke();
}
