// The shipped game-data file against the key catalogue and the rules the game relies on.
#include "engine/core/log.h"
#include "engine/data/data_store.h"
#include "framework/data/achievement_record.h"
#include "framework/data/achievement_stage_record.h"
#include "framework/data/car_record.h"
#include "framework/data/game_data_access.h"
#include "framework/data/item_keys.h"
#include "framework/data/item_record.h"
#include "framework/data/level_data_record.h"
#include "framework/data/mode_data_record.h"
#include "framework/data/scene_data_record.h"
#include "framework/data/shop_record.h"
#include "framework/data/unlock_type_record.h"
#include "framework/data/user_data_record.h"
#include "tests/framework/data/game_data_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Both ends are included: Range("Mode", 1, 6) gives Mode1 to Mode6. A first above last gives an
// empty list.
std::vector<std::string> Range(const std::string& prefix, int first, int last,
                               const std::string& suffix = "") {
    std::vector<std::string> keys;
    for (int n = first; n <= last; ++n) keys.push_back(prefix + std::to_string(n) + suffix);
    return keys;
}

// The second list must not be the first one itself, since insert may not read from the vector it
// is growing.
void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The catalogue of keys, schema by schema, in the order the game relies on.
std::vector<std::pair<std::string, std::vector<std::string>>> Catalogue() {
    // 40 career levels, 20 crane levels and one for each of four other modes make 64, the count
    // the record test expects.
    std::vector<std::string> levels = Range("CareerMode_Level", 1, 40);
    Append(levels, Range("ConstructionCrane_Level", 1, 20));
    Append(levels, {"SmallCar_Level1", "Truck_Level1", "Forklift_Level1", "Plane_Level1"});
    // 8 + 6 + 6 + 6 + 7 gives 33 vehicles.
    std::vector<std::string> cars = Range("Truck", 1, 8);
    Append(cars, Range("SmallCar", 1, 6));
    Append(cars, Range("Plane", 1, 6));
    Append(cars, Range("Forklift", 1, 6));
    Append(cars, Range("ConstructionCrane", 1, 7));
    std::vector<std::string> items;
    // The nesting fixes the order: all five paints of car1, then its five "_Borad" keys, then its
    // wheels, before car2 begins. 8 x 3 x 5 makes 120 keys.
    for (int n = 1; n <= 8; ++n)
        for (const char* kind : {"_Paint", "_Borad", "_Wheel"})
            Append(items, Range("car" + std::to_string(n) + kind, 1, 5));
    // Another 2 x 6 x 2 x 5 = 120 keys, with all SmallCar items ahead of the Forklift ones.
    for (const char* vehicle : {"SmallCar", "Forklift"})
        for (int n = 1; n <= 6; ++n)
            for (const char* kind : {"_Paint", "_Wheel"})
                Append(items, Range(vehicle + std::to_string(n) + kind, 1, 5));
    // The crane vehicles' paints and wheels, which the older garage sells.
    for (int n = 1; n <= 7; ++n)
        for (const char* kind : {"_Paint", "_Wheel"})
            Append(items, Range("ConstructionCrane" + std::to_string(n) + kind, 1, 5));
    // The total is 120 + 120 + 70 for the cranes + this one = 311 items.
    items.push_back("Neutral_Paint");  // the plain white of the vehicles without paints of their own
    std::vector<std::string> stages;
    // Thirteen groups of four make 52 stages, one group more than there are Achievement keys
    // below.
    for (int n = 1; n <= 13; ++n) Append(stages, Range("achievement" + std::to_string(n) + "_stage", 1, 4));
    std::vector<std::string> shop = Range("cash", 1, 6);
    Append(shop, Range("diamond", 1, 6));
    Append(shop, Range("tokenKey", 1, 6));
    // The order inside each key list is compared with the file. The order of the schemas is not,
    // as each one is looked up by name.
    return {
        {"UserData", {"UserData"}},
        {"ModeData", Range("Mode", 1, 6)},
        {"LevelData", levels},
        {"SceneData", Range("scene", 1, 4)},
        {"Car", cars},
        {"Item", items},
        {"Achievement", Range("Achievement", 1, 12)},
        {"AchievementStage", stages},
        {"Shop", shop},
        {"UnlockType", {"Coin", "WatchAd", "CoinAndWatchAd", "Gift", "Tip"}},
    };
}

