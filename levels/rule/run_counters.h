#pragma once
#include <functional>

// The run's achievement counters that the plane and small-car modes fill and their displays show.
// The menus' achievement manager (a library above the levels) keeps them and installs these hooks
// at start-up; an empty hook counts nothing and reads 0.
struct RunCounters {
    static inline std::function<void()> addPlaneModeCheckPoint;
    static inline std::function<void()> addPlaneModeStar;
    static inline std::function<void()> addSmallCarModeCheckpoint;
    static inline std::function<int()> planeModeCheckPointNumber;
    static inline std::function<int()> planeModeStarNumber;

    static void Add(const std::function<void()>& hook) {
        if (hook) hook();
    }
    static int Read(const std::function<int()>& hook) { return hook ? hook() : 0; }
};
