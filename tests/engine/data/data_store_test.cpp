/*
 * Loads game data from JSON text into a DataStore and checks what comes out: schemas with typed
 * fields, items grouped by schema, and typed reads with fallbacks. Failures have two levels. A
 * problem in one item or field is logged and that part dropped while the load succeeds; broken
 * text or a broken schema section fails the load and leaves the store empty. Field types are short
 * texts that ParseDataFieldType turns into a kind and, for references, a schema name.
 */
#include "engine/data/data_store.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DataFieldType;
using engine::DataStore;

// Shared sample, which also pins what a load tolerates. It has a comment line inside the JSON, and
// Car refers to schemas declared after it. Truck2's paint_list names car1_Paint1, which stands
// later in the file, and car1_Paint2, which is no item at all; the load still succeeds.
constexpr const char* kData = R"({
  "_gdeSchemas": {
    "Car": {"isunlcok": "bool", "money": "int", "speed": "float", "icon": "string",
            "unlockType": "UnlockType", "paint_list": "Item[]"},
    "Item": {"paintcolor": "color", "tags": "string[]"},
    "UnlockType": {}
  },
  // Items of one schema keep their file order, whatever other items stand between them.
  "Truck2": {"_gdeSchema": "Car", "isunlcok": true, "money": 3000, "speed": 3.0, "icon": "T2",
             "unlockType": "Coin", "paint_list": ["car1_Paint1", "car1_Paint2"]},
  "car1_Paint1": {"_gdeSchema": "Item", "paintcolor": {"r": 0.5, "g": 0.25, "b": 1}, "tags": ["a", "b"]},
  "Truck1": {"_gdeSchema": "Car", "money": 2.0, "speed": 7},
  "Coin": {"_gdeSchema": "UnlockType"},
  "Truck3": {"_gdeSchema": "Car", "money": 2.5}
})";

TEST(DataStoreTest, DataStore_SchemasAndKeysInFileOrder) {
    DataStore store;
    ASSERT_TRUE(store.LoadFromText(kData));
    EXPECT_TRUE(store.IsLoaded());

    ASSERT_NE(store.KeysOfSchema("Car"), nullptr);
    // File order, not name order: Truck2 comes first although Truck1 sorts before it, and the
    // paint and the coin between the trucks leave no gap.
    EXPECT_EQ(*store.KeysOfSchema("Car"), (std::vector<std::string>{"Truck2", "Truck1", "Truck3"}));
    EXPECT_EQ(*store.KeysOfSchema("Item"), (std::vector<std::string>{"car1_Paint1"}));
    // An undeclared schema gives null, not an empty list, so callers must check before
    // dereferencing.
    EXPECT_EQ(store.KeysOfSchema("Shop"), nullptr);

    ASSERT_EQ(store.Schemas().size(), 3u);
    EXPECT_EQ(store.Schemas()[0].name, "Car");
    const engine::DataSchema* car = store.FindSchema("Car");
    ASSERT_NE(car, nullptr);
    std::vector<std::string> fieldNames;
    for (auto& field : car->fields) fieldNames.push_back(field.name);
    EXPECT_EQ(fieldNames,
              (std::vector<std::string>{"isunlcok", "money", "speed", "icon", "unlockType", "paint_list"}));
    // A type text that is no built-in kind is taken as a schema name; a trailing [] makes it a
    // list of references.
    EXPECT_EQ(car->FindField("unlockType")->type, DataFieldType::Reference);
    EXPECT_EQ(car->FindField("unlockType")->referencedSchema, "UnlockType");
    EXPECT_EQ(car->FindField("paint_list")->type, DataFieldType::ReferenceList);
    EXPECT_EQ(store.FindItem("Truck1")->Schema(), "Car");
}