// Swaps the small test data for the shipped file while keeping the private preference store, so
// the values checked are those of a player without any saves.
class GdeDataContentTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // The base SetUp has already started the small data; without a reset the file would not be
        // read.
        GameDataAccess::ResetDataManager();
        GameDataAccess::InitDataManagerFromFile(std::string(MISSIONS_SOURCE_DIR) +
                                                "/content/Resources/gde_data.json");
        // Stops before the test body, which would otherwise walk an empty store. The log is not
        // cleared after the load, so tests that inspect it also see what loading wrote.
        ASSERT_TRUE(store().IsLoaded());
    }
    // Static, so that lambdas without captures can use it too.
    static const engine::DataStore& store() { return GameDataAccess::GetDataDictionary(); }
};

TEST_F(GdeDataContentTest, GdeData_LoadsWithoutAProblem) {
    // Turns each logged line into a failure of its own that shows the text, instead of a bare
    // count.
    for (auto& entry : log.Entries()) ADD_FAILURE() << entry.message;
}

TEST_F(GdeDataContentTest, GdeData_HoldsEveryCatalogueKeyInOrder) {
    // Comparing schema by schema would miss an item whose schema is not in the catalogue. The sum
    // closes that gap: the lists add up to 506 keys and the store must hold just as many.
    size_t total = 0;
    for (auto& [schema, keys] : Catalogue()) {
        SCOPED_TRACE(schema);
        EXPECT_EQ(GameDataAccess::GetKeysList(schema), keys);
        total += keys.size();
    }
    EXPECT_EQ(store().Items().size(), total);  // nothing beyond the catalogue
    EXPECT_EQ(store().Schemas().size(), Catalogue().size());

    // Samples of the key constants: the name is schema plus key, the value is the key alone.
    EXPECT_STREQ(ItemKeys::UserData_UserData, "UserData");
    EXPECT_STREQ(ItemKeys::LevelData_CareerMode_Level1, "CareerMode_Level1");
    EXPECT_STREQ(ItemKeys::Car_Truck7, "Truck7");
    EXPECT_STREQ(ItemKeys::Item_Forklift6_Wheel4, "Forklift6_Wheel4");
    EXPECT_STREQ(ItemKeys::AchievementStage_achievement13_stage4, "achievement13_stage4");
}

TEST_F(GdeDataContentTest, GdeData_EveryReferenceNamesAnExistingKeyOfItsSchema) {
    // Takes the place of the reference, the key it names and the schema that key must have. An
    // existing key of the wrong kind fails as well, for example a car field naming an item.
    auto expectKey = [](const std::string& where, const std::string& key, const std::string& schema) {
        const engine::DataItem* target = store().FindItem(key);
        if (!target)
            ADD_FAILURE() << where << " names the missing key \"" << key << "\"";
        else
            EXPECT_EQ(target->Schema(), schema) << where << " names " << key;
    };
    // Fields the file declares as references, and text fields that the game reads as keys.
    const std::vector<std::pair<std::string, std::string>> kKeyTexts = {
        {"UserData.nowcar", "Car"},
        {"UserData.nowScene", "SceneData"},
        {"LevelData.belongscene", "SceneData"},
        {"Achievement.nowStage", "AchievementStage"},
        {"Achievement.stage_list", "AchievementStage"},
    };
    int checked = 0;
    for (auto& [key, item] : store().Items()) {
        const engine::DataSchema* schema = store().FindSchema(item.Schema());
        for (auto& field : schema->fields) {
            std::string where = key + "." + field.name;
            // Empty for a plain value. Text fields look plain to the schema, so the table supplies
            // their target.
            std::string target = field.referencedSchema;
            for (auto& [name, keySchema] : kKeyTexts)
                if (name == item.Schema() + "." + field.name) target = keySchema;
            if (target.empty()) continue;
            // A reference has to be written out in the item itself. The check comes before the
            // read, so that an absent field is reported by name rather than as a missing empty
            // key.
            ASSERT_TRUE(item.HasField(field.name)) << where;
            // Lists of references and lists of texts are both stored as vectors of strings, so one
            // branch serves Car_list and stage_list alike.
            if (auto* list = std::get_if<std::vector<std::string>>(item.Find(field.name))) {
                for (auto& entry : *list) expectKey(where, entry, target);
            } else {
                expectKey(where, item.GetString(field.name), target);
            }
            // Counts fields, not entries: a list of four keys adds one.
            ++checked;
        }
    }
    // Guards against an empty pass, where the loops skip everything and no key gets tested.
    EXPECT_GT(checked, 300);
}

