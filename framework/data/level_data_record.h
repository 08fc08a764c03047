/*
 * Carries the values of one "LevelData" entry: flags, whole numbers, floats and texts, each with a
 * getter, a setter and a name constant. Loading passes the fields by reference to RecordLoader,
 * which fills them from the file and then lays the saved values over them. Setters hand the field,
 * the new value and the same constant to SetField. Two fetches of one level through GameDataAccess
 * give two objects, and a change to one does not alter the fields of the other.
 */
#pragma once
#include "framework/data/data_record.h"
#include "framework/data/record_properties.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RecordLoader;

// The record of schema "LevelData": one level of a mode (key: the mode's modeName, "_Level" and the number).
class LevelDataRecord final : public DataRecord, public LevelDataRecordProperties {
public:
    // The GetKeysList and GetDataList templates without arguments take the schema from here.
    static constexpr const char* kSchema = "LevelData";
    // Goes into the log line of a failed fetch: key "X_Level9" gives "LevelDataRecord.X_Level9".
    static constexpr const char* kRecordTypeName = "LevelDataRecord";
    // The names must match the file's members. They also end the saved key: for record "X_Level3",
    // best is read from "X_Level3_best".
    static constexpr const char* kIsunlcok = "isunlcok";
    static constexpr const char* kIsCompleted = "isCompleted";
    static constexpr const char* kLevelNumber = "levelNumber";
    static constexpr const char* kUnlockMoney = "unlockMoney";
    static constexpr const char* kHp = "hp";
    static constexpr const char* kNowStars = "nowStars";
    static constexpr const char* kMoney = "money";
    static constexpr const char* kWeather = "weather";
    // The capital T is part of the name passed to the file and the saved data.
    static constexpr const char* kTime = "Time";
    static constexpr const char* kG3st = "g3st";
    static constexpr const char* kG2st = "g2st";
    static constexpr const char* kG1st = "g1st";
    static constexpr const char* kBest = "best";
    static constexpr const char* kExmoney = "exmoney";
    static constexpr const char* kShowName = "showName";
    static constexpr const char* kBelongscene = "belongscene";
    static constexpr const char* kMission1 = "mission1";
    static constexpr const char* kMission2 = "mission2";
    static constexpr const char* kMission3 = "mission3";
    static constexpr const char* kViewPath = "viewPath";

    LevelDataRecord() = default;
    // Passes on the key only; the fields keep their initial values until a Load method runs.
    explicit LevelDataRecord(std::string key) : DataRecord(std::move(key)) {}

    // With a null dict the file pass is skipped, but the key is set and saved values are still
    // read.
    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    // Also runs without the file pass when the file lacks the key: the fetch reads the saved
    // values and then puts the record in the null state. An empty key reads nothing.
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    bool GetIsunlcok() const override { return isunlcok; }
    void SetIsunlcok(bool value) override { SetField(isunlcok, value, kIsunlcok); }
    bool GetIsCompleted() const override { return isCompleted; }
    void SetIsCompleted(bool value) override { SetField(isCompleted, value, kIsCompleted); }
    int GetLevelNumber() const override { return levelNumber; }
    void SetLevelNumber(int value) override { SetField(levelNumber, value, kLevelNumber); }
    int GetUnlockMoney() const override { return unlockMoney; }
    void SetUnlockMoney(int value) override { SetField(unlockMoney, value, kUnlockMoney); }
    int GetHp() const override { return hp; }
    void SetHp(int value) override { SetField(hp, value, kHp); }
    int GetNowStars() const override { return nowStars; }
    void SetNowStars(int value) override { SetField(nowStars, value, kNowStars); }
    int GetMoney() const override { return money; }
    void SetMoney(int value) override { SetField(money, value, kMoney); }
    int GetWeather() const override { return weather; }
    void SetWeather(int value) override { SetField(weather, value, kWeather); }
    float GetTime() const override { return Time; }
    void SetTime(float value) override { SetField(Time, value, kTime); }
    float GetG3st() const override { return g3st; }
    void SetG3st(float value) override { SetField(g3st, value, kG3st); }
    float GetG2st() const override { return g2st; }
    void SetG2st(float value) override { SetField(g2st, value, kG2st); }
    float GetG1st() const override { return g1st; }
    void SetG1st(float value) override { SetField(g1st, value, kG1st); }
    float GetBest() const override { return best; }
    void SetBest(float value) override { SetField(best, value, kBest); }
    float GetExmoney() const override { return exmoney; }
    void SetExmoney(float value) override { SetField(exmoney, value, kExmoney); }
    // The reference points into this record, so it is valid only while the record lives, and it
    // shows later changes.
    const std::string& GetShowName() const override { return showName; }
    void SetShowName(const std::string& value) override { SetField(showName, value, kShowName); }
    const std::string& GetBelongscene() const override { return belongscene; }
    void SetBelongscene(const std::string& value) override { SetField(belongscene, value, kBelongscene); }
    const std::string& GetMission1() const override { return mission1; }
    void SetMission1(const std::string& value) override { SetField(mission1, value, kMission1); }
    const std::string& GetMission2() const override { return mission2; }
    void SetMission2(const std::string& value) override { SetField(mission2, value, kMission2); }
    const std::string& GetMission3() const override { return mission3; }
    void SetMission3(const std::string& value) override { SetField(mission3, value, kMission3); }
    const std::string& GetViewPath() const override { return viewPath; }
    void SetViewPath(const std::string& value) override { SetField(viewPath, value, kViewPath); }

private:
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    // The file pass gives the field's present value as the fallback, so a missing member leaves
    // these initial values in a new record.
    bool isunlcok = false;
    bool isCompleted = false;
    int levelNumber = 0;
    int unlockMoney = 0;
    int hp = 0;
    int nowStars = 0;
    int money = 0;
    int weather = 0;
    float Time = 0.0f;
    float g3st = 0.0f;
    float g2st = 0.0f;
    float g1st = 0.0f;
    float best = 0.0f;
    float exmoney = 0.0f;
    std::string showName;
    std::string belongscene;
    std::string mission1;
    std::string mission2;
    std::string mission3;
    std::string viewPath;
};
