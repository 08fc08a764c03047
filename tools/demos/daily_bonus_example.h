#pragma once
#include "engine/core/behaviour.h"

// Test buttons for the daily bonus: open its window, and move the last claim a day further back
// each press so the next opening offers a new day.
class DailyBonusExample : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusExample, engine::Behaviour)
public:
    int d = 0;

    void OnOpen();
    void OneDayLater();
};
