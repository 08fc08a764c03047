/*
 * Ties the level's fields to their names and hands both loads to RecordLoader. The file pass runs
 * first and then calls LoadFromSavedData, so values saved earlier replace the file's.
 */
#include "framework/data/level_data_record.h"

#include "framework/data/record_loader.h"

// Can stay in this file because the two loader calls that instantiate it are below.
template <typename Visitor>
void LevelDataRecord::VisitFields(Visitor& visit) {
    visit(kIsunlcok, isunlcok);
    visit(kIsCompleted, isCompleted);
    visit(kLevelNumber, levelNumber);
    visit(kUnlockMoney, unlockMoney);
    visit(kHp, hp);
    visit(kNowStars, nowStars);
    visit(kMoney, money);
    visit(kWeather, weather);
    visit(kTime, Time);
    visit(kG3st, g3st);
    visit(kG2st, g2st);
    visit(kG1st, g1st);
    visit(kBest, best);
    visit(kExmoney, exmoney);
    visit(kShowName, showName);
    visit(kBelongscene, belongscene);
    visit(kMission1, mission1);
    visit(kMission2, mission2);
    visit(kMission3, mission3);
    visit(kViewPath, viewPath);
}

void LevelDataRecord::LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) {
    RecordLoader::FromDict(*this, dataKey, dict);
}

void LevelDataRecord::LoadFromSavedData(const std::string& dataKey) {
    RecordLoader::FromSaved(*this, dataKey);
}