TEST_F(GdeDataContentTest, GdeData_EveryRecordFetchesCleanly) {
    // Missing keys are left out of a data list, so a short list would mean a record that could not
    // be fetched. The numbers are the sizes of the catalogue's lists.
    EXPECT_EQ(GameDataAccess::GetDataList<UserDataRecord>().size(), 1u);
    EXPECT_EQ(GameDataAccess::GetDataList<ModeDataRecord>().size(), 6u);
    EXPECT_EQ(GameDataAccess::GetDataList<LevelDataRecord>().size(), 64u);
    EXPECT_EQ(GameDataAccess::GetDataList<SceneDataRecord>().size(), 4u);
    EXPECT_EQ(GameDataAccess::GetDataList<CarRecord>().size(), 33u);
    EXPECT_EQ(GameDataAccess::GetDataList<ItemRecord>().size(), 311u);
    EXPECT_EQ(GameDataAccess::GetDataList<AchievementRecord>().size(), 12u);
    EXPECT_EQ(GameDataAccess::GetDataList<AchievementStageRecord>().size(), 52u);
    EXPECT_EQ(GameDataAccess::GetDataList<ShopRecord>().size(), 18u);
    EXPECT_EQ(GameDataAccess::GetDataList<UnlockTypeRecord>().size(), 5u);
    // Fetching a missing key writes a log line, so an empty log shows that the fetches succeeded
    // as well as the load.
    for (auto& entry : log.Entries()) ADD_FAILURE() << entry.message;
}

TEST_F(GdeDataContentTest, GdeData_ModesLeadToTheirLevelsAndVehicles) {
    // Indexed by mode number minus one, so the order matters: Mode6 is "ConstructionCrane".
    const char* kModeNames[] = {"CareerMode", "SmallCar", "Truck", "Forklift", "Plane", "ConstructionCrane"};
    auto user = GameDataAccess::TryGetCustom<UserDataRecord>("UserData");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetNowMode(), 1);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        auto mode = GameDataAccess::TryGetCustom<ModeDataRecord>("Mode" + std::to_string(n));
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->GetNumber(), n);
        EXPECT_EQ(mode->GetModeName(), kModeNames[n - 1]);
        // Holds the mode's level reference and its level number together: mode name "CareerMode"
        // with level 1 must point to "CareerMode_Level1". MainRecords forms its level keys in the
        // same shape.
        EXPECT_EQ(mode->GetNowLevelData()->Key,
                  mode->GetModeName() + "_Level" + std::to_string(mode->GetNowlevel()));
        EXPECT_TRUE(mode->GetNowLevelData()->GetIsunlcok());
        // Must be an ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(mode->Car_list.empty());
        // The current vehicle has to be the first of the list, which is also the one required to
        // be unlocked below.
        EXPECT_EQ(GameDataAccess::GetElementIndex(mode->Car_list, mode->GetNowCar()), 0);
        EXPECT_TRUE(mode->Car_list.front()->GetIsunlcok());  // every mode can be played at once
        // Works in both directions: a free mode must be open, and a mode with a price must be
        // locked.
        EXPECT_EQ(mode->GetIsunlcok(), mode->GetMoney() == 0);
    }
    EXPECT_TRUE(GameDataAccess::TryGetCustom<ModeDataRecord>("Mode1")->GetIsunlcok());
    // The player record and the starting mode each name a current vehicle, and the two must agree.
    EXPECT_EQ(GameDataAccess::TryGetCustom<ModeDataRecord>("Mode1")->GetNowCar()->Key, user->GetNowcar());
}

