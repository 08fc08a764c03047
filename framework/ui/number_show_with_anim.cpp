/*
 * Counts a number label up or down to a new target over one second, with a sound at the start.
 * While the component is enabled, the routine from DoUpdate() can offer targets to FreashCoins().
 * That method stores the target in money, clears FreshFlag and starts DoAnim(), whose callback
 * sets the flag again. Targets offered while the flag is false are dropped, so a poller has to
 * offer them again.
 */
#include "framework/ui/number_show_with_anim.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/core/time_manager.h"
#include "framework/ui/real_time_wait.h"

ENGINE_REGISTER(NumberShowWithAnim)
void NumberShowWithAnim::Reflect(engine::TypeBuilder<NumberShowWithAnim>& t) {
    t.Field("text", &NumberShowWithAnim::text)
        .Field("money", &NumberShowWithAnim::money)
        .Field("firstEnter", &NumberShowWithAnim::firstEnter)
        .Field("FreshFlag", &NumberShowWithAnim::FreshFlag)
        .Method("StartUpdate", &NumberShowWithAnim::StartUpdate)
        .Method("StopUpdate", &NumberShowWithAnim::StopUpdate)
        .Method("FreashCoins", &NumberShowWithAnim::FreashCoins);
}

void NumberShowWithAnim::OnEnable() {
    StartUpdate();
}

void NumberShowWithAnim::OnDisable() {
    StopUpdate();
    // Disabling stops the count routine; finish the count here, or the display would refuse
    // every later target.
    if (!FreshFlag) {
        // Here money already holds the target of the count that was cut off.
        ShowNumber(money);
        FreshFlag = true;
    }
}

engine::Routine NumberShowWithAnim::DoUpdate() {
    co_await engine::NextFrame{};
}

void NumberShowWithAnim::StartUpdate() {
    // Stopping the old routine first keeps a repeated call from leaving two pollers running.
    StopUpdate();
    updateRoutine_ = StartCoroutine(DoUpdate());
}

void NumberShowWithAnim::StopUpdate() {
    if (updateRoutine_) StopCoroutine(updateRoutine_);
    updateRoutine_ = {};
}

void NumberShowWithAnim::FreashCoins(int targetNumber) {
    if (!FreshFlag) return;
    if (firstEnter) {
        ShowNumber(targetNumber);
        firstEnter = false;
        money = targetNumber;
        return;
    }
    if (targetNumber == money) return;
    // Read before money is overwritten, because the old amount is the fallback when the label
    // holds no plain integer.
    int shown = ShownNumber(money);
    money = targetNumber;
    FreshFlag = false;
    StartCoroutine(DoAnim(text, shown, targetNumber, 1.0f, [this] { FreshFlag = true; }));
    engine::AudioManager::PlaySound("GetReward");
}

engine::Routine NumberShowWithAnim::DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time,
                                           std::function<void()> callback) {
    float timer = 0;
    while (timer <= time) {
        // With a time of 1 and frames of 0.4 seconds the timer reads 0.4, 0.8 and 1.2, so a count
        // from 100 to 200 shows 140, 180 and 200.
        timer += DisplayFrameTime();
        // The last step may pass the end time; the label never shows a number beyond the target.
        float fraction = time > 0 ? std::min(timer / time, 1.0f) : 1.0f;
        // The subtraction is done in double, since the difference of two distant ints could
        // overflow an int.
        double shown = from + (static_cast<double>(to) - from) * fraction;
        if (numberText) numberText->SetText(std::to_string(static_cast<int>(shown)));
        co_await engine::NextFrame{};
    }
    if (numberText) numberText->SetText(std::to_string(to));
    if (callback) callback();
}

engine::Routine NumberShowWithAnim::WaitForRealSeconds(float time) {
    return WaitRealSeconds(time);
}

float NumberShowWithAnim::DisplayFrameTime() {
    return TimeManager::GetScale() == 0 ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
}

engine::Routine NumberShowWithAnim::WaitDisplaySeconds(float seconds) {
    float waited = 0;
    while (waited < seconds) {
        co_await engine::NextFrame{};
        waited += DisplayFrameTime();
    }
}

void NumberShowWithAnim::ShowNumber(int number) {
    if (text) text->SetText(std::to_string(number));
}

int NumberShowWithAnim::ShownNumber(int fallback) const {
    if (!text) return fallback;
    const std::string& shown = text->GetText();
    int value = 0;
    // The whole text must be a number: "120" gives 120, while "1,200" or an empty text gives the
    // fallback.
    auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    if (error != std::errc() || end != shown.data() + shown.size()) return fallback;
    return value;
}
