/*
 * Checks how typed records combine the defaults of the data file with values saved in Prefs, and
 * how their setters write back. A test usually fetches a record by key, changes it, then reads
 * Prefs or fetches again. Saved values lie under the record key, an underscore and the field name,
 * and are laid over the file's values at fetch time, so they have to be stored before the fetch.
 * Each fetch gives a separate object; a key unknown to the file gives a null-state record with an
 * empty key, which never saves.
 */
#include "framework/data/data_record.h"
#include "engine/core/prefs.h"
#include "framework/data/achievement_record.h"
#include "framework/data/achievement_stage_record.h"
#include "framework/data/car_record.h"
#include "framework/data/game_data_access.h"
#include "framework/data/item_record.h"
#include "framework/data/level_data_record.h"
#include "framework/data/mode_data_record.h"
#include "framework/data/record_properties.h"
#include "framework/data/scene_data_record.h"
#include "framework/data/unlock_type_record.h"
#include "framework/data/user_data_record.h"
#include "tests/framework/data/game_data_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using DataRecordTest = GameDataTest;

// Ignores the success result on purpose of brevity in the callers: a missing key still yields a
// usable null-state record, so tests check it with IsNullOrEmpty and not against a null pointer.
template <typename T>
std::shared_ptr<T> Fetch(const std::string& key) {
    std::shared_ptr<T> record;
    GameDataAccess::TryGetCustom<T>(key, record);
    return record;
}

// A null-state entry shows up as an empty string in its place, so gaps in a list stay visible in
// the comparison.
std::vector<std::string> KeysOf(const std::vector<std::shared_ptr<ItemRecord>>& list) {
    return GameDataAccess::GetKeysList(list);
}

TEST_F(DataRecordTest, DataRecord_FetchOverlaysSavedValuesOnFileDefaults) {
    engine::Prefs::SetInt("UserData_tokenKey", 9);
    engine::Prefs::SetString("UserData_nowcar", "Truck2");
    engine::Prefs::SetInt("UserData_gameOil", 5);  // another kind: not this field's value

    auto user = Fetch<UserDataRecord>("UserData");
    EXPECT_EQ(user->Key, "UserData");
    EXPECT_EQ(user->GetMoney(), 100);        // file
    EXPECT_EQ(user->GetTokenKey(), 9);       // saved
    EXPECT_EQ(user->GetNowcar(), "Truck2");  // saved
    EXPECT_EQ(user->GetDiamond(), 0);        // in neither: the kind's default
    // The 5 was saved as an int while this field is a float, so it is passed over and the value
    // stays 1.0.
    EXPECT_FLOAT_EQ(user->GetGameOil(), 1.0f);

    auto level = Fetch<LevelDataRecord>("CareerMode_Level1");
    EXPECT_TRUE(level->GetIsunlcok());
    EXPECT_FLOAT_EQ(level->GetTime(), 120.5f);
    EXPECT_FLOAT_EQ(level->GetG1st(), 12.0f);  // an int in the file reads as a float field

    auto paint = Fetch<ItemRecord>("car1_Paint2");
    engine::Color colour = paint->GetPaintcolor();
    EXPECT_EQ(colour.r, 1.0f);
    EXPECT_EQ(colour.g, 0.0f);
    EXPECT_EQ(colour.a, 1.0f);  // a missing channel stays opaque
    engine::Color black = Fetch<ItemRecord>("car1_Paint3")->GetPaintcolor();
    EXPECT_EQ(black.r + black.g + black.b, 0.0f);
}

