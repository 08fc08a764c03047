#pragma once
#include <string>

#include "levels/easy_template_ex_data.h"

// Side-task detectors that compare a count or a clock of the level with a limit and switch their
// object off once it is passed: distance driven, hits, time spent slow, the level clock.
class CarDistanceDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(CarDistanceDetect, EasyTemplateExData)
public:
    float distance = 100;
    int missionId = 2;

    void GetExData() override;
    void Update() override;
};

class CarHitDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(CarHitDetect, EasyTemplateExData)
public:
    bool onlyNpc = false;
    int maxTime = 1;
    int missionId = 2;

    void GetExData() override;
    void Start() override;
    void Update() override;
};

// Fails its task once the car has stayed below `lowSpeed` for `keepTime` seconds of game time.
class LowSpeedDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(LowSpeedDetect, EasyTemplateExData)
public:
    float lowSpeed = 5;
    float keepTime = 10;
    int missionId = 2;

    void GetExData() override;
    void Start() override;
    void Update() override;
};

// Fails its task once the level clock has fallen `maxTime` seconds (and the fraction cut off)
// since the detector started.
class InGameTimeDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(InGameTimeDetect, EasyTemplateExData)
public:
    int maxTime = 1;
    int missionId = 2;

    void GetExData() override;
    void Start() override;
    void Update() override;
};

// Checks 2 s after start whether the player's car is the one, the paint, the wheels or the
// upgrade level the task asks for; the answer is kept, not reported.
class CarNeedDetect : public EasyTemplateExData {
    ENGINE_COMPONENT(CarNeedDetect, EasyTemplateExData)
public:
    bool needCar = false;
    std::string CarName;
    bool needPaint = false;
    int paintId = 1;
    bool needWheel = false;
    int wheelId = 1;
    bool needFullLevel = false;
    int missionId = 2;
    bool satisfied = false;

    void GetExData() override;
    void Start() override;
    void Detect();
};
