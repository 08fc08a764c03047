#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/data/level_data_record.h"

// The free mode's star rule: career stars measured against the player record's threshold
// (UserDataRecord::FreeModeUnockStarNumber), with texts showing both numbers. Once the threshold
// is reached the preference "FreeModeLock" goes to 0 and the rule stays open without recounting.
class FreeModeLockInfo : public engine::Behaviour {
    ENGINE_COMPONENT(FreeModeLockInfo, engine::Behaviour)
public:
    static constexpr const char* kLockPrefsKey = "FreeModeLock";
    static constexpr int kCareerLevelCount = 30;

    std::vector<engine::Ref<engine::Text>> destStarNumber;
    std::vector<engine::Ref<engine::Text>> nowStarNumber;

    void SetStarNumberShow();
    // The career levels: the records of the first 30 level keys in store order.
    static std::vector<std::shared_ptr<LevelDataRecord>> GetCareerLevels();
    // Sum of the best stars of the career levels.
    static int GetCareerModeStarNumber();
    // True while the free mode is still locked by stars.
    static bool FreeModelock();

    void Start() override;
};
