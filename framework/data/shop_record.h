#pragma once
#include "framework/data/data_record.h"
#include "framework/data/record_properties.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RecordLoader;

// The record of schema "Shop": one offer of the shop; "cash1" prices a missing key in money.
class ShopRecord final : public DataRecord, public ShopRecordProperties {
public:
    static constexpr const char* kSchema = "Shop";
    static constexpr const char* kRecordTypeName = "ShopRecord";
    static constexpr const char* kCompare = "compare";

    ShopRecord() = default;
    explicit ShopRecord(std::string key) : DataRecord(std::move(key)) {}

    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    float GetCompare() const override { return compare; }
    void SetCompare(float value) override { SetField(compare, value, kCompare); }

private:
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    float compare = 0.0f;
};
