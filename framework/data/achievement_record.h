/*
 * Holds one achievement in memory and saves single changes to the preference store. The load
 * methods fill the fields, getters read them, and setters pass the member and its name to the base
 * class, which compares, stores and saves. The stage list works differently: callers edit it
 * directly and must then ask for it to be saved.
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

// The record of schema "Achievement": one achievement: its running value and its stages.
class AchievementRecord final : public DataRecord, public AchievementRecordProperties {
public:
    static constexpr const char* kSchema = "Achievement";
    static constexpr const char* kRecordTypeName = "AchievementRecord";
    // The name is also the end of the preference key, so changing its text would leave values
    // saved under the old one unread.
    static constexpr const char* kNowValue = "nowValue";
    static constexpr const char* kAchievementName = "achievementName";
    static constexpr const char* kNowStage = "nowStage";
    static constexpr const char* kViewImage = "viewImage";
    static constexpr const char* kStage_list = "stage_list";

    // Leaves the key empty; until one is set, setters change only the object and log a warning.
    AchievementRecord() = default;
    explicit AchievementRecord(std::string key) : DataRecord(std::move(key)) {}

    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    float GetNowValue() const override { return nowValue; }
    // For key "a1" a changed value is written under "a1_nowValue"; an equal one writes nothing.
    void SetNowValue(float value) override { SetField(nowValue, value, kNowValue); }
    const std::string& GetAchievementName() const override { return achievementName; }
    void SetAchievementName(const std::string& value) override { SetField(achievementName, value, kAchievementName); }
    const std::string& GetNowStage() const override { return nowStage; }
    void SetNowStage(const std::string& value) override { SetField(nowStage, value, kNowStage); }
    const std::string& GetViewImage() const override { return viewImage; }
    void SetViewImage(const std::string& value) override { SetField(viewImage, value, kViewImage); }

    // Lists are changed in place by callers; Set_<list> saves one as the JSON array of its keys.
    std::vector<std::string> stage_list;
    // Writes on each call without comparing, so call it once after a group of edits.
    void Set_stage_list() override { SaveList(stage_list, kStage_list); }
    // Hands out the list itself, so edits through the reference change this record but are not
    // saved yet.
    std::vector<std::string>& GetStage_list() override { return stage_list; }

private:
    // Lets the loader call the private VisitFields.
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    float nowValue = 0.0f;
    std::string achievementName;
    std::string nowStage;
    std::string viewImage;
};
