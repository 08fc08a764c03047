/*
 * Supplies abstract getter and setter pairs that hold no data themselves. A record class inherits
 * its bundle and overrides the pairs, as SceneDataRecord does, so a call through one interface
 * lands on that record's own member. Bundles add nothing of their own and stay abstract until a
 * record implements them. Because an interface such as IRecordPropertyMoney sits in several
 * bundles, one function taking it can serve users, cars and scenes alike. Plain values and record
 * pointers are replaced through the setter, while lists are edited in place through the getter and
 * followed by a setter that takes no value.
 */
#pragma once
// One-field views of records, through which generic code (the unlock panels and offers) reads and
// writes the same field of records of different schemas: one interface per field name of the
// game-data schemas, and per record type the bundle of the interfaces of its fields. Setters save
// like the records' own. Written by scripts/make_record_properties.py from the schemas of
// scripts/make_gde_data.py; edit those scripts.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"

// Declarations are enough because the interfaces name records just inside std::shared_ptr. Record
// headers such as scene_data_record.h include this one, so including them back would form a cycle.
// Code that dereferences a returned pointer needs that record's full header.
class UserDataRecord;
class ModeDataRecord;
class LevelDataRecord;
class SceneDataRecord;
class CarRecord;
class ItemRecord;
class AchievementRecord;
class AchievementStageRecord;
class ShopRecord;
class UnlockTypeRecord;

// Part of the AchievementStage bundle, not the Achievement one, so generic code has to look for it
// on a stage.
class IRecordPropertyAchievementDescribe {
public:
    // The virtual destructor permits deletion through a pointer to this interface, and having
    // virtual functions lets dynamic_cast test whether a record has the field. The same holds for
    // the interfaces below.
    virtual ~IRecordPropertyAchievementDescribe() = default;
    // Returning a reference avoids a copy, so an override must return a string that outlives the
    // call, such as a member, and not a temporary.
    virtual const std::string& GetAchievementDescribe() const = 0;
    virtual void SetAchievementDescribe(const std::string& value) = 0;
};

class IRecordPropertyAchievementName {
public:
    virtual ~IRecordPropertyAchievementName() = default;
    virtual const std::string& GetAchievementName() const = 0;
    virtual void SetAchievementName(const std::string& value) = 0;
};

// A stage carries this field and an achievement carries AchievementName, so code that shows a name
// for both has to try the two interfaces.
class IRecordPropertyAchievementStageName {
public:
    virtual ~IRecordPropertyAchievementStageName() = default;
    virtual const std::string& GetAchievementStageName() const = 0;
    virtual void SetAchievementStageName(const std::string& value) = 0;
};

// Holds text rather than a SceneDataRecord pointer, so this interface alone does not lead to a
// scene record.
class IRecordPropertyBelongscene {
public:
    virtual ~IRecordPropertyBelongscene() = default;
    virtual const std::string& GetBelongscene() const = 0;
    virtual void SetBelongscene(const std::string& value) = 0;
};

class IRecordPropertyBest {
public:
    virtual ~IRecordPropertyBest() = default;
    virtual float GetBest() const = 0;
    virtual void SetBest(float value) = 0;
};

// The entries are items, as in the paint and wheel lists; a car carries all three.
class IRecordPropertyBorad_list {
public:
    virtual ~IRecordPropertyBorad_list() = default;
    // Neither the method nor the returned reference is const, so callers can add or remove entries
    // directly but cannot call this through a const interface.
    virtual std::vector<std::shared_ptr<ItemRecord>>& GetBorad_list() = 0;
    // Takes no value because the caller first edits the vector from GetBorad_list, for example
    // with push_back, and then calls this. In the reverse order the call would come too early for
    // the edit.
    virtual void Set_borad_list() = 0;
};

// One of five independent texture strings of a scene, so changing the whole set takes five setter
// calls.
class IRecordPropertyBottomTexture {
public:
    virtual ~IRecordPropertyBottomTexture() = default;
    virtual const std::string& GetBottomTexture() const = 0;
    virtual void SetBottomTexture(const std::string& value) = 0;
};

// The list shares ownership of its cars: a change made through an entry is seen by every other
// holder of the same pointer.
class IRecordPropertyCar_list {
public:
    virtual ~IRecordPropertyCar_list() = default;
    virtual std::vector<std::shared_ptr<CarRecord>>& GetCar_list() = 0;
    // Spelled with a capital C, unlike Set_paint_list and the other list setters; an override must
    // match it exactly.
    virtual void Set_Car_list() = 0;
};

