#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The achievement counters of one level run in the current scene, banked into the achievement
// records once when the level rule raises its level-ended event; also the achievement queries and
// setters the menus use. Not kept across scene loads, so every scene starts with fresh counters.
class AchievementManager : public engine::Behaviour {
    ENGINE_COMPONENT(AchievementManager, engine::Behaviour)
public:
    // The scene's instance; made on an object "AchievementManager" when there is none.
    static AchievementManager* GetSington();

    // Run counters, written by the mode rules (directly or through the operations below).
    int planeModeStarNumber = 0;
    int planeModeCheckPointNumber = 0;
    float truckModeRunDistance = 0;  // kilometres
    int forkLiftModeAllBoxNumber = 0;
    int forkLiftModeColorBoxNumber1 = 0;
    int forkLiftModeColorBoxNumber2 = 0;
    int forkLiftModeColorBoxNumber3 = 0;
    int forkLiftModeColorBoxNumber4 = 0;
    int forkLiftModeColorBoxNumber5 = 0;
    int SmallCarModeCheckpointNumber = 0;
    // The run's counters have not been banked yet.
    bool DoOnce = true;

    // Counter operations of the mode rules.
    void AddPlaneModeStar() { ++planeModeStarNumber; }
    void AddPlaneModeCheckPoint() { ++planeModeCheckPointNumber; }
    void AddTruckModeRunDistance(float kilometres) { truckModeRunDistance += kilometres; }
    void AddSmallCarModeCheckpoint() { ++SmallCarModeCheckpointNumber; }
    // The forklift's boxes in all areas and in its colour areas 1 to 5 (colour ids 0 to 4); a
    // colour outside that range is logged and left out.
    void SetForkLiftModeAllBoxNumber(int boxes) { forkLiftModeAllBoxNumber = boxes; }
    void SetForkLiftModeColorBoxNumber(int colourId, int boxes);

    // Handler of the level-ended event: banks the run the first time only.
    void OnGameEnded();
    // Adds the run's counters into the achievement records.
    void StoreValue_InGame();

    void StoreValue_CareerModeLevelUnlockNumber();
    // Unlocked levels among the first 30 level keys (the career).
    int GetCareerModeUnlockNumber() const;
    // Adds to the spend-cash achievement "Achievement11".
    void StoreValue_SpendCashNumber(int addNumber);
    void StoreValue_CraneModeLevelCompleteNumber();
    int GetCraneModeModeCompletedNumber() const;
    int GetCraneModeModeCompleteNumber() const { return GetCraneModeModeCompletedNumber(); }
    int GetCraneModeModeUnlockNumber() const;
    void StoreValue_DailySignNumber(int number);

    // Some achievement has reached its current stage and it is not taken yet.
    bool HaveNotGet() const;
    // Taken stages, and all stage records of the store.
    int getNowCupNumber() const;
    int getAllCupNumber() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline engine::Ref<AchievementManager> instance;
    int endedToken_ = 0;
};
