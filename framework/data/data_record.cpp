/*
 * Implements the saving half of every record: compare, hold the new value, then write it under a
 * key made from the record and field. The value is held before the key check, so a record without
 * a key still changes in memory. Lists and references enter through the save helpers, which leave
 * comparison to their callers.
 */
#include "framework/data/data_record.h"

#include "engine/core/log.h"
#include "engine/data/data_prefs.h"

void DataRecord::SetField(bool& held, bool value, std::string_view field) {
    // Setting the value already held writes nothing, so a default that is set again does not
    // appear in the store.
    if (held == value) return;
    held = value;
    if (CanSave(field)) engine::DataPrefs::WriteBool(PrefKey(field), value);
}

void DataRecord::SetField(int& held, int value, std::string_view field) {
    if (held == value) return;
    held = value;
    if (CanSave(field)) engine::DataPrefs::WriteInt(PrefKey(field), value);
}

void DataRecord::SetField(float& held, float value, std::string_view field) {
    // NaN never equals itself, so setting NaN writes each time.
    if (held == value) return;
    held = value;
    if (CanSave(field)) engine::DataPrefs::WriteFloat(PrefKey(field), value);
}

void DataRecord::SetField(std::string& held, const std::string& value, std::string_view field) {
    if (held == value) return;
    held = value;
    if (CanSave(field)) engine::DataPrefs::WriteString(PrefKey(field), value);
}

void DataRecord::SetField(engine::Color& held, engine::Color value, std::string_view field) {
    // Exact, channel by channel: the colour type's own comparison is approximate.
    if (held.r == value.r && held.g == value.g && held.b == value.b && held.a == value.a) return;
    held = value;
    if (CanSave(field)) engine::DataPrefs::WriteColor(PrefKey(field), value);
}

// More than a test: each refusal logs a warning, so call it only when about to save.
bool DataRecord::CanSave(std::string_view field) const {
    if (!Key.empty()) return true;
    engine::Log::Warning(std::string("Not saved: ") + std::string(RecordTypeName()) + "." +
                         std::string(field) +
                         " was set on a record without a key (its key is not in the game data)");
    return false;
}

// Key "car1" and field "money" give "car1_money". The record type is not included, so two records
// of different types with the same key would share the saved value of a field name they have in
// common, such as nowValue.
std::string DataRecord::PrefKey(std::string_view field) const {
    std::string key = Key;
    key += '_';
    key += field;
    return key;
}

void DataRecord::SaveString(std::string_view field, const std::string& value) {
    if (CanSave(field)) engine::DataPrefs::WriteString(PrefKey(field), value);
}

// Replaces the whole stored list, even when nothing changed.
void DataRecord::SaveStringList(std::string_view field, const std::vector<std::string>& value) {
    if (CanSave(field)) engine::DataPrefs::WriteStringList(PrefKey(field), value);
}

// Logged as an error because the set is dropped entirely, whereas a keyless record's own set still
// takes effect in memory.
void DataRecord::LogNoRecord(std::string_view field) const {
    engine::Log::Error(std::string(RecordTypeName()) + "." + std::string(field) +
                       " cannot be set to no record (or one without a key); unchanged");
}