TEST_F(DataRecordTest, DataRecord_SetterSavesChangedValueAtOnce) {
    auto user = Fetch<UserDataRecord>("UserData");
    // The new value differs from the 100 in the file, so it is written within the setter; there is
    // no separate save call.
    user->SetMoney(250);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money"), 250);
    user->SetNowcar("Truck2");
    EXPECT_EQ(engine::Prefs::GetString("UserData_nowcar"), "Truck2");

    auto level = Fetch<LevelDataRecord>("CareerMode_Level2");
    level->SetIsunlcok(true);
    EXPECT_EQ(engine::Prefs::GetInt("CareerMode_Level2_isunlcok"), 1);
    // Going back to false stores a 0 and does not remove the key, so the saved value keeps
    // overriding the file.
    level->SetIsunlcok(false);
    EXPECT_EQ(engine::Prefs::GetInt("CareerMode_Level2_isunlcok"), 0);

    // Objects are snapshots: the other one keeps its value, a new fetch sees the saved one.
    auto other = Fetch<UserDataRecord>("UserData");
    EXPECT_EQ(other->GetMoney(), 250);
    user->SetMoney(300);
    EXPECT_EQ(other->GetMoney(), 250);
}

TEST_F(DataRecordTest, DataRecord_SameValueSavesNothing) {
    // The three values set next are those the record already holds, so no key may appear for them.
    auto car = Fetch<CarRecord>("Truck1");
    car->SetSpeed(1.0f);
    car->SetIsunlcok(true);
    car->SetMoney(0);
    EXPECT_FALSE(engine::Prefs::HasKey("Truck1_speed"));
    EXPECT_FALSE(engine::Prefs::HasKey("Truck1_isunlcok"));
    EXPECT_FALSE(engine::Prefs::HasKey("Truck1_money"));
    // As a float this is the next value above 1, about 1.00000012. That it is saved shows an exact
    // comparison without a tolerance.
    car->SetSpeed(1.0000001f);
    EXPECT_TRUE(engine::Prefs::HasKey("Truck1_speed"));
}

TEST_F(DataRecordTest, DataRecord_SavedBoolIsTrueOnlyForOne) {
    struct Case {
        int saved;
        bool expected;
    };
    // Unlike a C++ conversion, where any nonzero number is true, a saved 2 or -1 reads as false.
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        engine::Prefs::SetInt("Truck2_isunlcok", c.saved);
        EXPECT_EQ(Fetch<CarRecord>("Truck2")->GetIsunlcok(), c.expected) << c.saved;
    }
}

TEST_F(DataRecordTest, DataRecord_RoundTripThroughReopenedStore) {
    {
        // The scope drops these records before the store is reopened, so what is read afterwards
        // can come only from the file and the saved values.
        auto mode = Fetch<ModeDataRecord>("Mode1");
        mode->SetNowCar(Fetch<CarRecord>("Truck2"));
        mode->SetIsunlcok(false);
        auto car = Fetch<CarRecord>("Truck1");
        car->SetNowpaint(Fetch<ItemRecord>("car1_Paint3"));
        car->SetSpeed(2.5f);
        // Editing the list changes only this object. The call to Set_paint_list saves it, so an
        // edit without that call would be lost at the next fetch.
        car->paint_list.erase(car->paint_list.begin());
        car->Set_paint_list();
        auto achievement = Fetch<AchievementRecord>("Achievement11");
        achievement->stage_list.push_back("achievement11_stage3");
        achievement->Set_stage_list();
    }
    // Reopening shows that the values reached the store itself and were not just held by the open
    // one.
    ReopenPrefs();

    auto mode = Fetch<ModeDataRecord>("Mode1");
    EXPECT_FALSE(mode->GetIsunlcok());
    ASSERT_NE(mode->GetNowCar(), nullptr);
    EXPECT_EQ(mode->GetNowCar()->Key, "Truck2");
    // The referenced record is fetched in depth, with its own saved values.
    auto car = Fetch<CarRecord>("Truck1");
    EXPECT_EQ(car->GetNowpaint()->Key, "car1_Paint3");  // though the file names car1_Paint1
    EXPECT_EQ(car->GetNowpaint()->GetMoney(), 600);
    EXPECT_FLOAT_EQ(car->GetSpeed(), 2.5f);
    EXPECT_EQ(KeysOf(car->paint_list), (std::vector<std::string>{"car1_Paint2", "car1_Paint3"}));
    // A list is stored as a JSON array of record keys; the records themselves are fetched again
    // when the list is read.
    EXPECT_EQ(engine::Prefs::GetString("Truck1_paint_list"), R"(["car1_Paint2","car1_Paint3"])");
    EXPECT_EQ(
        Fetch<AchievementRecord>("Achievement11")->stage_list,
        (std::vector<std::string>{"achievement11_stage1", "achievement11_stage2", "achievement11_stage3"}));
}

