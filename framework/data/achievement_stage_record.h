/*
 * Holds one stage of an achievement as plain values, with no link to other records. Loading fills
 * the fields through the private visitor; afterwards each changed value is saved by its own
 * setter. There is no grouped save, so setting two fields makes two separate writes.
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

// The record of schema "AchievementStage": one stage of an achievement: its target and reward.
class AchievementStageRecord final : public DataRecord, public AchievementStageRecordProperties {
public:
    static constexpr const char* kSchema = "AchievementStage";
    static constexpr const char* kRecordTypeName = "AchievementStageRecord";
    // These names serve both loading and saving, so a setter and the visitor must use the same
    // constant for a field.
    static constexpr const char* kHaveGet = "haveGet";
    static constexpr const char* kStageNumber = "stageNumber";
    static constexpr const char* kReward = "reward";
    static constexpr const char* kTotalValue = "totalValue";
    static constexpr const char* kNowValue = "nowValue";
    static constexpr const char* kAchievementStageName = "achievementStageName";
    static constexpr const char* kAchievementDescribe = "achievementDescribe";

    // Gives a record with default values and no key, which cannot be saved until it gets one.
    AchievementStageRecord() = default;
    explicit AchievementStageRecord(std::string key) : DataRecord(std::move(key)) {}

    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    bool GetHaveGet() const override { return haveGet; }
    // Only the flag is stored; the reward is not paid out here.
    void SetHaveGet(bool value) override { SetField(haveGet, value, kHaveGet); }
    int GetStageNumber() const override { return stageNumber; }
    // The member's type selects the SetField overload, and with it the kind of value written; here
    // an int.
    void SetStageNumber(int value) override { SetField(stageNumber, value, kStageNumber); }
    int GetReward() const override { return reward; }
    void SetReward(int value) override { SetField(reward, value, kReward); }
    float GetTotalValue() const override { return totalValue; }
    // Neither this setter nor SetNowValue compares the two values or clamps them, so callers
    // decide when the target is reached.
    void SetTotalValue(float value) override { SetField(totalValue, value, kTotalValue); }
    float GetNowValue() const override { return nowValue; }
    // Saved under this stage's own key, apart from the nowValue of the achievement record.
    void SetNowValue(float value) override { SetField(nowValue, value, kNowValue); }
    // The reference is to the member, so a later set changes what it shows; copy the string to
    // keep the old text.
    const std::string& GetAchievementStageName() const override { return achievementStageName; }
    void SetAchievementStageName(const std::string& value) override {
        SetField(achievementStageName, value, kAchievementStageName);
    }
    const std::string& GetAchievementDescribe() const override { return achievementDescribe; }
    void SetAchievementDescribe(const std::string& value) override {
        SetField(achievementDescribe, value, kAchievementDescribe);
    }

private:
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    // The starting values remain for fields that loading does not supply.
    bool haveGet = false;
    int stageNumber = 0;
    int reward = 0;
    float totalValue = 0.0f;
    float nowValue = 0.0f;
    std::string achievementStageName;
    std::string achievementDescribe;
};
