/*
 * Holds the values of one "Item" entry as typed fields behind getters and setters. A load hands
 * each field to RecordLoader together with its name constant, first for the file's value and then
 * for a saved one. Setters pass the same constant to SetField, so loading and setting agree on the
 * name.
 */
#pragma once
#include "engine/math/color.h"
#include "framework/data/data_record.h"
#include "framework/data/record_properties.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RecordLoader;

// The record of schema "Item": one paint, wheel set or body board of a vehicle.
class ItemRecord final : public DataRecord, public ItemRecordProperties {
public:
    static constexpr const char* kSchema = "Item";
    static constexpr const char* kRecordTypeName = "ItemRecord";
    // These strings are the names looked up in the file and the tails of the saved keys: money of
    // record "A" is read from "A_money". A respelled one no longer finds either value.
    static constexpr const char* kIsunlcok = "isunlcok";
    static constexpr const char* kMoney = "money";
    static constexpr const char* kResouce = "resouce";
    static constexpr const char* kIcon = "icon";
    static constexpr const char* kPaintcolor = "paintcolor";

    ItemRecord() = default;
    explicit ItemRecord(std::string key) : DataRecord(std::move(key)) {}

    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    bool GetIsunlcok() const override { return isunlcok; }
    void SetIsunlcok(bool value) override { SetField(isunlcok, value, kIsunlcok); }
    int GetMoney() const override { return money; }
    void SetMoney(int value) override { SetField(money, value, kMoney); }
    const std::string& GetResouce() const override { return resouce; }
    void SetResouce(const std::string& value) override { SetField(resouce, value, kResouce); }
    const std::string& GetIcon() const override { return icon; }
    void SetIcon(const std::string& value) override { SetField(icon, value, kIcon); }
    engine::Color GetPaintcolor() const override { return paintcolor; }
    void SetPaintcolor(engine::Color value) override { SetField(paintcolor, value, kPaintcolor); }

private:
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    // A field keeps its initial value when neither the file nor the saved data has one.
    bool isunlcok = false;
    int money = 0;
    std::string resouce;
    std::string icon;
    engine::Color paintcolor = engine::Color::Black();
};