class IRecordPropertyClickPostMassage {
public:
    virtual ~IRecordPropertyClickPostMassage() = default;
    virtual const std::string& GetClickPostMassage() const = 0;
    virtual void SetClickPostMassage(const std::string& value) = 0;
};

class IRecordPropertyCliffTexture {
public:
    virtual ~IRecordPropertyCliffTexture() = default;
    virtual const std::string& GetCliffTexture() const = 0;
    virtual void SetCliffTexture(const std::string& value) = 0;
};

// The single field of the Shop bundle, which has no Money interface, so code written for Money
// does not apply to it.
class IRecordPropertyCompare {
public:
    virtual ~IRecordPropertyCompare() = default;
    virtual float GetCompare() const = 0;
    virtual void SetCompare(float value) = 0;
};

// UserData keeps this apart from Money and TokenKey, so changing two of them takes two setter
// calls.
class IRecordPropertyDiamond {
public:
    virtual ~IRecordPropertyDiamond() = default;
    virtual int GetDiamond() const = 0;
    virtual void SetDiamond(int value) = 0;
};

// A float, while IRecordPropertyMoney is an int. LevelData carries both, and code written for
// Money does not reach this amount.
class IRecordPropertyExmoney {
public:
    virtual ~IRecordPropertyExmoney() = default;
    virtual float GetExmoney() const = 0;
    virtual void SetExmoney(float value) = 0;
};

class IRecordPropertyFreeModeUnockStarNumber {
public:
    virtual ~IRecordPropertyFreeModeUnockStarNumber() = default;
    virtual int GetFreeModeUnockStarNumber() const = 0;
    virtual void SetFreeModeUnockStarNumber(int value) = 0;
};

class IRecordPropertyFullUpdatekey {
public:
    virtual ~IRecordPropertyFullUpdatekey() = default;
    virtual const std::string& GetFullUpdatekey() const = 0;
    virtual void SetFullUpdatekey(const std::string& value) = 0;
};

// A level holds the three G values as separate floats. No order between them is expressed here, so
// code that relies on one must establish it.
class IRecordPropertyG1st {
public:
    virtual ~IRecordPropertyG1st() = default;
    virtual float GetG1st() const = 0;
    virtual void SetG1st(float value) = 0;
};

class IRecordPropertyG2st {
public:
    virtual ~IRecordPropertyG2st() = default;
    virtual float GetG2st() const = 0;
    virtual void SetG2st(float value) = 0;
};

class IRecordPropertyG3st {
public:
    virtual ~IRecordPropertyG3st() = default;
    virtual float GetG3st() const = 0;
    virtual void SetG3st(float value) = 0;
};

// Says nothing about IRecordPropertyMaxOil; code that compares the two needs both interfaces of
// the user record.
class IRecordPropertyGameOil {
public:
    virtual ~IRecordPropertyGameOil() = default;
    virtual float GetGameOil() const = 0;
    virtual void SetGameOil(float value) = 0;
};

class IRecordPropertyGroundTexture {
public:
    virtual ~IRecordPropertyGroundTexture() = default;
    virtual const std::string& GetGroundTexture() const = 0;
    virtual void SetGroundTexture(const std::string& value) = 0;
};

// Kept apart from IRecordPropertyHandlAdd; a car exposes the two as separate floats.
class IRecordPropertyHandl {
public:
    virtual ~IRecordPropertyHandl() = default;
    virtual float GetHandl() const = 0;
    virtual void SetHandl(float value) = 0;
};

class IRecordPropertyHandlAdd {
public:
    virtual ~IRecordPropertyHandlAdd() = default;
    virtual float GetHandlAdd() const = 0;
    virtual void SetHandlAdd(float value) = 0;
};

// The flag belongs to a stage and not to the achievement, so two stages can differ.
class IRecordPropertyHaveGet {
public:
    virtual ~IRecordPropertyHaveGet() = default;
    virtual bool GetHaveGet() const = 0;
    virtual void SetHaveGet(bool value) = 0;
};

// Comes from the LevelData bundle; the Car bundle has no such field.
class IRecordPropertyHp {
public:
    virtual ~IRecordPropertyHp() = default;
    virtual int GetHp() const = 0;
    virtual void SetHp(int value) = 0;
};