TEST(DataStoreTest, DataStore_TypedReadsWithDefaults) {
    DataStore store;
    ASSERT_TRUE(store.LoadFromText(kData));
    // These refer to items found through the store, so the store has to outlive them. FindItem
    // gives null for an unknown key; the three keys here are all in kData.
    const engine::DataItem& truck2 = *store.FindItem("Truck2");
    const engine::DataItem& truck1 = *store.FindItem("Truck1");
    const engine::DataItem& truck3 = *store.FindItem("Truck3");

    EXPECT_TRUE(truck2.GetBool("isunlcok"));
    EXPECT_FALSE(truck1.GetBool("isunlcok"));       // missing: the default
    EXPECT_TRUE(truck1.GetBool("isunlcok", true));  // or the caller's fallback
    EXPECT_EQ(truck2.GetInt("money"), 3000);
    EXPECT_EQ(truck1.GetInt("money"), 2);    // 2.0 is a whole number
    EXPECT_FALSE(truck3.HasField("money"));  // 2.5 is not an int: dropped at load
    EXPECT_EQ(truck3.GetInt("money", -1), -1);
    EXPECT_FLOAT_EQ(truck2.GetFloat("speed"), 3.0f);
    EXPECT_FLOAT_EQ(truck1.GetFloat("speed"), 7.0f);
    EXPECT_FLOAT_EQ(truck2.GetFloat("money"), 3000.0f);  // an int reads as a float
    EXPECT_EQ(truck2.GetString("icon"), "T2");
    EXPECT_EQ(truck1.GetString("icon", "none"), "none");
    EXPECT_EQ(truck2.GetInt("icon", 5), 5);             // another kind: the fallback
    EXPECT_EQ(truck2.GetString("unlockType"), "Coin");  // a reference is its key
    EXPECT_EQ(truck2.GetStringList("paint_list"), (std::vector<std::string>{"car1_Paint1", "car1_Paint2"}));
    EXPECT_TRUE(truck1.GetStringList("paint_list").empty());

    const engine::DataItem& paint = *store.FindItem("car1_Paint1");
    engine::Color colour = paint.GetColor("paintcolor");
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.25f);
    EXPECT_FLOAT_EQ(colour.b, 1.0f);
    // The paint's colour has no "a", so alpha comes out as 1.
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
    // Car declares no paintcolor, and the read still works: it gives black with alpha 1.
    engine::Color missing = truck1.GetColor("paintcolor");
    EXPECT_EQ(missing.r + missing.g + missing.b, 0.0f);
    EXPECT_EQ(missing.a, 1.0f);
    EXPECT_EQ(paint.GetStringList("tags"), (std::vector<std::string>{"a", "b"}));
}

TEST(DataStoreTest, DataStore_ItemAndFieldProblemsAreLoggedAndSkipped) {
    // Truck1 has three bad fields, and Truck2, Truck3, Truck4, the repeated Truck5 and the empty
    // key have one problem each, which makes the eight log lines counted at the end.
    constexpr const char* kText = R"({
      "_gdeSchemas": {"Car": {"money": "int", "paint_list": "Item[]"}, "Item": {}},
      "Truck1": {"_gdeSchema": "Car", "money": "lots", "paint_list": ["a", 3], "colour": "red"},
      "Truck2": {"_gdeSchema": "Plane", "money": 1},
      "Truck3": {"money": 1},
      "Truck4": [1, 2],
      "Truck5": {"_gdeSchema": "Car", "money": 5},
      "Truck5": {"_gdeSchema": "Car", "money": 6},
      "": {"_gdeSchema": "Item"}
    })";
    engine::LogCapture log;
    DataStore store;
    ASSERT_TRUE(store.LoadFromText(kText, "test"));
    // Truck1 stays an item although its money and paint_list are dropped, and the repeated Truck5
    // is listed once.
    EXPECT_EQ(*store.KeysOfSchema("Car"), (std::vector<std::string>{"Truck1", "Truck5"}));
    EXPECT_EQ(store.Items().size(), 2u);
    EXPECT_FALSE(store.FindItem("Truck1")->HasField("money"));
    // One wrong element drops the whole field; it is not cut down to ["a"].
    EXPECT_FALSE(store.FindItem("Truck1")->HasField("paint_list"));
    // Of two items with the same key the later one wins.
    EXPECT_EQ(store.FindItem("Truck5")->GetInt("money"), 6);

    for (const char* text : {"Truck1.money should be int", "Truck1.paint_list should be Item[]",
                             "Truck1.colour is not a field of Car", "unknown schema \"Plane\"",
                             "\"Truck3\" has no \"_gdeSchema\"", "\"Truck4\" has no \"_gdeSchema\"",
                             "\"Truck5\" appears 2 times", "item key \"\" is not allowed"})
        EXPECT_EQ(log.Count(text), 1) << text;
    // The total rules out further messages beyond the eight above. The name passed to LoadFromText
    // appears in the brackets.
    EXPECT_EQ(log.Count("Game data (test): "), 8);
}

