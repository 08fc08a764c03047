#pragma once
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/daily/daily_clock.h"

// One day cell of the older five-day window: its caption, coins, today marker and paid marker.
// The cell of the day animates and, a second later, pays its coins and records the day in the
// same saved step, so a window closed in between pays nothing and loses no day.
class DayItem : public engine::Behaviour {
    ENGINE_COMPONENT(DayItem, engine::Behaviour)
public:
    static constexpr float kPayDelay = 1.0f;

    engine::Ref<engine::Text> day;
    engine::Ref<engine::Image> TodayImage;
    engine::Ref<engine::Text> money;
    engine::Ref<engine::Image> hasImage;
    int coins = 0;
    bool hideMoney = false;
    engine::Ref<engine::Animator> showAnimator;
    engine::Ref<engine::AudioClip> sound;
    engine::Ref<engine::AudioSource> getCoinsAudio;

    void SetToHasGet();
    // Marks the cell as today's and pays it a second later as cell `index` of the day `date`.
    void ShowAnimate(int index, CalendarDate date);
    void PlayGetCoins();
    void PlaySound();
    void SetToNoGet() {}
    bool Paid() const { return paid_; }

    void Awake() override;

private:
    int payIndex_ = -1;
    CalendarDate payDate_;
    bool paid_ = false;
};