// Cars and items share this one, so the same code can read either. Modes, scenes and achievements
// carry ViewImage instead.
class IRecordPropertyIcon {
public:
    virtual ~IRecordPropertyIcon() = default;
    virtual const std::string& GetIcon() const = 0;
    virtual void SetIcon(const std::string& value) = 0;
};

class IRecordPropertyInfo {
public:
    virtual ~IRecordPropertyInfo() = default;
    virtual const std::string& GetInfo() const = 0;
    virtual void SetInfo(const std::string& value) = 0;
};

// Independent of Isunlcok, which a level also carries; setting one flag through its interface does
// not name the other.
class IRecordPropertyIsCompleted {
public:
    virtual ~IRecordPropertyIsCompleted() = default;
    virtual bool GetIsCompleted() const = 0;
    virtual void SetIsCompleted(bool value) = 0;
};

// SceneDataRecord's setter passes on just its own flag, so moving the selection from one scene to
// another means clearing the old record as well as setting the new one.
class IRecordPropertyIsSelected {
public:
    virtual ~IRecordPropertyIsSelected() = default;
    virtual bool GetIsSelected() const = 0;
    virtual void SetIsSelected(bool value) = 0;
};

// The spelling is that of the schema field, which SceneDataRecord uses as its key "isunlcok";
// changing it would part the accessor from the data. Modes, levels, scenes, cars and items all
// carry it.
class IRecordPropertyIsunlcok {
public:
    virtual ~IRecordPropertyIsunlcok() = default;
    virtual bool GetIsunlcok() const = 0;
    virtual void SetIsunlcok(bool value) = 0;
};

// A plain int on a scene, not a pointer to an ItemRecord.
class IRecordPropertyItemSkin {
public:
    virtual ~IRecordPropertyItemSkin() = default;
    virtual int GetItemSkin() const = 0;
    virtual void SetItemSkin(int value) = 0;
};

class IRecordPropertyLevelNumber {
public:
    virtual ~IRecordPropertyLevelNumber() = default;
    virtual int GetLevelNumber() const = 0;
    virtual void SetLevelNumber(int value) = 0;
};

class IRecordPropertyLight {
public:
    virtual ~IRecordPropertyLight() = default;
    virtual float GetLight() const = 0;
    virtual void SetLight(float value) = 0;
};

class IRecordPropertyMaxOil {
public:
    virtual ~IRecordPropertyMaxOil() = default;
    virtual float GetMaxOil() const = 0;
    virtual void SetMaxOil(float value) = 0;
};

// The three missions are separate interfaces rather than a list, so code that walks a level's
// missions has to call each accessor by name.
class IRecordPropertyMission1 {
public:
    virtual ~IRecordPropertyMission1() = default;
    virtual const std::string& GetMission1() const = 0;
    virtual void SetMission1(const std::string& value) = 0;
};

class IRecordPropertyMission2 {
public:
    virtual ~IRecordPropertyMission2() = default;
    virtual const std::string& GetMission2() const = 0;
    virtual void SetMission2(const std::string& value) = 0;
};

class IRecordPropertyMission3 {
public:
    virtual ~IRecordPropertyMission3() = default;
    virtual const std::string& GetMission3() const = 0;
    virtual void SetMission3(const std::string& value) = 0;
};

class IRecordPropertyModeName {
public:
    virtual ~IRecordPropertyModeName() = default;
    virtual const std::string& GetModeName() const = 0;
    virtual void SetModeName(const std::string& value) = 0;
};

// ModeData carries this beside ModeName, each with its own setter, so a change meant for both has
// to be made twice.
class IRecordPropertyModeName_Show {
public:
    virtual ~IRecordPropertyModeName_Show() = default;
    virtual const std::string& GetModeName_Show() const = 0;
    virtual void SetModeName_Show(const std::string& value) = 0;
};

// The most widely shared field, found in six bundles. The int is signed and the signature does not
// exclude a negative amount: a caller that takes 50 from 30 passes -20 unless it checks first.
class IRecordPropertyMoney {
public:
    virtual ~IRecordPropertyMoney() = default;
    virtual int GetMoney() const = 0;
    virtual void SetMoney(int value) = 0;
};

