/*
 * Connects the record to RecordLoader, which as a friend can reach the private VisitFields; a
 * field left out there has no key to load by.
 */
#include "framework/data/unlock_type_record.h"

#include "framework/data/record_loader.h"

template <typename Visitor>
void UnlockTypeRecord::VisitFields(Visitor& visit) {
    visit(kTypeName, TypeName);
}

void UnlockTypeRecord::LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) {
    RecordLoader::FromDict(*this, dataKey, dict);
}

void UnlockTypeRecord::LoadFromSavedData(const std::string& dataKey) {
    RecordLoader::FromSaved(*this, dataKey);
}