TEST_F(GdeDataContentTest, GdeData_NoTextPromisesALandingThatNoRunOffers) {
    // The plane mode is an endless ring run: it never asks the player to land. Level 39's zone
    // takes only a plane that flew into it, and its texts say so.
    auto lower = [](std::string text) {
        // The cast is needed because tolower is undefined for negative values, which a plain char
        // may hold for non-ASCII text.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    auto mentionsLanding = [&](const std::string& text) {
        const std::string low = lower(text);
        // A plain substring search on the lowered text, so "Landing" matches, but so would
        // "island"; new texts for the plane mode must avoid such words too.
        return low.find("land") != std::string::npos || low.find("touch down") != std::string::npos;
    };
    auto plane = GameDataAccess::TryGetCustom<ModeDataRecord>("Mode5");
    ASSERT_NE(plane, nullptr);
    EXPECT_FALSE(mentionsLanding(plane->GetInfo())) << plane->GetInfo();
    auto ring = GameDataAccess::TryGetCustom<LevelDataRecord>("Plane_Level1");
    ASSERT_NE(ring, nullptr);
    for (const std::string& text : {ring->GetMission1(), ring->GetMission2(), ring->GetMission3()})
        EXPECT_FALSE(mentionsLanding(text)) << text;
    auto landing = GameDataAccess::TryGetCustom<LevelDataRecord>("CareerMode_Level39");
    ASSERT_NE(landing, nullptr);
    // The first mission text alone has to say both things: that the plane flies in and that it
    // lands.
    EXPECT_NE(lower(landing->GetMission1()).find("fly"), std::string::npos) << landing->GetMission1();
    EXPECT_TRUE(mentionsLanding(landing->GetMission1())) << landing->GetMission1();
}

TEST_F(GdeDataContentTest, GdeData_LevelsArePlayable) {
    auto keys = GameDataAccess::GetKeysList("LevelData");
    // The free-mode star rule counts the first 30 level keys as the career's.
    for (size_t i = 0; i < 30; ++i) EXPECT_EQ(keys[i], "CareerMode_Level" + std::to_string(i + 1));

    // The most stars the first 30 career levels can give, three for each, so 90 once the loop is
    // done.
    int careerStars = 0;
    for (auto& level : GameDataAccess::GetDataList<LevelDataRecord>()) {
        SCOPED_TRACE(level->Key);
        // The number in the key and the levelNumber field are stored separately and must not drift
        // apart.
        EXPECT_TRUE(level->Key.ends_with("_Level" + std::to_string(level->GetLevelNumber())));
        // The four values must climb strictly, 0 < g1st < g2st < g3st < Time. Two equal ones would
        // fail.
        EXPECT_GT(level->GetG1st(), 0.0f);
        EXPECT_LT(level->GetG1st(), level->GetG2st());
        EXPECT_LT(level->GetG2st(), level->GetG3st());
        EXPECT_LT(level->GetG3st(), level->GetTime());
        EXPECT_GT(level->GetMoney(), 0);
        EXPECT_GT(level->GetExmoney(), 0.0f);
        EXPECT_GE(level->GetWeather(), 1);
        EXPECT_LE(level->GetWeather(), 5);
        EXPECT_EQ(level->GetNowStars(), 0);
        // Applies to the first level of each mode, so no mode starts with nothing to play.
        if (level->GetLevelNumber() == 1) {
            EXPECT_TRUE(level->GetIsunlcok());
        }
        // A locked level needs a price of at least 1.
        if (!level->GetIsunlcok()) {
            EXPECT_GE(level->GetUnlockMoney(), 1);
        }
        // The prefix matters as well as the number: crane levels 1 to 20 would otherwise add to
        // the career's sum.
        if (level->Key.starts_with("CareerMode_Level") && level->GetLevelNumber() <= 30) careerStars += 3;
    }
    auto user = GameDataAccess::TryGetCustom<UserDataRecord>("UserData");
    EXPECT_GT(user->GetFreeModeUnockStarNumber(), 0);
    // A threshold above 90 could never be reached, and free mode would stay closed for good.
    EXPECT_LE(user->GetFreeModeUnockStarNumber(), careerStars);
    EXPECT_GT(user->GetMaxOil(), 0.0f);
    EXPECT_LE(user->GetGameOil(), user->GetMaxOil());
    EXPECT_GT(GameDataAccess::TryGetCustom<ShopRecord>("cash1")->GetCompare(), 0.0f);

    // Every map a level belongs to holds at least the career levels of one page.
    for (int map = 1; map <= 4; ++map) {
        // Starts again for each map; the comparison is with the whole scene key, so "scene1" does
        // not match a longer name.
        int count = 0;
        for (auto& level : GameDataAccess::GetDataList<LevelDataRecord>())
            if (level->GetBelongscene() == "scene" + std::to_string(map)) ++count;
        EXPECT_GE(count, 10) << map;
    }
}

