/*
 * Keeps the level's guide targets, measurements and task texts, and answers questions about them.
 * The level rule holds the instance that the detectors poll, so its public fields work as shared
 * state rather than as events. InitData has to receive a record before FailInfo or SucceedInfo can
 * return a mission text. Distances ignore height, so a target on a bridge straight overhead counts
 * as distance 0.
 */
#include "levels/rule/in_game_mission.h"

#include "engine/core/reflection.h"
#include "framework/data/level_data_record.h"

ENGINE_REGISTER(InGameMission)
void InGameMission::Reflect(engine::TypeBuilder<InGameMission>& t) {
    // levelData, point1 and point2 stay unregistered: InitData sets the first, and
    // GetTwoTargetDistance overwrites the other two.
    t.Field("star1", &InGameMission::star1)
        .Field("star2", &InGameMission::star2)
        .Field("star3", &InGameMission::star3)
        .Field("missionInfos", &InGameMission::missionInfos)
        .Field("mainTarget", &InGameMission::mainTarget)
        .Field("othertarget", &InGameMission::othertarget)
        .Field("nowCarspeed", &InGameMission::nowCarspeed)
        .Field("openLeftFlashTime", &InGameMission::openLeftFlashTime)
        .Field("openRightFlashTime", &InGameMission::openRightFlashTime)
        .Field("doubleFlashKeepTime", &InGameMission::doubleFlashKeepTime)
        .Field("swperKeepTime", &InGameMission::swperKeepTime)
        .Field("firstCameraKeepTime", &InGameMission::firstCameraKeepTime)
        .Field("maxSpeedKeepTime", &InGameMission::maxSpeedKeepTime)
        .Field("isInCanNotHitTrigger", &InGameMission::isInCanNotHitTrigger)
        .Field("npcHitTimes", &InGameMission::npcHitTimes)
        .Field("totalHitTimes", &InGameMission::totalHitTimes)
        .Field("totalRunDistance", &InGameMission::totalRunDistance)
        .Field("arrowCtrlKeeptime", &InGameMission::arrowCtrlKeeptime)
        .Field("wheelCtrlKeepTime", &InGameMission::wheelCtrlKeepTime)
        .Field("gravityCtrlKeepTime", &InGameMission::gravityCtrlKeepTime)
        .Field("parkFailTimes", &InGameMission::parkFailTimes)
        .Field("completeMissionNumber", &InGameMission::completeMissionNumber)
        .Method("OpenStar", &InGameMission::OpenStar)
        .Method("CloseStar", &InGameMission::CloseStar)
        .Method("FreashStars", &InGameMission::FreashStars)
        .Method("AddNpcHit", &InGameMission::AddNpcHit)
        .Method("AddHit", &InGameMission::AddHit);
}

namespace {

float HorizontalDistance(engine::Vector3 a, engine::Vector3 b) {
    a.y = 0;
    b.y = 0;
    return engine::Vector3::Distance(a, b);
}

}  // namespace

engine::Transform* InGameMission::GetNearestTarget(engine::Transform* from, bool isOther) {
    if (!from) return nullptr;
    const auto& list = isOther ? othertarget : mainTarget;
    // A node may be destroyed with its target still listed: such entries are passed over.
    engine::Transform* best = nullptr;
    float bestDistance = 0;
    for (const auto& entry : list) {
        engine::Transform* candidate = entry.Get();
        if (!candidate) continue;
        float distance = HorizontalDistance(candidate->Position(), from->Position());
        // The first live entry is taken whatever its distance, so the starting 0 is never
        // compared; after that only a strictly nearer one replaces it. Distances of 12, 8 and 8
        // give the second entry.
        if (!best || bestDistance > distance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

float InGameMission::GetTwoTargetDistance(engine::Transform* a, engine::Transform* b) {
    if (!a || !b) return 0;
    // Both positions are stored with their heights, since HorizontalDistance flattens its own
    // copies. With a missing transform the result is 0, the same as for two equal points, and
    // these fields keep their earlier values.
    point1 = a->Position();
    point2 = b->Position();
    return HorizontalDistance(point1, point2);
}

void InGameMission::InitData(std::shared_ptr<LevelDataRecord> record) {
    levelData = std::move(record);
    // Clearing comes before the null check, so a null record leaves no texts of an earlier record
    // behind.
    missionInfos.clear();
    if (!levelData) return;
    missionInfos = {levelData->GetMission1(), levelData->GetMission2(), levelData->GetMission3()};
}

std::string InGameMission::FailInfo(int index) {
    // Indices count from 1, so 2 reads missionInfos[1]. An index outside the list, such as 4 with
    // three texts, gives just the prefix "TASK4 ".
    if (index < 1 || index > static_cast<int>(missionInfos.size())) return "TASK" + std::to_string(index) + " ";
    return "TASK" + std::to_string(index) + " " + missionInfos[static_cast<size_t>(index - 1)];
}

std::string InGameMission::SucceedInfo(int index) { return FailInfo(index); }

void InGameMission::OpenStar(int) {}
void InGameMission::CloseStar(int) {}
void InGameMission::FreashStars() {}

// Counts only while isInCanNotHitTrigger is set. totalHitTimes is raised separately by AddHit, so
// one call never changes both counters.
void InGameMission::AddNpcHit() {
    if (isInCanNotHitTrigger) ++npcHitTimes;
}

void InGameMission::AddHit() {
    if (isInCanNotHitTrigger) ++totalHitTimes;
}
