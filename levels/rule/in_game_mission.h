#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

class LevelDataRecord;

// The level's shared mission state: the targets the running mission nodes register for the guide
// arrow (added when a node starts, removed when it completes), the count of completed mode tasks
// the mode displays show, and the measurements the side-task detectors compare with their limits.
class InGameMission : public engine::Behaviour {
    ENGINE_COMPONENT(InGameMission, engine::Behaviour)
public:
    bool star1 = false;
    bool star2 = false;
    bool star3 = false;
    std::vector<std::string> missionInfos;
    std::vector<engine::Ref<engine::Transform>> mainTarget;
    std::vector<engine::Ref<engine::Transform>> othertarget;
    float nowCarspeed = 0;
    float openLeftFlashTime = 0;
    float openRightFlashTime = 0;
    float doubleFlashKeepTime = 0;
    float swperKeepTime = 0;
    float firstCameraKeepTime = 0;
    float maxSpeedKeepTime = 0;
    bool isInCanNotHitTrigger = false;
    int npcHitTimes = 0;
    int totalHitTimes = 0;
    float totalRunDistance = 0;
    float arrowCtrlKeeptime = 0;
    float wheelCtrlKeepTime = 0;
    float gravityCtrlKeepTime = 0;
    int parkFailTimes = 0;
    std::shared_ptr<LevelDataRecord> levelData;
    int completeMissionNumber = 0;
    engine::Vector3 point1;
    engine::Vector3 point2;

    // The nearest live entry of othertarget (isOther) or mainTarget by horizontal distance; the
    // earlier entry wins ties; none when the list holds no live entry.
    engine::Transform* GetNearestTarget(engine::Transform* from, bool isOther);
    // The distance between the two positions with both heights set to 0.
    float GetTwoTargetDistance(engine::Transform* a, engine::Transform* b);
    void InitData(std::shared_ptr<LevelDataRecord> record);
    // "TASK" + index + " " + the mission text at index - 1 (index 1 to 3).
    std::string FailInfo(int index);
    std::string SucceedInfo(int index);
    void OpenStar(int index);
    void CloseStar(int index);
    void FreashStars();
    void AddNpcHit();
    void AddHit();
};