TEST_F(GdeDataContentTest, GdeData_UnlockablesFollowTheirUnlockTypes) {
    // A record whose unlock type names neither "Coin" nor "WatchAd" cannot be bought: it ships owned.
    auto canBuy = [](const std::shared_ptr<UnlockTypeRecord>& type) {
        // Searching inside the key lets "CoinAndWatchAd" count as buyable along with "Coin" and
        // "WatchAd". "Gift" and "Tip" contain neither word, so their records must ship unlocked.
        return type->Key.find("Coin") != std::string::npos || type->Key.find("WatchAd") != std::string::npos;
    };
    for (auto& car : GameDataAccess::GetDataList<CarRecord>()) {
        SCOPED_TRACE(car->Key);
        if (!canBuy(car->GetUnlockType())) {
            EXPECT_TRUE(car->GetIsunlcok());
        }
        // Price and ownership must say the same in both directions: a car costing 3000 may not
        // ship unlocked, and a locked one may not cost 0.
        EXPECT_EQ(car->GetIsunlcok(), car->GetMoney() == 0);
        EXPECT_EQ(car->GetNowLevel(), 0);
        // What a car wears at the start must be owned, even on a car that is itself still locked.
        EXPECT_TRUE(car->GetNowpaint()->GetIsunlcok());
        EXPECT_TRUE(car->GetNowwheel()->GetIsunlcok());
        for (auto& item : car->paint_list) EXPECT_EQ(item->GetIsunlcok(), item->GetMoney() == 0) << item->Key;
    }
    for (auto& scene : GameDataAccess::GetDataList<SceneDataRecord>()) {
        SCOPED_TRACE(scene->Key);
        if (!canBuy(scene->GetUnlockType())) {
            EXPECT_TRUE(scene->GetIsunlcok());
        }
        EXPECT_EQ(scene->GetIsunlcok(), scene->GetMoney() == 0);
    }
}

TEST_F(GdeDataContentTest, GdeData_AchievementStagesClimb) {
    for (auto& achievement : GameDataAccess::GetDataList<AchievementRecord>()) {
        SCOPED_TRACE(achievement->Key);
        // Checked before front() is used on the list.
        ASSERT_EQ(achievement->stage_list.size(), 4u);
        // Both sides are key texts, not records: progress starts at the first stage listed.
        EXPECT_EQ(achievement->GetNowStage(), achievement->stage_list.front());
        // Starting from 0 makes the first stage's target positive too. The comparison is strict,
        // so 5000 followed by 5000 would fail.
        float previous = 0;
        for (auto& stageKey : achievement->stage_list) {
            // The list holds stage keys, so each stage is fetched separately; nullptr here means
            // the key does not exist.
            auto stage = GameDataAccess::TryGetCustom<AchievementStageRecord>(stageKey);
            ASSERT_NE(stage, nullptr);
            EXPECT_GT(stage->GetTotalValue(), previous);
            EXPECT_GT(stage->GetReward(), 0);
            // No reward may ship as already collected.
            EXPECT_FALSE(stage->GetHaveGet());
            previous = stage->GetTotalValue();
        }
    }
}

}  // namespace
