/*
 * Holds one car's state: plain values, links to unlock and item records, and three item lists.
 * Plain setters save the value itself, while reference setters save only the linked record's key.
 * Lists are edited in place and saved as a whole on request. Item records are shared objects with
 * keys of their own, so changing an item's fields does not go through the car.
 */
#pragma once
#include "framework/data/data_record.h"
#include "framework/data/item_record.h"
#include "framework/data/record_properties.h"
#include "framework/data/unlock_type_record.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RecordLoader;

// The record of schema "Car": one vehicle with its upgrades, paint and wheels.
class CarRecord final : public DataRecord, public CarRecordProperties {
public:
    static constexpr const char* kSchema = "Car";
    static constexpr const char* kRecordTypeName = "CarRecord";
    // The spelling is part of the stored key, so it has to stay as it is for existing saves to be
    // found.
    static constexpr const char* kIsunlcok = "isunlcok";
    static constexpr const char* kMoney = "money";
    static constexpr const char* kNowLanLevel = "nowLanLevel";
    static constexpr const char* kNowLevel = "nowLevel";
    static constexpr const char* kUpDateMoney = "upDateMoney";
    static constexpr const char* kSpeed = "speed";
    static constexpr const char* kHandl = "handl";
    static constexpr const char* kSpeedAdd = "speedAdd";
    static constexpr const char* kHandlAdd = "handlAdd";
    static constexpr const char* kIcon = "icon";
    static constexpr const char* kToshow = "toshow";
    static constexpr const char* kFullUpdatekey = "fullUpdatekey";
    static constexpr const char* kUnlockType = "unlockType";
    static constexpr const char* kOldpaint = "oldpaint";
    static constexpr const char* kOldwheel = "oldwheel";
    static constexpr const char* kNowpaint = "nowpaint";
    static constexpr const char* kNowwheel = "nowwheel";
    static constexpr const char* kPaint_list = "paint_list";
    static constexpr const char* kWheel_list = "wheel_list";
    static constexpr const char* kBorad_list = "borad_list";

    CarRecord() = default;
    explicit CarRecord(std::string key) : DataRecord(std::move(key)) {}

    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    bool GetIsunlcok() const override { return isunlcok; }
    // Only this flag changes; money is neither checked nor taken.
    void SetIsunlcok(bool value) override { SetField(isunlcok, value, kIsunlcok); }
    int GetMoney() const override { return money; }
    void SetMoney(int value) override { SetField(money, value, kMoney); }
    int GetNowLanLevel() const override { return nowLanLevel; }
    void SetNowLanLevel(int value) override { SetField(nowLanLevel, value, kNowLanLevel); }
    int GetNowLevel() const override { return nowLevel; }
    // Stores the level alone; speed, handl and upDateMoney keep their values until their own
    // setters are called.
    void SetNowLevel(int value) override { SetField(nowLevel, value, kNowLevel); }
    int GetUpDateMoney() const override { return upDateMoney; }
    void SetUpDateMoney(int value) override { SetField(upDateMoney, value, kUpDateMoney); }
    float GetSpeed() const override { return speed; }
    // Compared exactly, so even a tiny rounding difference counts as a change and is saved.
    void SetSpeed(float value) override { SetField(speed, value, kSpeed); }
    float GetHandl() const override { return handl; }
    void SetHandl(float value) override { SetField(handl, value, kHandl); }
    float GetSpeedAdd() const override { return speedAdd; }
    void SetSpeedAdd(float value) override { SetField(speedAdd, value, kSpeedAdd); }
    float GetHandlAdd() const override { return handlAdd; }
    void SetHandlAdd(float value) override { SetField(handlAdd, value, kHandlAdd); }
    const std::string& GetIcon() const override { return icon; }
    void SetIcon(const std::string& value) override { SetField(icon, value, kIcon); }
    const std::string& GetToshow() const override { return toshow; }
    void SetToshow(const std::string& value) override { SetField(toshow, value, kToshow); }
    const std::string& GetFullUpdatekey() const override { return fullUpdatekey; }
    void SetFullUpdatekey(const std::string& value) override { SetField(fullUpdatekey, value, kFullUpdatekey); }
    // May hold no record, so check before use. The reference follows the member: after a set it
    // shows the new record, so copy the pointer to keep the old one.
    const std::shared_ptr<UnlockTypeRecord>& GetUnlockType() const override { return unlockType; }
    // Taken by value and moved on, so the caller's own pointer stays valid. A null or keyless
    // record is refused, which means a link cannot be cleared this way.
    void SetUnlockType(std::shared_ptr<UnlockTypeRecord> value) override {
        SetReference(unlockType, std::move(value), kUnlockType);
    }
    const std::shared_ptr<ItemRecord>& GetOldpaint() const override { return oldpaint; }
    // SetOldpaint(GetNowpaint()) makes both links share one object; a later SetNowpaint replaces
    // only the current link.
    void SetOldpaint(std::shared_ptr<ItemRecord> value) override {
        SetReference(oldpaint, std::move(value), kOldpaint);
    }
    const std::shared_ptr<ItemRecord>& GetOldwheel() const override { return oldwheel; }
    void SetOldwheel(std::shared_ptr<ItemRecord> value) override {
        SetReference(oldwheel, std::move(value), kOldwheel);
    }
    const std::shared_ptr<ItemRecord>& GetNowpaint() const override { return nowpaint; }
    // Does not touch oldpaint or paint_list; a caller that wants the previous paint kept must
    // store it first.
    void SetNowpaint(std::shared_ptr<ItemRecord> value) override {
        SetReference(nowpaint, std::move(value), kNowpaint);
    }
    const std::shared_ptr<ItemRecord>& GetNowwheel() const override { return nowwheel; }
    // Passing a different object with the same key still replaces the held one and writes the key
    // again.
    void SetNowwheel(std::shared_ptr<ItemRecord> value) override {
        SetReference(nowwheel, std::move(value), kNowwheel);
    }

