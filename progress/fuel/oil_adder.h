#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "services/ads/sdk_component.h"

// The construction crane's fuel. The level lives in the player's record (`gameOil` of `MaxOil`,
// refilled completely in `oilAddTime` seconds). The singleton drains it in 0.033-unit steps every
// 0.1 s of game time while the drive input is held, adds one unit per period of wall-clock time
// while the player is outside the level scene, and announces an empty tank once on the bus
// ("OnBuyOil"), which opens the refuel dialog. The title makes it, so time while the game was
// closed is credited on start; what is due when the crane level opens is credited then.
//
// Instants are "clock seconds": day of the year × 86400 + seconds since local midnight. They jump
// back at every new year and when the device clock is set back; a due instant more than one period
// ahead of now is therefore re-armed to now plus one period, so regeneration never stalls.
class OilAdder : public SDKComponent {
    ENGINE_COMPONENT(OilAdder, SDKComponent)
public:
    static constexpr const char* kObjectName = "OilAdderSington";
    static constexpr const char* kFirstStartKey = "fristStart_Oil";

    static inline engine::Ref<OilAdder> sington;

    float remainAddoilTime = 0;
    double lastLifeTime = 0;
    float oneLifeWaitTime = 0;
    std::string lastRemainTime_Oil = "lastRemainTime_Oil";
    bool postOnBuyOil = true;
    bool decreaseOil = false;
    float waitTimeToCheckDecreaseOil = 0.1f;

    static OilAdder* GetSington();

    float OilPesent() const;
    bool OilIsFull() const;
    bool CanUpdateOil() const;
    bool CanAddOil() const;
    void AddPlayerLife(float i);
    void WatchADsdPlayerLife(float i);
    void DecreasePLayerLife(float i);
    void DelayPost();
    // The shared remaining-time format: "mm:ss" below an hour, "hh:mm:ss" from an hour on (whole
    // days are not shown).
    static void SetTime(engine::Text* text, float time);
    static std::string TimeText(float time);

    // The current instant in clock seconds.
    static double Now();
    // The driving controls of the crane mode report each frame that they are there; an empty tank
    // is announced only while they are.
    void MarkDriveControls();

    void Start() override;
    void Update() override;

private:
    engine::Routine DecreaseRoutine();
    // Stores now + one period as the due instant and reads it back.
    void Rearm(double now);
    double ReadDueInstant(double now);
    bool InCraneLevel() const;
    // Adds the units due by now, whatever the scene, and re-arms the clock.
    void CreditOverdue(double now);
    static float Gauge();
    static float Capacity();
    static void SetGauge(float value);
    int driveControlsFrame_ = -10;
    bool wasInLevelScene_ = false;
};
