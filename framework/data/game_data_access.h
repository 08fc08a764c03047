#pragma once
#include "engine/core/log.h"
#include "engine/data/data_store.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Static access to the game-data store: started once from the resource "gde_data", typed fetch of
// records by key, keys of a schema in file order, whole schemas, key tests and look-ups in lists.
//
// Records are handed out as shared objects. A fetch under a key the file lacks still hands out a
// record: a null-state one (empty Key, defaults overlaid by values saved under the asked key).
class GameDataAccess {
public:
    // On the first call only: starts the store from "gde_data". A failure logs "Error initializing!"
    // once; the start is never tried again and every fetch then fails as for a missing key.
    static void InitDataManager();
    // The same one start, from a given text or file instead of the resource (tests and tools).
    static void InitDataManagerFromText(std::string_view jsonText);
    static void InitDataManagerFromFile(const std::string& path);
    // Forgets the store and the start, so that the next call starts again (tests and tools).
    static void ResetDataManager();
    // True until the first attempt to start the store.
    static bool InitDataFlag();

    // The store's table of items by key (InitDataManager first).
    static const engine::DataStore& GetDataDictionary();

    // The keys of a schema in file order; empty for a schema the file does not have (logged).
    static std::vector<std::string> GetKeysList(const std::string& schema);
    template <typename T>
    static std::vector<std::string> GetKeysList() {
        return GetKeysList(T::kSchema);
    }
    template <typename T>
    static std::vector<std::string> GetKeysList(const std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::string> keys;
        keys.reserve(list.size());
        for (auto& record : list) keys.push_back(record ? record->Key : std::string());
        return keys;
    }

    // True when the file has an item with the key; otherwise logs "Null Item Of Target Key:" + key.
    static bool ExistKey(const std::string& key);

    // The record fetch: `value` is always a record object, a null-state one when the key is not in
    // the file (with the log line "Null Item Of Target Key: (T).(key)"); the result tells which.
    template <typename T>
    static bool TryGetCustom(const std::string& key, std::shared_ptr<T>& value) {
        value = std::make_shared<T>();
        if (const engine::DataItem* item = FindItem(key)) {
            value->LoadFromDict(key, item);
            return true;
        }
        value->LoadFromSavedData(key);
        value->SetNullDataState();
        LogNullItem(T::kRecordTypeName, key);
        return false;
    }
    // The same fetch; none instead of a null-state record.
    template <typename T>
    static std::shared_ptr<T> TryGetCustom(const std::string& key) {
        std::shared_ptr<T> value;
        return TryGetCustom<T>(key, value) ? value : nullptr;
    }
    // The record of the list with the key (GetElementIndex); none and false when there is none.
    template <typename T>
    static bool TryGetCustom(const std::vector<std::shared_ptr<T>>& list, const std::string& key,
                             std::shared_ptr<T>& value) {
        int index = GetElementIndex(list, key);
        value = index >= 0 ? list[static_cast<size_t>(index)] : nullptr;
        return value != nullptr;
    }
    template <typename T>
    static std::shared_ptr<T> TryGetCustom(const std::vector<std::shared_ptr<T>>& list,
                                           const std::string& key) {
        std::shared_ptr<T> value;
        TryGetCustom(list, key, value);
        return value;
    }

    // Every key fetched in order; keys not in the file are left out (their fetch still logs).
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetDataList(const std::vector<std::string>& keys) {
        std::vector<std::shared_ptr<T>> list;
        for (auto& key : keys)
            if (auto record = TryGetCustom<T>(key)) list.push_back(std::move(record));
        return list;
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetDataList(const std::string& schema) {
        return GetDataList<T>(GetKeysList(schema));
    }
    // All records of T's schema, in file order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetDataList() {
        return GetDataList<T>(GetKeysList<T>());
    }

    // Index of the first entry with the key, or -1. An empty key logs "Data Key is null"; an entry
    // that is none or null-state logs "Error : list[i] is null!" and the walk goes on.
    template <typename T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& list, const std::string& targetKey) {
        if (targetKey.empty()) {
            engine::Log::Error("Data Key is null");
            return -1;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            if (IsNullOrEmpty(list[i])) {
                engine::Log::Error("Error : list[" + std::to_string(i) + "] is null!");
                continue;
            }
            if (list[i]->Key == targetKey) return static_cast<int>(i);
        }
        return -1;
    }
    template <typename T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& data) {
        return GetElementIndex(list, IsNullOrEmpty(data) ? std::string() : data->Key);
    }

    // True when the record is none or null-state.
    template <typename T>
    static bool IsNullOrEmpty(const std::shared_ptr<T>& value) {
        return !value || value->Key.empty();
    }

private:
    static const engine::DataItem* FindItem(const std::string& key);
    static void LogNullItem(std::string_view typeName, const std::string& key);
};
