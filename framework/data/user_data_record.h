/*
 * Holds the player's state in memory as plain members behind the virtual accessors of
 * UserDataRecordProperties. Getters read a member directly, while setters go through the inherited
 * SetField together with the member's key. Loading takes another way in: RecordLoader, a friend,
 * reaches the members through VisitFields. A field therefore lives in four places that must agree:
 * its key constant, its accessors, its member and its line in VisitFields.
 */
#pragma once
#include "framework/data/data_record.h"
#include "framework/data/record_properties.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A forward declaration is enough for the friend line below and keeps the loader's header out of
// this one.
class RecordLoader;

// The record of schema "UserData": the player: wallet, current choices and fuel (the one key "UserData").
class UserDataRecord final : public DataRecord, public UserDataRecordProperties {
public:
    static constexpr const char* kSchema = "UserData";
    static constexpr const char* kRecordTypeName = "UserDataRecord";
    // The keys are data, not labels: the same constant names a field when it is loaded and when it
    // is set. Their case is not uniform ("money", "MaxOil"), so use the constants and do not
    // retype them.
    static constexpr const char* kMoney = "money";
    static constexpr const char* kTokenKey = "tokenKey";
    static constexpr const char* kDiamond = "diamond";
    static constexpr const char* kNowlevel = "nowlevel";
    static constexpr const char* kNowMode = "nowMode";
    static constexpr const char* kFreeModeUnockStarNumber = "FreeModeUnockStarNumber";
    static constexpr const char* kGameOil = "gameOil";
    static constexpr const char* kMaxOil = "MaxOil";
    static constexpr const char* kOilAddTime = "oilAddTime";
    static constexpr const char* kNowcar = "nowcar";
    static constexpr const char* kNowScene = "nowScene";

    UserDataRecord() = default;
    // The key goes to the DataRecord base; the fields keep their defaults until one of the load
    // methods runs or a setter is called.
    explicit UserDataRecord(std::string key) : DataRecord(std::move(key)) {}

    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    int GetMoney() const override { return money; }
    // Change a value through its setter even inside the class: a plain assignment to the member
    // would go past SetField, which is told which key has changed.
    void SetMoney(int value) override { SetField(money, value, kMoney); }
    int GetTokenKey() const override { return tokenKey; }
    void SetTokenKey(int value) override { SetField(tokenKey, value, kTokenKey); }
    int GetDiamond() const override { return diamond; }
    void SetDiamond(int value) override { SetField(diamond, value, kDiamond); }
    int GetNowlevel() const override { return nowlevel; }
    void SetNowlevel(int value) override { SetField(nowlevel, value, kNowlevel); }
    int GetNowMode() const override { return nowMode; }
    void SetNowMode(int value) override { SetField(nowMode, value, kNowMode); }
    int GetFreeModeUnockStarNumber() const override { return FreeModeUnockStarNumber; }
    void SetFreeModeUnockStarNumber(int value) override {
        SetField(FreeModeUnockStarNumber, value, kFreeModeUnockStarNumber);
    }
    // The three fuel values are independent here: setting MaxOil leaves gameOil as it was.
    float GetGameOil() const override { return gameOil; }
    void SetGameOil(float value) override { SetField(gameOil, value, kGameOil); }
    float GetMaxOil() const override { return MaxOil; }
    void SetMaxOil(float value) override { SetField(MaxOil, value, kMaxOil); }
    float GetOilAddTime() const override { return oilAddTime; }
    void SetOilAddTime(float value) override { SetField(oilAddTime, value, kOilAddTime); }
    // The reference is to the member itself, so a later SetNowcar shows through it. Copy the
    // string to keep the old choice.
    const std::string& GetNowcar() const override { return nowcar; }
    void SetNowcar(const std::string& value) override { SetField(nowcar, value, kNowcar); }
    const std::string& GetNowScene() const override { return nowScene; }
    void SetNowScene(const std::string& value) override { SetField(nowScene, value, kNowScene); }

private:
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    // The initialisers give a record that has not been loaded zeros and empty strings instead of
    // indeterminate values.
    int money = 0;
    int tokenKey = 0;
    int diamond = 0;
    int nowlevel = 0;
    int nowMode = 0;
    int FreeModeUnockStarNumber = 0;
    float gameOil = 0.0f;
    float MaxOil = 0.0f;
    float oilAddTime = 0.0f;
    std::string nowcar;
    std::string nowScene;
};
