#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/get_reward_anim.h"
#include "menus/daily/one_day_item.h"

// The coin day cell: its amounts fly to the wallet when claimed, then the claim sound plays; a
// marker shows a taken day and another the day whose advertisement reward is still open.
class CoinItem : public OneDayItem {
    ENGINE_COMPONENT(CoinItem, OneDayItem)
public:
    engine::Ref<engine::GameObject> nomalRewardShow;
    engine::Ref<engine::GameObject> ADRewardShow;
    engine::Ref<engine::GameObject> hasGotRewardShow;
    engine::Ref<engine::AudioClip> sound;
    engine::Ref<engine::AudioSource> getRewardsAudio;
    engine::Ref<engine::Text> nomalReward;
    engine::Ref<engine::Text> ADReward;
    engine::Ref<engine::Image> icon;
    engine::Ref<GetRewardAnim> nomalRewardAnim;
    engine::Ref<GetRewardAnim> ADsRewardAnim;
    engine::Ref<engine::Text> dayText;

    void Int() override;
    // Marks the cell as today, flies the normal amount and calls back when the flight ends.
    void GetNomalReward(CallBack callBack) override;
    void GetADsReward(CallBack callBack) override;
    void SetGetNomalReward(bool isNomal) override { (void)isNomal; }
    void SetWatchAds() override;
    void SetToHasGet() override;
    void SetTodayChoosed() override;
    void InvokeRewardEvent(bool payNomal, bool payAds) override;

    void Awake() override { Int(); }

private:
    // Plays the flight (when there is one) and calls back after its time, on real time.
    void FlyThenCall(GetRewardAnim* anim, CallBack callBack);
};
