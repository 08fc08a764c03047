#pragma once
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

// A number in a text that counts to each new value within a second instead of jumping. The
// routine made by DoUpdate runs while the component is enabled and feeds it targets.
class NumberShowWithAnim : public engine::Behaviour {
    ENGINE_COMPONENT(NumberShowWithAnim, engine::Behaviour)
public:
    engine::Ref<engine::Text> text;
    int money = 232;
    bool firstEnter = true;
    bool FreshFlag = true;

    void OnEnable() override;
    void OnDisable() override;
    virtual engine::Routine DoUpdate();

    void StartUpdate();
    void StopUpdate();
    // Shows the first target at once and counts to later ones; ignored while a count runs.
    void FreashCoins(int targetNumber);
    engine::Routine DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time,
                           std::function<void()> callback);
    static engine::Routine WaitForRealSeconds(float time);

protected:
    // The frame's game time, or its real time while the time manager's scale is 0: counts and
    // polls go on in real time while play is frozen.
    static float DisplayFrameTime();
    // Waits `seconds` of that time, however often the scale changes meanwhile.
    static engine::Routine WaitDisplaySeconds(float seconds);

private:
    void ShowNumber(int number);
    int ShownNumber(int fallback) const;

    engine::Coroutine updateRoutine_;
};
