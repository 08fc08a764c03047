#pragma once
#include "levels/easy_template_ex_data.h"

// A side-task detector: once the level's count of failed parkings reaches `maxTime`, it reports
// the side task `missionId` as failed and switches itself off, so it reports once.
class ParkFaildetect : public EasyTemplateExData {
    ENGINE_COMPONENT(ParkFaildetect, EasyTemplateExData)
public:
    int maxTime = 1;
    int missionId = 2;

    void GetExData() override;

    void Start() override;
    void Update() override;
};