// Differs from IRecordPropertyNowcar by one capital letter. This one belongs to ModeData and holds
// a shared pointer to the car record, while the other belongs to UserData and holds a string.
class IRecordPropertyNowCar {
public:
    virtual ~IRecordPropertyNowCar() = default;
    // Hands out the stored pointer by reference, without touching the reference count. Copy it to
    // keep the car alive past a later SetNowCar, and test it before use, since a shared_ptr can be
    // empty.
    virtual const std::shared_ptr<CarRecord>& GetNowCar() const = 0;
    // Taking the pointer by value lets a caller std::move its own in, or copy it and keep a share.
    virtual void SetNowCar(std::shared_ptr<CarRecord> value) = 0;
};

class IRecordPropertyNowcar {
public:
    virtual ~IRecordPropertyNowcar() = default;
    virtual const std::string& GetNowcar() const = 0;
    virtual void SetNowcar(const std::string& value) = 0;
};

class IRecordPropertyNowLanLevel {
public:
    virtual ~IRecordPropertyNowLanLevel() = default;
    virtual int GetNowLanLevel() const = 0;
    virtual void SetNowLanLevel(int value) = 0;
};

// Belongs to Car, beside NowLanLevel. The lower-case Nowlevel below is another interface, so a
// cast to the wrong one fails although both hold an int.
class IRecordPropertyNowLevel {
public:
    virtual ~IRecordPropertyNowLevel() = default;
    virtual int GetNowLevel() const = 0;
    virtual void SetNowLevel(int value) = 0;
};

// Carried by users and modes, not by cars.
class IRecordPropertyNowlevel {
public:
    virtual ~IRecordPropertyNowlevel() = default;
    virtual int GetNowlevel() const = 0;
    virtual void SetNowlevel(int value) = 0;
};

// Gives the level record itself, where Nowlevel on the same mode gives an int. They are set
// separately, so code that changes one must consider the other.
class IRecordPropertyNowLevelData {
public:
    virtual ~IRecordPropertyNowLevelData() = default;
    virtual const std::shared_ptr<LevelDataRecord>& GetNowLevelData() const = 0;
    virtual void SetNowLevelData(std::shared_ptr<LevelDataRecord> value) = 0;
};

// The mode is an int here, while the car and the scene in the same user bundle are strings.
class IRecordPropertyNowMode {
public:
    virtual ~IRecordPropertyNowMode() = default;
    virtual int GetNowMode() const = 0;
    virtual void SetNowMode(int value) = 0;
};

// Nowpaint, Oldpaint, Nowwheel and Oldwheel are four separate pointers on a car. To keep the
// previous paint, copy it into Oldpaint before replacing this one.
class IRecordPropertyNowpaint {
public:
    virtual ~IRecordPropertyNowpaint() = default;
    virtual const std::shared_ptr<ItemRecord>& GetNowpaint() const = 0;
    virtual void SetNowpaint(std::shared_ptr<ItemRecord> value) = 0;
};

class IRecordPropertyNowScene {
public:
    virtual ~IRecordPropertyNowScene() = default;
    virtual const std::string& GetNowScene() const = 0;
    virtual void SetNowScene(const std::string& value) = 0;
};

// A string, not a pointer to an AchievementStageRecord; the entries of Stage_list are strings too.
class IRecordPropertyNowStage {
public:
    virtual ~IRecordPropertyNowStage() = default;
    virtual const std::string& GetNowStage() const = 0;
    virtual void SetNowStage(const std::string& value) = 0;
};

class IRecordPropertyNowStars {
public:
    virtual ~IRecordPropertyNowStars() = default;
    virtual int GetNowStars() const = 0;
    virtual void SetNowStars(int value) = 0;
};

// Achievements and their stages both have this, so a value set on one record is not thereby set on
// the other.
class IRecordPropertyNowValue {
public:
    virtual ~IRecordPropertyNowValue() = default;
    virtual float GetNowValue() const = 0;
    virtual void SetNowValue(float value) = 0;
};

class IRecordPropertyNowwheel {
public:
    virtual ~IRecordPropertyNowwheel() = default;
    virtual const std::shared_ptr<ItemRecord>& GetNowwheel() const = 0;
    virtual void SetNowwheel(std::shared_ptr<ItemRecord> value) = 0;
};

class IRecordPropertyNumber {
public:
    virtual ~IRecordPropertyNumber() = default;
    virtual int GetNumber() const = 0;
    virtual void SetNumber(int value) = 0;
};

