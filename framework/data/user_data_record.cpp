/*
 * Pairs the player record's keys with their members for RecordLoader, which both load methods hand
 * the whole record to.
 */
#include "framework/data/user_data_record.h"

#include "framework/data/record_loader.h"

template <typename Visitor>
void UserDataRecord::VisitFields(Visitor& visit) {
    // The visitor gets the member itself, so its type goes with the key: int, float or string. A
    // new field needs its line here as well as its accessors.
    visit(kMoney, money);
    visit(kTokenKey, tokenKey);
    visit(kDiamond, diamond);
    visit(kNowlevel, nowlevel);
    visit(kNowMode, nowMode);
    visit(kFreeModeUnockStarNumber, FreeModeUnockStarNumber);
    visit(kGameOil, gameOil);
    visit(kMaxOil, MaxOil);
    visit(kOilAddTime, oilAddTime);
    visit(kNowcar, nowcar);
    visit(kNowScene, nowScene);
}

void UserDataRecord::LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) {
    RecordLoader::FromDict(*this, dataKey, dict);
}

void UserDataRecord::LoadFromSavedData(const std::string& dataKey) {
    RecordLoader::FromSaved(*this, dataKey);
}
