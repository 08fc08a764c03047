/*
 * Keeps the typed fields of a scene in private members and serves them both directly and through
 * the single-field interfaces of its bundle. Loading starts at LoadFromDict or LoadFromSavedData,
 * which hand the record to RecordLoader, a friend with access to VisitFields. Afterwards getters
 * read the members, and setters pass the member, the new value and the field name to SetField or
 * SetReference. The same name constants serve visiting and setting, so the two agree on what a
 * field is called.
 */
#pragma once
#include "framework/data/data_record.h"
#include "framework/data/record_properties.h"
#include "framework/data/unlock_type_record.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Enough for the friend declaration below, so users of this header do not pull in record_loader.h.
class RecordLoader;

// The record of schema "SceneData": one map ("scene1" to "scene4").
class SceneDataRecord final : public DataRecord, public SceneDataRecordProperties {
public:
    static constexpr const char* kSchema = "SceneData";
    // Readable from the type alone; RecordTypeName returns the same text through a DataRecord
    // reference.
    static constexpr const char* kRecordTypeName = "SceneDataRecord";
    // These strings name the fields for the visitor and the setters, so an odd spelling has to
    // stay: a corrected one would name a different field.
    static constexpr const char* kIsunlcok = "isunlcok";
    static constexpr const char* kIsSelected = "isSelected";
    static constexpr const char* kMoney = "money";
    static constexpr const char* kViewId = "viewId";
    static constexpr const char* kItemSkin = "itemSkin";
    static constexpr const char* kLight = "light";
    static constexpr const char* kSceneName = "sceneName";
    static constexpr const char* kViewImage = "viewImage";
    static constexpr const char* kRoadTexture = "roadTexture";
    static constexpr const char* kCliffTexture = "cliffTexture";
    static constexpr const char* kGroundTexture = "groundTexture";
    static constexpr const char* kTwoTexture = "twoTexture";
    static constexpr const char* kBottomTexture = "bottomTexture";
    static constexpr const char* kInfo = "info";
    static constexpr const char* kSceneShowName = "sceneShowName";
    static constexpr const char* kUnlockType = "unlockType";

    SceneDataRecord() = default;
    // Moves the key into the base; the fields keep their defaults until a load or a setter changes
    // them. Being explicit, it stops a string from silently becoming a record.
    explicit SceneDataRecord(std::string key) : DataRecord(std::move(key)) {}

    void LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) override;
    void LoadFromSavedData(const std::string& dataKey) override;
    std::string_view RecordTypeName() const override { return kRecordTypeName; }

    bool GetIsunlcok() const override { return isunlcok; }
    // The member and its constant must belong together, here and in the setters below, or one
    // field would change under another's name.
    void SetIsunlcok(bool value) override { SetField(isunlcok, value, kIsunlcok); }
    bool GetIsSelected() const override { return isSelected; }
    void SetIsSelected(bool value) override { SetField(isSelected, value, kIsSelected); }
    int GetMoney() const override { return money; }
    void SetMoney(int value) override { SetField(money, value, kMoney); }
    int GetViewId() const override { return viewId; }
    void SetViewId(int value) override { SetField(viewId, value, kViewId); }
    int GetItemSkin() const override { return itemSkin; }
    void SetItemSkin(int value) override { SetField(itemSkin, value, kItemSkin); }
    float GetLight() const override { return light; }
    void SetLight(float value) override { SetField(light, value, kLight); }
    // Refers to the member itself, so it reflects a later SetSceneName and dangles once the record
    // is destroyed.
    const std::string& GetSceneName() const override { return sceneName; }
    void SetSceneName(const std::string& value) override { SetField(sceneName, value, kSceneName); }
    const std::string& GetViewImage() const override { return viewImage; }
    void SetViewImage(const std::string& value) override { SetField(viewImage, value, kViewImage); }
    const std::string& GetRoadTexture() const override { return roadTexture; }
    void SetRoadTexture(const std::string& value) override { SetField(roadTexture, value, kRoadTexture); }
    const std::string& GetCliffTexture() const override { return cliffTexture; }
    void SetCliffTexture(const std::string& value) override { SetField(cliffTexture, value, kCliffTexture); }
    const std::string& GetGroundTexture() const override { return groundTexture; }
    void SetGroundTexture(const std::string& value) override { SetField(groundTexture, value, kGroundTexture); }
    const std::string& GetTwoTexture() const override { return twoTexture; }
    void SetTwoTexture(const std::string& value) override { SetField(twoTexture, value, kTwoTexture); }
    const std::string& GetBottomTexture() const override { return bottomTexture; }
    void SetBottomTexture(const std::string& value) override { SetField(bottomTexture, value, kBottomTexture); }
    const std::string& GetInfo() const override { return info; }
    void SetInfo(const std::string& value) override { SetField(info, value, kInfo); }
    const std::string& GetSceneShowName() const override { return sceneShowName; }
    void SetSceneShowName(const std::string& value) override { SetField(sceneShowName, value, kSceneShowName); }
    const std::shared_ptr<UnlockTypeRecord>& GetUnlockType() const override { return unlockType; }
    void SetUnlockType(std::shared_ptr<UnlockTypeRecord> value) override {
        // Another record is held by pointer, so this goes through SetReference instead of
        // SetField; the move avoids an extra reference count change.
        SetReference(unlockType, std::move(value), kUnlockType);
    }

private:
    friend class RecordLoader;
    // Every field once, in load order.
    template <typename Visitor>
    void VisitFields(Visitor& visit);

    // Without these initializers a default-constructed record would hold indeterminate flags and
    // numbers; the strings start empty by themselves.
    bool isunlcok = false;
    bool isSelected = false;
    int money = 0;
    int viewId = 0;
    int itemSkin = 0;
    float light = 0.0f;
    std::string sceneName;
    std::string viewImage;
    std::string roadTexture;
    std::string cliffTexture;
    std::string groundTexture;
    std::string twoTexture;
    std::string bottomTexture;
    std::string info;
    std::string sceneShowName;
    // Null until a load or SetUnlockType supplies a record, so callers of GetUnlockType must check
    // before dereferencing.
    std::shared_ptr<UnlockTypeRecord> unlockType;
};