// Lives in UserData with GameOil and MaxOil as a float, so the three can be combined without
// conversion.
class IRecordPropertyOilAddTime {
public:
    virtual ~IRecordPropertyOilAddTime() = default;
    virtual float GetOilAddTime() const = 0;
    virtual void SetOilAddTime(float value) = 0;
};

class IRecordPropertyOldpaint {
public:
    virtual ~IRecordPropertyOldpaint() = default;
    virtual const std::shared_ptr<ItemRecord>& GetOldpaint() const = 0;
    virtual void SetOldpaint(std::shared_ptr<ItemRecord> value) = 0;
};

class IRecordPropertyOldwheel {
public:
    virtual ~IRecordPropertyOldwheel() = default;
    virtual const std::shared_ptr<ItemRecord>& GetOldwheel() const = 0;
    virtual void SetOldwheel(std::shared_ptr<ItemRecord> value) = 0;
};

// Same shape as the wheel and board lists, but a distinct type, so generic code picks the list by
// the interface it asks for.
class IRecordPropertyPaint_list {
public:
    virtual ~IRecordPropertyPaint_list() = default;
    virtual std::vector<std::shared_ptr<ItemRecord>>& GetPaint_list() = 0;
    virtual void Set_paint_list() = 0;
};

class IRecordPropertyPaintcolor {
public:
    virtual ~IRecordPropertyPaintcolor() = default;
    // Returned by value: changing the result leaves the record as it was until the colour is
    // passed back to SetPaintcolor.
    virtual engine::Color GetPaintcolor() const = 0;
    virtual void SetPaintcolor(engine::Color value) = 0;
};

class IRecordPropertyResouce {
public:
    virtual ~IRecordPropertyResouce() = default;
    virtual const std::string& GetResouce() const = 0;
    virtual void SetResouce(const std::string& value) = 0;
};

// An int on a stage, like Money, but a separate interface, so adding the reward to a user's money
// means reading here and writing there.
class IRecordPropertyReward {
public:
    virtual ~IRecordPropertyReward() = default;
    virtual int GetReward() const = 0;
    virtual void SetReward(int value) = 0;
};

class IRecordPropertyRoadTexture {
public:
    virtual ~IRecordPropertyRoadTexture() = default;
    virtual const std::string& GetRoadTexture() const = 0;
    virtual void SetRoadTexture(const std::string& value) = 0;
};

// Scenes carry this and SceneShowName as separate strings, and levels use ShowName, so the three
// are not interchangeable in a cast.
class IRecordPropertySceneName {
public:
    virtual ~IRecordPropertySceneName() = default;
    virtual const std::string& GetSceneName() const = 0;
    virtual void SetSceneName(const std::string& value) = 0;
};

class IRecordPropertySceneShowName {
public:
    virtual ~IRecordPropertySceneShowName() = default;
    virtual const std::string& GetSceneShowName() const = 0;
    virtual void SetSceneShowName(const std::string& value) = 0;
};

class IRecordPropertyShowName {
public:
    virtual ~IRecordPropertyShowName() = default;
    virtual const std::string& GetShowName() const = 0;
    virtual void SetShowName(const std::string& value) = 0;
};

// A car exposes this and SpeedAdd as separate floats, in the same way as Handl and HandlAdd.
class IRecordPropertySpeed {
public:
    virtual ~IRecordPropertySpeed() = default;
    virtual float GetSpeed() const = 0;
    virtual void SetSpeed(float value) = 0;
};

class IRecordPropertySpeedAdd {
public:
    virtual ~IRecordPropertySpeedAdd() = default;
    virtual float GetSpeedAdd() const = 0;
    virtual void SetSpeedAdd(float value) = 0;
};

// The one list whose entries are strings instead of shared record pointers, so an entry cannot be
// dereferenced to reach a stage.
class IRecordPropertyStage_list {
public:
    virtual ~IRecordPropertyStage_list() = default;
    // A reference into the vector or an iterator can become invalid when another caller adds or
    // removes entries through this getter.
    virtual std::vector<std::string>& GetStage_list() = 0;
    virtual void Set_stage_list() = 0;
};

class IRecordPropertyStageNumber {
public:
    virtual ~IRecordPropertyStageNumber() = default;
    virtual int GetStageNumber() const = 0;
    virtual void SetStageNumber(int value) = 0;
};

