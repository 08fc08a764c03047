#pragma once
#include "engine/data/data_item.h"
#include "engine/data/data_prefs.h"
#include "engine/math/color.h"
#include "framework/data/game_data_access.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Runs a record's field list against the file's item or against the saved values. Every record
// type lists its fields once, in its `VisitFields(visitor)`, and its LoadFromDict and
// LoadFromSavedData call FromDict and FromSaved.
class RecordLoader {
public:
    template <typename R>
    static void FromDict(R& record, const std::string& key, const engine::DataItem* dict) {
        record.Key = key;
        if (dict) {
            FileFields visitor{*dict};
            record.VisitFields(visitor);
        }
        record.LoadFromSavedData(key);
    }

    template <typename R>
    static void FromSaved(R& record, const std::string& key) {
        record.Key = key;
        // Nothing is saved under "_" + field (see DataRecord); reading it would hand a stray entry
        // to every record fetched under a missing key.
        if (key.empty()) return;
        SavedFields visitor{key + "_"};
        record.VisitFields(visitor);
    }

private:
    // From the file: a missing or unconvertible member leaves the kind's default.
    struct FileFields {
        const engine::DataItem& item;

        void operator()(std::string_view name, bool& value) { value = item.GetBool(name, value); }
        void operator()(std::string_view name, int& value) { value = item.GetInt(name, value); }
        void operator()(std::string_view name, float& value) { value = item.GetFloat(name, value); }
        void operator()(std::string_view name, std::string& value) { value = item.GetString(name, value); }
        void operator()(std::string_view name, engine::Color& value) { value = item.GetColor(name, value); }
        void operator()(std::string_view name, std::vector<std::string>& value) {
            value = item.GetStringList(name, value);
        }
        // A reference is fetched with the record; a missing key gives a null-state record.
        template <typename T>
        void operator()(std::string_view name, std::shared_ptr<T>& value) {
            GameDataAccess::TryGetCustom<T>(item.GetString(name), value);
        }
        // Every listed key is fetched; a missing one stays in place as a null-state record.
        template <typename T>
        void operator()(std::string_view name, std::vector<std::shared_ptr<T>>& value) {
            value.clear();
            for (auto& key : item.GetStringList(name)) {
                std::shared_ptr<T> record;
                GameDataAccess::TryGetCustom<T>(key, record);
                value.push_back(std::move(record));
            }
        }
    };

    // From the preference store, under prefix + field; fields without a saved value keep theirs.
    struct SavedFields {
        std::string prefix;

        std::string PrefKey(std::string_view name) const { return prefix + std::string(name); }

        void operator()(std::string_view name, bool& value) {
            engine::DataPrefs::ReadBool(PrefKey(name), value);
        }
        void operator()(std::string_view name, int& value) {
            engine::DataPrefs::ReadInt(PrefKey(name), value);
        }
        void operator()(std::string_view name, float& value) {
            engine::DataPrefs::ReadFloat(PrefKey(name), value);
        }
        void operator()(std::string_view name, std::string& value) {
            engine::DataPrefs::ReadString(PrefKey(name), value);
        }
        void operator()(std::string_view name, engine::Color& value) {
            engine::DataPrefs::ReadColor(PrefKey(name), value);
        }
        void operator()(std::string_view name, std::vector<std::string>& value) {
            engine::DataPrefs::ReadStringList(PrefKey(name), value);
        }
        // Only a record the file gave is replaced by the saved one: a record fetched under a missing
        // key holds no references to overlay.
        template <typename T>
        void operator()(std::string_view name, std::shared_ptr<T>& value) {
            if (!value) return;
            std::string savedKey = value->Key;
            engine::DataPrefs::ReadString(PrefKey(name), savedKey);
            if (savedKey == value->Key) return;
            std::shared_ptr<T> saved;
            // A saved key the file no longer has still keeps what was saved under it.
            if (!GameDataAccess::TryGetCustom<T>(savedKey, saved)) saved->LoadFromSavedData(savedKey);
            value = std::move(saved);
        }
        // A saved list replaces the file's; keys the file does not have are left out.
        template <typename T>
        void operator()(std::string_view name, std::vector<std::shared_ptr<T>>& value) {
            std::vector<std::string> keys;
            if (!engine::DataPrefs::ReadStringList(PrefKey(name), keys)) return;
            value.clear();
            for (auto& key : keys) {
                std::shared_ptr<T> record;
                if (GameDataAccess::TryGetCustom<T>(key, record)) value.push_back(std::move(record));
            }
        }
    };
};
