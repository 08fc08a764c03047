#pragma once
#include "levels/easy_template_ex_data.h"

class InGameMission;

// Side-task detectors that watch how long the player kept something up (the cockpit view, the
// wipers, top speed, the hazard lights, the indicators, a control layout): once the time measured
// in the level's mission state passes `keepTime`, the side task `missionId` is reported complete
// and the detector switches its object off, so it reports once.
class KeepTimeDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(KeepTimeDetect, EasyTemplateExData)
public:
    float keepTime = 5;
    int missionId = 2;

    void GetExData() override;
    void Update() override;

protected:
    virtual float Watched(const InGameMission& mission) const = 0;
    virtual void AfterReport() {}
    // The level-one tip shown after the light tasks of the first level.
    static void ShowLevelOneTip();
    void Report();
};

class FirstCameraDetect : public KeepTimeDetect {
    ENGINE_COMPONENT(FirstCameraDetect, KeepTimeDetect)
protected:
    float Watched(const InGameMission& mission) const override;
};

class swperDetect : public KeepTimeDetect {
    ENGINE_COMPONENT(swperDetect, KeepTimeDetect)
protected:
    float Watched(const InGameMission& mission) const override;
};

class KeepMaxSpeedDetect : public KeepTimeDetect {
    ENGINE_COMPONENT(KeepMaxSpeedDetect, KeepTimeDetect)
protected:
    float Watched(const InGameMission& mission) const override;
};

class DoubleFlashDetect : public KeepTimeDetect {
    ENGINE_COMPONENT(DoubleFlashDetect, KeepTimeDetect)
public:
    DoubleFlashDetect() { keepTime = 1; }

protected:
    float Watched(const InGameMission& mission) const override;
    void AfterReport() override { ShowLevelOneTip(); }
};

// Both indicators, each for its own time.
class FlashLightDetect : public KeepTimeDetect {
    ENGINE_COMPONENT(FlashLightDetect, KeepTimeDetect)
public:
    float leftKeepTime = 1;
    float rightKeepTime = 1;

    void GetExData() override;
    void Update() override;

protected:
    float Watched(const InGameMission&) const override { return 0; }
};

// Up to three control layouts, each tested when its flag is set; every one that holds reports.
class CtrlDetect : public KeepTimeDetect {
    ENGINE_COMPONENT(CtrlDetect, KeepTimeDetect)
public:
    bool arrowCtrl = false;
    bool wheelCtrl = true;
    bool gravityCtrl = false;

    void GetExData() override;
    void Update() override;

protected:
    float Watched(const InGameMission&) const override { return 0; }
};