class IRecordPropertyTime {
public:
    virtual ~IRecordPropertyTime() = default;
    virtual float GetTime() const = 0;
    virtual void SetTime(float value) = 0;
};

// An int in spite of its name, and not a string key.
class IRecordPropertyTokenKey {
public:
    virtual ~IRecordPropertyTokenKey() = default;
    virtual int GetTokenKey() const = 0;
    virtual void SetTokenKey(int value) = 0;
};

// A string in spite of its name, and not a flag.
class IRecordPropertyToshow {
public:
    virtual ~IRecordPropertyToshow() = default;
    virtual const std::string& GetToshow() const = 0;
    virtual void SetToshow(const std::string& value) = 0;
};

// Carried by a stage but not by an achievement, so comparing NowValue with it needs a stage record
// for the total.
class IRecordPropertyTotalValue {
public:
    virtual ~IRecordPropertyTotalValue() = default;
    virtual float GetTotalValue() const = 0;
    virtual void SetTotalValue(float value) = 0;
};

class IRecordPropertyTwoTexture {
public:
    virtual ~IRecordPropertyTwoTexture() = default;
    virtual const std::string& GetTwoTexture() const = 0;
    virtual void SetTwoTexture(const std::string& value) = 0;
};

// The single field of the UnlockType bundle. From a car or scene it is reached in two steps:
// GetUnlockType, then GetTypeName on the result if that is not null.
class IRecordPropertyTypeName {
public:
    virtual ~IRecordPropertyTypeName() = default;
    virtual const std::string& GetTypeName() const = 0;
    virtual void SetTypeName(const std::string& value) = 0;
};

// A level has this as well as Money; generic code asking for Money gets the other amount.
class IRecordPropertyUnlockMoney {
public:
    virtual ~IRecordPropertyUnlockMoney() = default;
    virtual int GetUnlockMoney() const = 0;
    virtual void SetUnlockMoney(int value) = 0;
};

// Shared by scenes and cars, which lets the same unlocking code handle both. Records may point to
// one common UnlockTypeRecord, so an edit through the pointer affects all of its holders.
class IRecordPropertyUnlockType {
public:
    virtual ~IRecordPropertyUnlockType() = default;
    virtual const std::shared_ptr<UnlockTypeRecord>& GetUnlockType() const = 0;
    virtual void SetUnlockType(std::shared_ptr<UnlockTypeRecord> value) = 0;
};

class IRecordPropertyUpDateMoney {
public:
    virtual ~IRecordPropertyUpDateMoney() = default;
    virtual int GetUpDateMoney() const = 0;
    virtual void SetUpDateMoney(int value) = 0;
};

// An int, unlike ViewImage, which the same scene carries as a string.
class IRecordPropertyViewId {
public:
    virtual ~IRecordPropertyViewId() = default;
    virtual int GetViewId() const = 0;
    virtual void SetViewId(int value) = 0;
};

class IRecordPropertyViewImage {
public:
    virtual ~IRecordPropertyViewImage() = default;
    virtual const std::string& GetViewImage() const = 0;
    virtual void SetViewImage(const std::string& value) = 0;
};

// Found on levels, where modes, scenes and achievements have ViewImage.
class IRecordPropertyViewPath {
public:
    virtual ~IRecordPropertyViewPath() = default;
    virtual const std::string& GetViewPath() const = 0;
    virtual void SetViewPath(const std::string& value) = 0;
};

class IRecordPropertyWeather {
public:
    virtual ~IRecordPropertyWeather() = default;
    virtual int GetWeather() const = 0;
    virtual void SetWeather(int value) = 0;
};

// Edit the vector from the getter first and call Set_wheel_list afterwards, as with the other
// lists.
class IRecordPropertyWheel_list {
public:
    virtual ~IRecordPropertyWheel_list() = default;
    virtual std::vector<std::shared_ptr<ItemRecord>>& GetWheel_list() = 0;
    virtual void Set_wheel_list() = 0;
};

// The fields of schema "UserData".
class UserDataRecordProperties
    : public IRecordPropertyMoney,
      public IRecordPropertyTokenKey,
      public IRecordPropertyDiamond,
      public IRecordPropertyNowlevel,
      public IRecordPropertyNowMode,
      public IRecordPropertyFreeModeUnockStarNumber,
      public IRecordPropertyGameOil,
      public IRecordPropertyMaxOil,
      public IRecordPropertyOilAddTime,
      public IRecordPropertyNowcar,
      public IRecordPropertyNowScene {};

