#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The achievement counters of the current scene: the runs' counters are banked into the
// achievement records.
class AchievementManager : public engine::Behaviour {
    ENGINE_COMPONENT(AchievementManager, engine::Behaviour)
public:
    // The scene's instance; made on an object "AchievementManager" when there is none (not kept
    // across scene loads).
    static AchievementManager* GetSington();

    // Adds to the current value of the spend-cash achievement "Achievement11" (saved at once).
    void StoreValue_SpendCashNumber(int addNumber);

    void Awake() override;

private:
    static inline engine::Ref<AchievementManager> instance;
};
