/*
 * Binds the achievement's field names to its members for loading; both load methods hand the
 * record to RecordLoader, which has access to the private visitor.
 */
#include "framework/data/achievement_record.h"

#include "framework/data/record_loader.h"

template <typename Visitor>
void AchievementRecord::VisitFields(Visitor& visit) {
    visit(kNowValue, nowValue);
    visit(kAchievementName, achievementName);
    visit(kNowStage, nowStage);
    visit(kViewImage, viewImage);
    // A list of plain strings, not of records.
    visit(kStage_list, stage_list);
}

void AchievementRecord::LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) {
    RecordLoader::FromDict(*this, dataKey, dict);
}

void AchievementRecord::LoadFromSavedData(const std::string& dataKey) {
    RecordLoader::FromSaved(*this, dataKey);
}
