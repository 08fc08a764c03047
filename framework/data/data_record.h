#pragma once
#include "engine/math/color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataItem;
}

// Base of every game-data record. A record is a snapshot built by a fetch (GameDataAccess): the
// file's values first, then the values saved in the preference store. Each setter saves a changed
// value at once under Key + "_" + the field name.
class DataRecord {
public:
    DataRecord() = default;
    // Only stores the key; loads nothing.
    explicit DataRecord(std::string key) : Key(std::move(key)) {}
    virtual ~DataRecord() = default;

    // Empty for a null-state record: one asked for under a key the file does not have.
    std::string Key;

    // Sets the key, loads every field from the file's item (when given), then LoadFromSavedData.
    virtual void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) = 0;
    // Sets the key and overlays every field with its saved value where one exists.
    virtual void LoadFromSavedData(const std::string& dataKey) = 0;
    void SetNullDataState() { Key.clear(); }

    // The record type's name, as the fetch's error line gives it ("CarRecord").
    virtual std::string_view RecordTypeName() const = 0;

protected:
    // Setter bodies: nothing when equal (floats exactly), else hold the value and save it.
    void SetField(bool& held, bool value, std::string_view field);
    void SetField(int& held, int value, std::string_view field);
    void SetField(float& held, float value, std::string_view field);
    void SetField(std::string& held, const std::string& value, std::string_view field);
    void SetField(engine::Color& held, engine::Color value, std::string_view field);
    // By object identity: a fresh fetch of the same key still counts as a change. Setting no record,
    // or a null-state one (its empty key would be saved and replace the reference at the next
    // fetch), is refused with a log line.
    template <typename T>
    void SetReference(std::shared_ptr<T>& held, std::shared_ptr<T> value, std::string_view field) {
        if (!value || value->Key.empty()) {
            LogNoRecord(field);
            return;
        }
        if (held == value) return;
        held = std::move(value);
        SaveString(field, held->Key);
    }
    // The list's keys in order, as a JSON array; entries that hold no record are left out.
    template <typename T>
    void SaveList(const std::vector<std::shared_ptr<T>>& list, std::string_view field) {
        std::vector<std::string> keys;
        for (auto& record : list)
            if (record) keys.push_back(record->Key);
        SaveStringList(field, keys);
    }
    void SaveList(const std::vector<std::string>& list, std::string_view field) {
        SaveStringList(field, list);
    }

private:
    // A null-state record has no key to save under: "_" + field would be read back by every
    // fetch of a missing key. The value stays in the object only.
    bool CanSave(std::string_view field) const;
    std::string PrefKey(std::string_view field) const;
    void SaveString(std::string_view field, const std::string& value);
    void SaveStringList(std::string_view field, const std::vector<std::string>& value);
    void LogNoRecord(std::string_view field) const;
};
