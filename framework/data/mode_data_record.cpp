/*
 * Feeds the mode's fields to RecordLoader, whose visitors fetch the car, level and car-list
 * records by key while the mode itself loads.
 */
#include "framework/data/mode_data_record.h"

#include "framework/data/record_loader.h"

template <typename Visitor>
void ModeDataRecord::VisitFields(Visitor& visit) {
    visit(kIsunlcok, isunlcok);
    visit(kNumber, number);
    visit(kNowlevel, nowlevel);
    visit(kMoney, money);
    visit(kModeName, modeName);
    visit(kModeName_Show, modeName_Show);
    visit(kClickPostMassage, clickPostMassage);
    visit(kViewImage, viewImage);
    visit(kInfo, info);
    visit(kNowCar, nowCar);
    // The saved pass swaps this record only if the saved key differs from the file's.
    visit(kNowLevelData, nowLevelData);
    visit(kCar_list, Car_list);
}

void ModeDataRecord::LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) {
    RecordLoader::FromDict(*this, dataKey, dict);
}

void ModeDataRecord::LoadFromSavedData(const std::string& dataKey) {
    RecordLoader::FromSaved(*this, dataKey);
}