TEST(DataStoreTest, DataStore_MalformedTextFailsWithoutCrashAndLeavesStoreEmpty) {
    // name labels the case in failure output; logged is a part of the error message it must
    // produce.
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    };
    // A schema may not be called "int", since a field type of that text already means the built-in
    // kind. The last case is an ordinary literal, not a raw one, so that \xff becomes a real byte,
    // one that is never valid in UTF-8.
    const Case kCases[] = {
        {"empty", "", "malformed JSON"},
        {"cut short", R"({"_gdeSchemas": {"Car": {)", "malformed JSON"},
        {"trailing text", R"({"_gdeSchemas": {}} x)", "malformed JSON"},
        {"not an object", "[1, 2]", "top level must be an object"},
        {"no schemas", R"({"Truck1": {"_gdeSchema": "Car"}})", "no \"_gdeSchemas\" section"},
        {"schemas not an object", R"({"_gdeSchemas": []})", "must be an object of schemas"},
        {"fields not an object", R"({"_gdeSchemas": {"Car": "int"}})", "must be an object of field types"},
        {"bad field type", R"({"_gdeSchemas": {"Car": {"money": "integer!"}}})", "has no valid type"},
        {"field type not text", R"({"_gdeSchemas": {"Car": {"money": 1}}})", "has no valid type"},
        {"unknown reference", R"({"_gdeSchemas": {"Car": {"paint": "Paint"}}})", "unknown schema \"Paint\""},
        {"schema named like a kind", R"({"_gdeSchemas": {"int": {}}})", "is not allowed"},
        {"invalid text", "{\"_gdeSchemas\": {\"\xff\": {}}}", "malformed JSON"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DataStore store;
        // The good load comes first so that the failed one has something to clear. Without it the
        // checks for emptiness would pass on a store that was never filled.
        ASSERT_TRUE(store.LoadFromText(kData));
        // Capturing starts after the good load, so the single entry expected below belongs to the
        // failing one.
        engine::LogCapture log;
        EXPECT_FALSE(store.LoadFromText(c.text));
        EXPECT_FALSE(store.IsLoaded());
        EXPECT_TRUE(store.Items().empty());
        EXPECT_EQ(store.FindItem("Truck1"), nullptr);
        EXPECT_EQ(store.KeysOfSchema("Car"), nullptr);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Entries()[0].message;
    }
}

TEST(DataStoreTest, DataStore_MissingFileFails) {
    engine::LogCapture log;
    DataStore store;
    EXPECT_FALSE(store.LoadFromFile("/nonexistent/gde_data.json"));
    EXPECT_FALSE(store.IsLoaded());
    EXPECT_TRUE(log.Contains("Game data file not found: /nonexistent/gde_data.json"));
}

TEST(DataStoreTest, DataStore_FieldTypeTexts) {
    // For rows with valid set to false, type and schema are fillers that are not compared.
    struct Case {
        const char* text;
        bool valid;
        DataFieldType type;
        const char* schema;
    };
    // A schema name starts with a letter, may go on with digits and underscores, and takes at most
    // one []. "Item" passes here with no schema of that name in sight: the parser sees only the
    // text, and unknown schemas are found when a store loads.
    const Case kCases[] = {
        {"bool", true, DataFieldType::Bool, ""},
        {"int", true, DataFieldType::Int, ""},
        {"float", true, DataFieldType::Float, ""},
        {"string", true, DataFieldType::String, ""},
        {"color", true, DataFieldType::Color, ""},
        {"string[]", true, DataFieldType::StringList, ""},
        {"Item", true, DataFieldType::Reference, "Item"},
        {"Item[]", true, DataFieldType::ReferenceList, "Item"},
        {"Level_Data2", true, DataFieldType::Reference, "Level_Data2"},
        {"", false, DataFieldType::Bool, ""},
        {"[]", false, DataFieldType::Bool, ""},
        {"Item[][]", false, DataFieldType::Bool, ""},
        {"2Item", false, DataFieldType::Bool, ""},
        {"Item Record", false, DataFieldType::Bool, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        auto def = engine::ParseDataFieldType("field", c.text);
        // Has to be an ASSERT: a valid row dereferences def below, and an empty optional must not
        // be dereferenced.
        ASSERT_EQ(def.has_value(), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(def->name, "field");
        EXPECT_EQ(def->type, c.type);
        EXPECT_EQ(def->referencedSchema, c.schema);
    }
}

}  // namespace
