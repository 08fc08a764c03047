/*
 * Lists the record's fields for RecordLoader; LoadFromDict ends by calling LoadFromSavedData, so a
 * saved value wins over the file's.
 */
#include "framework/data/item_record.h"

#include "framework/data/record_loader.h"

template <typename Visitor>
void ItemRecord::VisitFields(Visitor& visit) {
    visit(kIsunlcok, isunlcok);
    visit(kMoney, money);
    visit(kResouce, resouce);
    visit(kIcon, icon);
    visit(kPaintcolor, paintcolor);
}

// A null dict skips the file's values.
void ItemRecord::LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) {
    RecordLoader::FromDict(*this, dataKey, dict);
}

void ItemRecord::LoadFromSavedData(const std::string& dataKey) {
    RecordLoader::FromSaved(*this, dataKey);
}