// The fields of schema "ModeData".
class ModeDataRecordProperties
    : public IRecordPropertyIsunlcok,
      public IRecordPropertyNumber,
      public IRecordPropertyNowlevel,
      public IRecordPropertyMoney,
      public IRecordPropertyModeName,
      public IRecordPropertyModeName_Show,
      public IRecordPropertyClickPostMassage,
      public IRecordPropertyViewImage,
      public IRecordPropertyInfo,
      public IRecordPropertyNowCar,
      public IRecordPropertyNowLevelData,
      public IRecordPropertyCar_list {};

// The fields of schema "LevelData".
class LevelDataRecordProperties
    : public IRecordPropertyIsunlcok,
      public IRecordPropertyIsCompleted,
      public IRecordPropertyLevelNumber,
      public IRecordPropertyUnlockMoney,
      public IRecordPropertyHp,
      public IRecordPropertyNowStars,
      public IRecordPropertyMoney,
      public IRecordPropertyWeather,
      public IRecordPropertyTime,
      public IRecordPropertyG3st,
      public IRecordPropertyG2st,
      public IRecordPropertyG1st,
      public IRecordPropertyBest,
      public IRecordPropertyExmoney,
      public IRecordPropertyShowName,
      public IRecordPropertyBelongscene,
      public IRecordPropertyMission1,
      public IRecordPropertyMission2,
      public IRecordPropertyMission3,
      public IRecordPropertyViewPath {};

// The fields of schema "SceneData".
class SceneDataRecordProperties
    : public IRecordPropertyIsunlcok,
      public IRecordPropertyIsSelected,
      public IRecordPropertyMoney,
      public IRecordPropertyViewId,
      public IRecordPropertyItemSkin,
      public IRecordPropertyLight,
      public IRecordPropertySceneName,
      public IRecordPropertyViewImage,
      public IRecordPropertyRoadTexture,
      public IRecordPropertyCliffTexture,
      public IRecordPropertyGroundTexture,
      public IRecordPropertyTwoTexture,
      public IRecordPropertyBottomTexture,
      public IRecordPropertyInfo,
      public IRecordPropertySceneShowName,
      public IRecordPropertyUnlockType {};

// The fields of schema "Car".
class CarRecordProperties
    : public IRecordPropertyIsunlcok,
      public IRecordPropertyMoney,
      public IRecordPropertyNowLanLevel,
      public IRecordPropertyNowLevel,
      public IRecordPropertyUpDateMoney,
      public IRecordPropertySpeed,
      public IRecordPropertyHandl,
      public IRecordPropertySpeedAdd,
      public IRecordPropertyHandlAdd,
      public IRecordPropertyIcon,
      public IRecordPropertyToshow,
      public IRecordPropertyFullUpdatekey,
      public IRecordPropertyUnlockType,
      public IRecordPropertyOldpaint,
      public IRecordPropertyOldwheel,
      public IRecordPropertyNowpaint,
      public IRecordPropertyNowwheel,
      public IRecordPropertyPaint_list,
      public IRecordPropertyWheel_list,
      public IRecordPropertyBorad_list {};

// The fields of schema "Item".
class ItemRecordProperties
    : public IRecordPropertyIsunlcok,
      public IRecordPropertyMoney,
      public IRecordPropertyResouce,
      public IRecordPropertyIcon,
      public IRecordPropertyPaintcolor {};

// The fields of schema "Achievement".
class AchievementRecordProperties
    : public IRecordPropertyNowValue,
      public IRecordPropertyAchievementName,
      public IRecordPropertyNowStage,
      public IRecordPropertyViewImage,
      public IRecordPropertyStage_list {};

// The fields of schema "AchievementStage".
class AchievementStageRecordProperties
    : public IRecordPropertyHaveGet,
      public IRecordPropertyStageNumber,
      public IRecordPropertyReward,
      public IRecordPropertyTotalValue,
      public IRecordPropertyNowValue,
      public IRecordPropertyAchievementStageName,
      public IRecordPropertyAchievementDescribe {};

// The fields of schema "Shop".
class ShopRecordProperties
    : public IRecordPropertyCompare {};

// The fields of schema "UnlockType".
class UnlockTypeRecordProperties
    : public IRecordPropertyTypeName {};
