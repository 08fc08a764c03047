#pragma once
#include "framework/data/data_record.h"
#include "framework/data/record_properties.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RecordLoader;

// The record of schema "UserData": the player: wallet, current choices and fuel (the one key "UserData").
class UserDataRecord final : public DataRecord, public IRecordPropertyMoney {
public:
    static constexpr const char* kSchema = "UserData";
    static constexpr const char* kRecordTypeName = "UserDataRecord";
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
    explicit UserDataRecord(std::string key) : DataRecord(std::move(key)) {}

    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    int GetMoney() const override { return money; }
    void SetMoney(int value) override { SetField(money, value, kMoney); }
    int GetTokenKey() const { return tokenKey; }
    void SetTokenKey(int value) { SetField(tokenKey, value, kTokenKey); }
    int GetDiamond() const { return diamond; }
    void SetDiamond(int value) { SetField(diamond, value, kDiamond); }
    int GetNowlevel() const { return nowlevel; }
    void SetNowlevel(int value) { SetField(nowlevel, value, kNowlevel); }
    int GetNowMode() const { return nowMode; }
    void SetNowMode(int value) { SetField(nowMode, value, kNowMode); }
    int GetFreeModeUnockStarNumber() const { return FreeModeUnockStarNumber; }
    void SetFreeModeUnockStarNumber(int value) {
        SetField(FreeModeUnockStarNumber, value, kFreeModeUnockStarNumber);
    }
    float GetGameOil() const { return gameOil; }
    void SetGameOil(float value) { SetField(gameOil, value, kGameOil); }
    float GetMaxOil() const { return MaxOil; }
    void SetMaxOil(float value) { SetField(MaxOil, value, kMaxOil); }
    float GetOilAddTime() const { return oilAddTime; }
    void SetOilAddTime(float value) { SetField(oilAddTime, value, kOilAddTime); }
    const std::string& GetNowcar() const { return nowcar; }
    void SetNowcar(const std::string& value) { SetField(nowcar, value, kNowcar); }
    const std::string& GetNowScene() const { return nowScene; }
    void SetNowScene(const std::string& value) { SetField(nowScene, value, kNowScene); }

private:
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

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
