/*
 * Lists the stage's fields by name for RecordLoader, which both load methods call to fill this
 * record.
 */
#include "framework/data/achievement_stage_record.h"

#include "framework/data/record_loader.h"

// The body is in this source file, so it can be instantiated only here, where the load methods
// need it.
template <typename Visitor>
void AchievementStageRecord::VisitFields(Visitor& visit) {
    visit(kHaveGet, haveGet);
    visit(kStageNumber, stageNumber);
    visit(kReward, reward);
    visit(kTotalValue, totalValue);
    visit(kNowValue, nowValue);
    visit(kAchievementStageName, achievementStageName);
    visit(kAchievementDescribe, achievementDescribe);
}

void AchievementStageRecord::LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) {
    RecordLoader::FromDict(*this, dataKey, dict);
}

void AchievementStageRecord::LoadFromSavedData(const std::string& dataKey) {
    RecordLoader::FromSaved(*this, dataKey);
}