TEST_F(DataRecordTest, DataRecord_ReferenceSetterComparesByObject) {
    auto car = Fetch<CarRecord>("Truck1");
    // Identity of the objects decides, not the key: the held object saves nothing, while a second
    // object of the same record is saved although its key is unchanged.
    car->SetNowpaint(car->GetNowpaint());  // the object it holds: nothing saved
    EXPECT_FALSE(engine::Prefs::HasKey("Truck1_nowpaint"));
    car->SetNowpaint(Fetch<ItemRecord>("car1_Paint1"));  // a fresh object of the same record: saved
    EXPECT_EQ(engine::Prefs::GetString("Truck1_nowpaint"), "car1_Paint1");

    auto held = car->GetNowpaint();
    car->SetNowpaint(nullptr);  // no record is refused
    EXPECT_EQ(car->GetNowpaint(), held);
    // A null-state record too: its empty key, once saved, would replace the reference for good.
    car->SetNowpaint(Fetch<ItemRecord>("car1_Paint9"));
    EXPECT_EQ(car->GetNowpaint(), held);
    EXPECT_EQ(engine::Prefs::GetString("Truck1_nowpaint"), "car1_Paint1");
    // Both refusals are logged, one for the null pointer and one for the null-state record.
    EXPECT_EQ(log.Count("CarRecord.nowpaint cannot be set to no record"), 2);
}

TEST_F(DataRecordTest, DataRecord_MissingReferencesAndListEntries) {
    // From the file: a missing key gives a null-state record, in its place within a list.
    auto truck2 = Fetch<CarRecord>("Truck2");
    EXPECT_TRUE(GameDataAccess::IsNullOrEmpty(truck2->GetNowpaint()));
    // The file names three paints and the middle one does not exist. Its place is kept, so the
    // indexes of the others do not shift.
    EXPECT_EQ(KeysOf(truck2->paint_list), (std::vector<std::string>{"car1_Paint1", "", "car1_Paint2"}));
    // Each fetch of the missing key is logged (the record asks for it twice).
    EXPECT_EQ(log.Count("Null Item Of Target Key: (ItemRecord).(car9_Paint1)"), 2);
    EXPECT_FALSE(GameDataAccess::IsNullOrEmpty(Fetch<CarRecord>("Truck1")->GetOldpaint()));

    // From saved values: a list drops keys the file lacks; an empty array empties the list.
    engine::Prefs::SetString("Truck1_paint_list", R"(["car9_Paint1", "car1_Paint3"])");
    EXPECT_EQ(KeysOf(Fetch<CarRecord>("Truck1")->paint_list), (std::vector<std::string>{"car1_Paint3"}));
    engine::Prefs::SetString("Truck1_paint_list", "[]");
    EXPECT_TRUE(Fetch<CarRecord>("Truck1")->paint_list.empty());
    engine::Prefs::SetString("Truck1_paint_list", "not json");
    EXPECT_EQ(Fetch<CarRecord>("Truck1")->paint_list.size(), 3u);  // unreadable: the file's list

    // A saved reference to a key the file lacks keeps what was saved under that key.
    engine::Prefs::SetString("Truck1_nowpaint", "car1_Paint9");
    engine::Prefs::SetInt("car1_Paint9_money", 42);
    auto paint = Fetch<CarRecord>("Truck1")->GetNowpaint();
    // A single saved reference keeps its key even though the file lacks it, whereas a saved list
    // drops such an entry.
    EXPECT_EQ(paint->Key, "car1_Paint9");
    EXPECT_EQ(paint->GetMoney(), 42);
}