    // Lists are changed in place by callers; Set_<list> saves one as the JSON array of its keys.
    std::vector<std::shared_ptr<ItemRecord>> paint_list;
    // Entries are shared, so copying the vector copies pointers, not items.
    std::vector<std::shared_ptr<ItemRecord>> wheel_list;
    std::vector<std::shared_ptr<ItemRecord>> borad_list;
    // Null entries are skipped when saving: a list of A, null, B is stored as the keys of A and B,
    // so B moves from index 2 to 1 when that list is loaded.
    void Set_paint_list() override { SaveList(paint_list, kPaint_list); }
    // Adding or removing through this reference can invalidate iterators that other callers hold
    // on the same list.
    std::vector<std::shared_ptr<ItemRecord>>& GetPaint_list() override { return paint_list; }
    void Set_wheel_list() override { SaveList(wheel_list, kWheel_list); }
    std::vector<std::shared_ptr<ItemRecord>>& GetWheel_list() override { return wheel_list; }
    // Saves the keys alone; changes to the items themselves are saved by the items' setters.
    void Set_borad_list() override { SaveList(borad_list, kBorad_list); }
    std::vector<std::shared_ptr<ItemRecord>>& GetBorad_list() override { return borad_list; }

private:
    // The loader needs this to reach VisitFields, which hands it the private members below.
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    // Plain values start at false, zero or empty, so a new record is locked and costs nothing
    // until loaded.
    bool isunlcok = false;
    int money = 0;
    int nowLanLevel = 0;
    int nowLevel = 0;
    int upDateMoney = 0;
    float speed = 0.0f;
    float handl = 0.0f;
    float speedAdd = 0.0f;
    float handlAdd = 0.0f;
    std::string icon;
    std::string toshow;
    std::string fullUpdatekey;
    // These links start as null and stay so if loading supplies no record.
    std::shared_ptr<UnlockTypeRecord> unlockType;
    std::shared_ptr<ItemRecord> oldpaint;
    std::shared_ptr<ItemRecord> oldwheel;
    std::shared_ptr<ItemRecord> nowpaint;
    std::shared_ptr<ItemRecord> nowwheel;
};
