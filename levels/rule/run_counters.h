#pragma once
#include <functional>

// The run's achievement counters that the plane, small-car, truck and forklift modes fill and their displays show.
// The menus' achievement manager (a library above the levels) keeps them and installs these hooks
// at start-up; an empty hook counts nothing and reads 0.
struct RunCounters {
    static inline std::function<void()> addPlaneModeCheckPoint;
    static inline std::function<void()> addPlaneModeStar;
    static inline std::function<void()> addSmallCarModeCheckpoint;
    static inline std::function<int()> planeModeCheckPointNumber;
    static inline std::function<int()> planeModeStarNumber;
    static inline std::function<void(float)> addTruckModeRunDistance;  // kilometres
    static inline std::function<float()> truckModeRunDistance;
    // The forklift mode's boxes per colour id (0 to 4) and in all areas, overwritten on every change.
    static inline std::function<void(int, int)> setForkLiftModeColorBoxNumber;
    static inline std::function<void(int)> setForkLiftModeAllBoxNumber;

    static void Add(const std::function<void()>& hook) {
        if (hook) hook();
    }
    static void Add(const std::function<void(float)>& hook, float amount) {
        if (hook) hook(amount);
    }
    static int Read(const std::function<int()>& hook) { return hook ? hook() : 0; }
    static float Read(const std::function<float()>& hook) { return hook ? hook() : 0; }
};
