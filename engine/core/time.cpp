/*
 * Puts the shared frame clock back to the same starting values its declarations give.
 */
#include "engine/core/time.h"

namespace engine {

void Time::Reset() {
    deltaTime = 0;
    unscaledDeltaTime = 0;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 0.3333f;
    timeScale = 1;
    time = 0;
    unscaledTime = 0;
    fixedTime = 0;
    realtimeSinceStartup = 0;
    frameCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
