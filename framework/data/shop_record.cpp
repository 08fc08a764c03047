/*
 * Names the one field of a shop record for RecordLoader and forwards loading from a dictionary or
 * saved data to it.
 */
#include "framework/data/shop_record.h"

#include "framework/data/record_loader.h"

template <typename Visitor>
void ShopRecord::VisitFields(Visitor& visit) {
    visit(kCompare, compare);
}

void ShopRecord::LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) {
    RecordLoader::FromDict(*this, dataKey, dict);
}

void ShopRecord::LoadFromSavedData(const std::string& dataKey) {
    RecordLoader::FromSaved(*this, dataKey);
}
