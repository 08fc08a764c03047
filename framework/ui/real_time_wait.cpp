/*
 * Compares the real-time clock with its starting value once per frame until enough has passed.
 */
#include "framework/ui/real_time_wait.h"

#include "engine/core/time.h"

engine::Routine WaitRealSeconds(float seconds) {
    double start = engine::Time::realtimeSinceStartup;
    while (engine::Time::realtimeSinceStartup - start < seconds) co_await engine::NextFrame{};
}
