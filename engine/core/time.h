#pragma once

namespace engine {

// The frame clock, as gameplay code reads it. The engine writes these once per frame (and
// deltaTime/time inside each fixed step); game code may set timeScale, fixedDeltaTime and
// maximumDeltaTime.
struct Time {
    static inline float deltaTime = 0;          // scaled; the fixed step inside FixedUpdate
    static inline float unscaledDeltaTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 0.3333f;  // game time the fixed steps may catch up per frame
    static inline float timeScale = 1;
    static inline double time = 0;              // scaled time since start; fixedTime inside FixedUpdate
    static inline double unscaledTime = 0;
    static inline double fixedTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset();
};

}  // namespace engine
