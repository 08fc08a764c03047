/*
 * Holds one "ModeData" entry, made of plain values and links to car and level records. In the file
 * and the saved data a link is only a key; loading the mode fetches the records behind the keys,
 * so one mode fetch brings others with it. Setters of plain values go through SetField and those
 * of links through SetReference, while the car list is changed in place and then saved by a call
 * of its own.
 */
#pragma once
#include "framework/data/car_record.h"
#include "framework/data/data_record.h"
#include "framework/data/level_data_record.h"
#include "framework/data/record_properties.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RecordLoader;

// The record of schema "ModeData": one game mode ("Mode1" the career, "Mode6" the construction-crane free
// mode).
class ModeDataRecord final : public DataRecord, public ModeDataRecordProperties {
public:
    static constexpr const char* kSchema = "ModeData";
    static constexpr const char* kRecordTypeName = "ModeDataRecord";
    // File member names, and with the record key the saved names: nowlevel of "Mode1" is read from
    // "Mode1_nowlevel".
    static constexpr const char* kIsunlcok = "isunlcok";
    static constexpr const char* kNumber = "number";
    static constexpr const char* kNowlevel = "nowlevel";
    static constexpr const char* kMoney = "money";
    static constexpr const char* kModeName = "modeName";
    static constexpr const char* kModeName_Show = "modeName_Show";
    static constexpr const char* kClickPostMassage = "clickPostMassage";
    static constexpr const char* kViewImage = "viewImage";
    static constexpr const char* kInfo = "info";
    static constexpr const char* kNowCar = "nowCar";
    static constexpr const char* kNowLevelData = "nowLevelData";
    static constexpr const char* kCar_list = "Car_list";

    ModeDataRecord() = default;
    explicit ModeDataRecord(std::string key) : DataRecord(std::move(key)) {}

    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    bool GetIsunlcok() const override { return isunlcok; }
    void SetIsunlcok(bool value) override { SetField(isunlcok, value, kIsunlcok); }
    int GetNumber() const override { return number; }
    void SetNumber(int value) override { SetField(number, value, kNumber); }
    int GetNowlevel() const override { return nowlevel; }
    void SetNowlevel(int value) override { SetField(nowlevel, value, kNowlevel); }
    int GetMoney() const override { return money; }
    void SetMoney(int value) override { SetField(money, value, kMoney); }
    const std::string& GetModeName() const override { return modeName; }
    void SetModeName(const std::string& value) override { SetField(modeName, value, kModeName); }
    const std::string& GetModeName_Show() const override { return modeName_Show; }
    void SetModeName_Show(const std::string& value) override { SetField(modeName_Show, value, kModeName_Show); }
    const std::string& GetClickPostMassage() const override { return clickPostMassage; }
    void SetClickPostMassage(const std::string& value) override {
        SetField(clickPostMassage, value, kClickPostMassage);
    }
    const std::string& GetViewImage() const override { return viewImage; }
    void SetViewImage(const std::string& value) override { SetField(viewImage, value, kViewImage); }
    const std::string& GetInfo() const override { return info; }
    void SetInfo(const std::string& value) override { SetField(info, value, kInfo); }
    // None on a record fetched under a key the file lacks, since the saved pass skips empty
    // references. In a mode the file has, a missing car key gives a null-state record instead.
    const std::shared_ptr<CarRecord>& GetNowCar() const override { return nowCar; }
    // Taken by value and moved on, which spares a copy of the shared pointer.
    void SetNowCar(std::shared_ptr<CarRecord> value) override { SetReference(nowCar, std::move(value), kNowCar); }
    const std::shared_ptr<LevelDataRecord>& GetNowLevelData() const override { return nowLevelData; }
    void SetNowLevelData(std::shared_ptr<LevelDataRecord> value) override {
        SetReference(nowLevelData, std::move(value), kNowLevelData);
    }

    // Lists are changed in place by callers; Set_<list> saves one as the JSON array of its keys.
    std::vector<std::shared_ptr<CarRecord>> Car_list;
    // Until this is called, a change to the list is only in memory. On loading, a saved list
    // replaces the file's as a whole and keys the file lacks are dropped: saved A, B, C with B
    // gone from the file gives A, C.
    void Set_Car_list() override { SaveList(Car_list, kCar_list); }
    // Entries from the file's own list may be null-state, as a missing car keeps its place there.
    std::vector<std::shared_ptr<CarRecord>>& GetCar_list() override { return Car_list; }

private:
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    bool isunlcok = false;
    int number = 0;
    int nowlevel = 0;
    int money = 0;
    // MainRecords::GetNowLevelData builds level keys from this value: "City" and 3 give
    // "City_Level3".
    std::string modeName;
    std::string modeName_Show;
    std::string clickPostMassage;
    std::string viewImage;
    std::string info;
    std::shared_ptr<CarRecord> nowCar;
    std::shared_ptr<LevelDataRecord> nowLevelData;
};
