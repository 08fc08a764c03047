#pragma once
#include "framework/data/data_record.h"
#include "framework/data/record_properties.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RecordLoader;

// The record of schema "UnlockType": one way of unlocking an item, named by its key ("Coin", "WatchAd",
// "CoinAndWatchAd", "Gift", "Tip").
class UnlockTypeRecord final : public DataRecord, public UnlockTypeRecordProperties {
public:
    static constexpr const char* kSchema = "UnlockType";
    static constexpr const char* kRecordTypeName = "UnlockTypeRecord";
    static constexpr const char* kTypeName = "TypeName";

    UnlockTypeRecord() = default;
    explicit UnlockTypeRecord(std::string key) : DataRecord(std::move(key)) {}

    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    const std::string& GetTypeName() const override { return TypeName; }
    void SetTypeName(const std::string& value) override { SetField(TypeName, value, kTypeName); }

private:
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    std::string TypeName;
};