TEST_F(DataRecordTest, DataRecord_NullStateSetterKeepsValueAndSavesNothing) {
    auto level = Fetch<LevelDataRecord>("CareerMode_Level41");
    ASSERT_TRUE(GameDataAccess::IsNullOrEmpty(level));
    // The failed fetch above may have logged already, so the log is cleared and the counts below
    // cover only the setters.
    log.Clear();

    level->SetIsunlcok(true);
    level->SetTime(30.0f);
    EXPECT_TRUE(level->GetIsunlcok());
    EXPECT_FLOAT_EQ(level->GetTime(), 30.0f);
    // The null state has an empty key, so a save would have gone under a name that begins with the
    // underscore.
    EXPECT_FALSE(engine::Prefs::HasKey("_isunlcok"));
    EXPECT_FALSE(engine::Prefs::HasKey("_Time"));
    EXPECT_EQ(log.Count("Not saved: LevelDataRecord.isunlcok"), 1);
    EXPECT_EQ(log.Count("Not saved: LevelDataRecord.Time"), 1);

    // Every record with a missing reference shares that null state; none sees the attempt.
    auto car = Fetch<CarRecord>("Truck2");
    // The 1 stays in this object alone; the next fetch of the same missing paint reads 0 again.
    car->GetNowpaint()->SetMoney(1);
    EXPECT_EQ(Fetch<CarRecord>("Truck2")->GetNowpaint()->GetMoney(), 0);
    // Index 1 is the gap that the missing paint leaves in this list, so this setter also works on
    // a null-state record.
    car->paint_list[1]->SetIsunlcok(true);
    EXPECT_FALSE(Fetch<CarRecord>("Truck2")->paint_list[1]->GetIsunlcok());
}

TEST_F(DataRecordTest, RecordProperties_ReachTheSameFieldOfEverySchemaThatHasIt) {
    // Generic code holds only the one-field view; setters save like the records' own.
    auto user = Fetch<UserDataRecord>("UserData");
    auto level = Fetch<LevelDataRecord>("CareerMode_Level1");
    auto truck = Fetch<CarRecord>("Truck1");
    auto achievement = Fetch<AchievementRecord>("Achievement11");
    auto stage = Fetch<AchievementStageRecord>("achievement11_stage1");
    auto scene = Fetch<SceneDataRecord>("scene1");

    // These are plain views into records owned by the shared pointers above, which must stay alive
    // while the views are used.
    IRecordPropertyMoney* prices[] = {user.get(), truck.get(), scene.get()};
    for (IRecordPropertyMoney* price : prices) price->SetMoney(price->GetMoney() + 7);
    // Each price rises by 7 from its own start, 100 for the user and 0 for the other two, and is
    // saved under its own record's key.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money"), 107);
    EXPECT_EQ(engine::Prefs::GetInt("Truck1_money"), 7);
    EXPECT_EQ(engine::Prefs::GetInt("scene1_money"), 7);

    IRecordPropertyNowValue* progress[] = {achievement.get(), stage.get()};
    for (IRecordPropertyNowValue* value : progress) value->SetNowValue(2.5f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Achievement11_nowValue"), 2.5f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("achievement11_stage1_nowValue"), 2.5f);

    IRecordPropertyTime& time = *level;
    EXPECT_FLOAT_EQ(time.GetTime(), 120.5f);
    IRecordPropertyUnlockType& unlock = *scene;
    // The unlock type is itself a record behind a reference, so it is checked for null before its
    // key and name are read.
    ASSERT_NE(unlock.GetUnlockType(), nullptr);
    EXPECT_EQ(unlock.GetUnlockType()->Key, "Gift");
    IRecordPropertyTypeName& typeName = *unlock.GetUnlockType();
    EXPECT_EQ(typeName.GetTypeName(), "Gift");

    IRecordPropertyStage_list& stages = *achievement;
    // The getter hands out the live list, so pop_back shortens the record's own copy from two
    // stages to one. The setter after it only saves that state.
    stages.GetStage_list().pop_back();
    stages.Set_stage_list();
    EXPECT_EQ(Fetch<AchievementRecord>("Achievement11")->stage_list,
              (std::vector<std::string>{"achievement11_stage1"}));
    IRecordPropertyPaint_list& paints = *truck;
    EXPECT_EQ(paints.GetPaint_list().size(), 3u);
}

}  // namespace
