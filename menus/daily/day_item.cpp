/*
 * Pays a day cell in two stages. ShowAnimate stores the index and date and marks the cell, then
 * schedules PlayGetCoins, which adds the coins and writes the claim from those stored values.
 * SetToHasGet gives a cell its paid look without paying.
 */
#include "menus/daily/day_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/data/main.h"
#include "menus/daily/daily_bonus_control.h"
#include "menus/daily/daily_bonus_ctrl.h"

ENGINE_REGISTER(DayItem)
void DayItem::Reflect(engine::TypeBuilder<DayItem>& t) {
    t.Field("day", &DayItem::day)
        .Field("TodayImage", &DayItem::TodayImage)
        .Field("money", &DayItem::money)
        .Field("hasImage", &DayItem::hasImage)
        .Field("coins", &DayItem::coins)
        .Field("hideMoney", &DayItem::hideMoney)
        .Field("sound", &DayItem::sound)
        .Method("SetToHasGet", &DayItem::SetToHasGet)
        .Method("PlayGetCoins", &DayItem::PlayGetCoins)
        .Method("PlaySound", &DayItem::PlaySound)
        .Method("SetToNoGet", &DayItem::SetToNoGet);
}

void DayItem::Awake() {
    // The source gets its clip here and stays silent until PlaySound.
    getCoinsAudio = gameObject->AddComponent<engine::AudioSource>();
    getCoinsAudio->clip = sound;
    getCoinsAudio->loop = false;
    getCoinsAudio->playOnAwake = false;
    showAnimator = gameObject->GetComponent<engine::Animator>();
    if (money) money->SetText(hideMoney ? std::string("+???") : "+" + std::to_string(coins));
    // Both markers start hidden, so SetToHasGet and ShowAnimate must run after Awake or their
    // marks are undone.
    if (TodayImage) TodayImage->gameObject->SetActive(false);
    if (hasImage) hasImage->gameObject->SetActive(false);
}

void DayItem::SetToHasGet() {
    if (money) money->SetText("");
    if (hasImage) hasImage->gameObject->SetActive(true);
}

void DayItem::ShowAnimate(int index, CalendarDate date) {
    payIndex_ = index;
    payDate_ = date;
    if (TodayImage) TodayImage->gameObject->SetActive(true);
    if (day) {
        day->SetText("TODAY");
        day->SetColor(engine::Color::White());
    }
    Invoke("PlayGetCoins", kPayDelay);
}

void DayItem::PlayGetCoins() {
    // The index is -1 until ShowAnimate sets it, and paid_ turns a second call into a no-op.
    if (payIndex_ < 0 || paid_) return;
    paid_ = true;
    {
        // The inner block ends the transaction before the visuals change.
        engine::Prefs::Transaction payout;
        auto user = Main::Sington()->GetUserData();
        user->SetMoney(user->GetMoney() + coins);
        engine::Prefs::SetInt(DailyBonusCtrl::kDayKey, payIndex_);
        engine::Prefs::SetInt(DailyBonusCtrl::kNowDayKey, payDate_.dayOfYear);
        // The year is stored too, because a day of the year such as 45 comes round again.
        engine::Prefs::SetInt(DailyBonusControl::kNowYearKey, payDate_.year);
    }
    if (money) money->SetText("+" + std::to_string(coins));
    if (hasImage) hasImage->gameObject->SetActive(true);
    if (showAnimator) showAnimator->SetTrigger("GetCoins");
    PlaySound();
}

void DayItem::PlaySound() {
    if (getCoinsAudio && getCoinsAudio->clip) getCoinsAudio->Play();
}
