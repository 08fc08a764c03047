#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

// Persistent holder of the free mode's preference keys (object "ModeInfoSington", kept across
// scene loads): sets them up once per installation and can store a car pose. Each key field holds
// its own name.
class ModeInfo : public engine::Behaviour {
    ENGINE_COMPONENT(ModeInfo, engine::Behaviour)
public:
    static constexpr const char* kObjectName = "ModeInfoSington";
    static constexpr const char* kFirstTimeSetKey = "FristTime_Set";

    static inline engine::Ref<ModeInfo> sington;

    std::string IsFreeMode = "IsFreeMode";
    std::string FreeModeIsUnLock = "FreeModeIsUnLock";
    std::string HaveEnteredFreeMode = "HaveEnteredFreeMode";
    std::string carPosition_X = "carPosition_X";
    std::string carPosition_Y = "carPosition_Y";
    std::string carPosition_Z = "carPosition_Z";
    std::string carAngle_X = "carAngle_X";
    std::string carAngle_Y = "carAngle_Y";
    std::string carAngle_Z = "carAngle_Z";

    // The instance; made on first use.
    static ModeInfo* GetSington();

    // First run only (gated by "FristTime_Set"): the three free-mode flags := 0.
    void GameStartSet();
    bool IsInFreeMode() const;
    // The free mode is never unlocked through this holder.
    bool UnlockFreeMode() const { return false; }
    void StoreCarPosition(float px, float py, float pz, float ax, float ay, float az);
    engine::Vector3 oldCarPosition() const;
    engine::Vector3 oldCarAngle() const;
    // The best stars of the current mode's levels 1 to 64 that the game data holds, summed.
    static int NowStarNumber();

    void Awake() override;
    void Start() override;
};
