// Settings as (Name, type, value) texts: capture, restore, the errors a bad triple logs, list texts.
#include "levels/easy_template_ex_data.h"

#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "levels/mission_node.h"
#include "tests/support/scene_fixture.h"

namespace {

// Sends the fields of a probe component into texts and back. GetExData turns the registered fields
// into (name, type, value) triples in dataList, and SetExData looks up each named field by
// reflection and parses the text into it. A field that should make the round trip is therefore
// listed twice under one name, in Reflect through ExDataField and in GetExData. The tests compare
// field values, triple texts and the log lines that refused values leave.
class ExDataProbe : public EasyTemplateExData {
    ENGINE_COMPONENT(ExDataProbe, EasyTemplateExData)
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    std::vector<int> indices;
    std::vector<float> weights;
    std::vector<bool> switches;
    int untyped = 0;  // reflected, but not registered as restorable

    // The base call comes before the registrations, so a repeated capture gives seven triples and
    // not fourteen. The order of the calls is the order in dataList, which the tests address by
    // index.
    void GetExData() override {
        EasyTemplateExData::GetExData();
        RegisterValue(flag, "flag");
        RegisterValue(count, "count");
        RegisterValue(speed, "speed");
        RegisterValue(label, "label");
        RegisterListValue(indices, "indices");
        RegisterListValue(weights, "weights");
        RegisterListValue(switches, "switches");
    }
};

ENGINE_REGISTER(ExDataProbe)
void ExDataProbe::Reflect(engine::TypeBuilder<ExDataProbe>& t) {
    ExDataField(t, "flag", &ExDataProbe::flag);
    ExDataField(t, "count", &ExDataProbe::count);
    ExDataField(t, "speed", &ExDataProbe::speed);
    ExDataField(t, "label", &ExDataProbe::label);
    ExDataField(t, "indices", &ExDataProbe::indices);
    ExDataField(t, "weights", &ExDataProbe::weights);
    ExDataField(t, "switches", &ExDataProbe::switches);
    // A plain Field is found by name but cannot be restored, so a triple for it ends in a value
    // error and not in the message about a missing field.
    t.Field("untyped", &ExDataProbe::untyped);
}

class EasyTemplateExDataTest : public testing_support::SceneFixture {
protected:
    ExDataProbe* MakeProbe(const std::string& name = "Probe") { return Create(name)->AddComponent<ExDataProbe>(); }
};

TEST_F(EasyTemplateExDataTest, CaptureThenRestore_GivesBackEveryValue) {
    auto* source = MakeProbe("Source");
    source->flag = true;
    source->count = -42;
    // This value and the weights below are compared without tolerance, so their texts must keep
    // enough digits to give back the very same float.
    source->speed = 0.1f;
    // The comma checks that a single string is taken whole and not split as a list text would be.
    source->label = "Park, then go";
    source->indices = {3, -1, 7};
    source->weights = {1.5f, 20.f, 1e-7f, 123456.789f};
    source->switches = {true, false, true};
    source->GetExData();

    auto* target = MakeProbe("Target");
    target->SetExData(source->dataList);
    EXPECT_TRUE(target->flag);
    EXPECT_EQ(target->count, -42);
    EXPECT_EQ(target->speed, 0.1f);
    EXPECT_EQ(target->label, "Park, then go");
    EXPECT_EQ(target->indices, source->indices);
    EXPECT_EQ(target->weights, source->weights);
    EXPECT_EQ(target->switches, source->switches);
    EXPECT_FALSE(Logged().Contains("Set Value Error"));
}

TEST_F(EasyTemplateExDataTest, Capture_WritesTagsAndTextsInRegistrationOrder) {
    auto* probe = MakeProbe();
    probe->flag = false;
    probe->speed = 1.5f;
    probe->count = 20;
    // A whole float is written without a decimal point, so this list becomes "20,2.5". The indices
    // stay empty and still get a triple, with an empty value.
    probe->weights = {20.f, 2.5f};
    probe->switches = {true, false};
    probe->GetExData();
    ASSERT_EQ(probe->dataList.size(), 7u);
    EXPECT_EQ(probe->dataList[0].ToString(), "(flag,System.Boolean, False)");
    EXPECT_EQ(probe->dataList[1].ToString(), "(count,System.Int32, 20)");
    EXPECT_EQ(probe->dataList[2].ToString(), "(speed,System.Single, 1.5)");
    EXPECT_EQ(probe->dataList[4].ToString(), "(indices,List.System.Int32, )");
    EXPECT_EQ(probe->dataList[5].ToString(), "(weights,List.System.Single, 20,2.5)");
    EXPECT_EQ(probe->dataList[6].ToString(), "(switches,List.System.Boolean, True,False)");
    probe->GetExData();
    EXPECT_EQ(probe->dataList.size(), 7u) << "a capture starts from an empty list";
}

TEST_F(EasyTemplateExDataTest, Restore_ParsesOrRefusesEachTriple) {
    struct Case {
        const char* name;
        const char* type;
        const char* value;
        bool fails;
        std::function<void(ExDataProbe&)> check;
    };
    // A refused value leaves the field as it was preset: "1,,2" has an empty entry, so the whole
    // list is dropped and {9} stays. 99999999999 is above the int limit of 2147483647. A type that
    // differs from the field's is refused even if the text would fit, as with 3 for the float. The
    // enum type changes nothing and logs no error.
    const Case cases[] = {
        {"indices", "List.System.Int32", "1, 2 ,3", false, [](auto& p) { EXPECT_EQ(p.indices, (std::vector<int>{1, 2, 3})); }},
        {"indices", "List.System.Int32", "", false, [](auto& p) { EXPECT_TRUE(p.indices.empty()); }},
        {"indices", "List.System.Int32", "1,,2", true, [](auto& p) { EXPECT_EQ(p.indices, (std::vector<int>{9})); }},
        {"weights", "List.System.Single", "0.5,x", true, [](auto& p) { EXPECT_EQ(p.weights, (std::vector<float>{9.f})); }},
        {"switches", "List.System.Boolean", "True, false,TRUE", false,
         [](auto& p) { EXPECT_EQ(p.switches, (std::vector<bool>{true, false, true})); }},
        {"switches", "List.System.Boolean", "True,maybe", true,
         [](auto& p) { EXPECT_EQ(p.switches, (std::vector<bool>{false})); }},
        {"flag", "System.Boolean", "true", false, [](auto& p) { EXPECT_TRUE(p.flag); }},
        {"flag", "System.Boolean", "TRUE", false, [](auto& p) { EXPECT_TRUE(p.flag); }},
        {"flag", "System.Boolean", "yes", true, [](auto& p) { EXPECT_FALSE(p.flag); }},
        {"count", "System.Int32", "-17", false, [](auto& p) { EXPECT_EQ(p.count, -17); }},
        {"count", "System.Int32", "12x", true, [](auto& p) { EXPECT_EQ(p.count, 9); }},
        {"count", "System.Int32", "99999999999", true, [](auto& p) { EXPECT_EQ(p.count, 9); }},
        {"speed", "System.Int32", "3", true, [](auto& p) { EXPECT_EQ(p.speed, 9.f); }},
        {"speed", "System.Single", "2.25", false, [](auto& p) { EXPECT_EQ(p.speed, 2.25f); }},
        {"label", "System.Boolean", "True", true, [](auto& p) { EXPECT_EQ(p.label, "old"); }},
        {"untyped", "System.Int32", "5", true, [](auto& p) { EXPECT_EQ(p.untyped, 9); }},
        {"count", "SomeEnum+Kind", "Big", false, [](auto& p) { EXPECT_EQ(p.count, 9); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.type + " '" + c.value + "'");
        // Emptied for each row, so that an error line found below was written by this row.
        Logged().Clear();
        auto* probe = MakeProbe();
        probe->count = 9;
        probe->speed = 9;
        probe->label = "old";
        probe->indices = {9};
        probe->weights = {9};
        probe->switches = {false};
        probe->untyped = 9;
        probe->SetExData({{c.name, c.type, c.value}});
        c.check(*probe);
        // The double blanks are part of the line: "12x" for count gives "Probe -> Field Name count
        // Set Value Error  -> type System.Int32 ->value  12x".
        std::string error = std::string("Probe -> Field Name ") + c.name + " Set Value Error  -> type " + c.type +
                            " ->value  " + c.value;
        EXPECT_EQ(Logged().Contains(error), c.fails);
    }
}

TEST_F(EasyTemplateExDataTest, Restore_SkipsMissingFieldsAndFailedValuesAndGoesOn) {
    auto* probe = MakeProbe();
    // The count field comes twice on purpose: "x" is refused, and the "4" after it must still
    // arrive.
    probe->SetExData({{"nothere", "System.Int32", "1"}, {"count", "System.Int32", "x"}, {"count", "System.Int32", "4"}});
    EXPECT_TRUE(Logged().Contains("Probe didn't have a field :(nothere)"));
    EXPECT_TRUE(Logged().Contains("Probe -> Field Name count Set Value Error"));
    EXPECT_EQ(probe->count, 4);
    // The loop would also pass with no matching entry; the first Contains check above is what
    // makes sure there is one.
    for (auto& entry : Logged().Entries())
        if (entry.message.find("didn't have a field") != std::string::npos) {
            EXPECT_EQ(entry.level, engine::LogLevel::Info);
            EXPECT_EQ(entry.context, "Probe");
        }
}

TEST_F(EasyTemplateExDataTest, ListTexts_JoinWithoutBlanksAndSplitWithTrimming) {
    EXPECT_EQ(EasyTemplateExData::ListToString(std::vector<bool>{true, false}), "True,False");
    EXPECT_EQ(EasyTemplateExData::ListToString(std::vector<int>{}), "");
    EXPECT_EQ(EasyTemplateExData::ListToString(std::vector<float>{0.5f, -3.f}), "0.5,-3");
    EasyTemplateExData::ParseMethod<bool> parseBool = [](const std::string& t) { return ExDataType<bool>::Parse(t); };
    EXPECT_EQ(EasyTemplateExData::StringToList<bool>(" True , false", parseBool), (std::vector<bool>{true, false}));
    // An empty text is a valid list without entries. A refused text gives an empty optional, which
    // does not equal an empty vector, so the two cases stay apart.
    EXPECT_EQ(EasyTemplateExData::StringToList<bool>("", parseBool), std::vector<bool>{});
    // The comma at the end leaves an empty last entry, and that refuses the whole text.
    EXPECT_FALSE(EasyTemplateExData::StringToList<bool>("true,", parseBool).has_value());
}

TEST_F(EasyTemplateExDataTest, GetEnumValue_ReadsMemberNamesAndFallsBackWithAnError) {
    auto* probe = MakeProbe();
    EXPECT_EQ(probe->GetEnumValue<MissionNode::JumpType>("JUMP"), MissionNode::JumpType::JUMP);
    EXPECT_FALSE(Logged().Contains("Parse Error:"));
    EXPECT_EQ(probe->GetEnumValue<MissionNode::JumpType>("Sideways"), MissionNode::JumpType::NEXT);
    EXPECT_TRUE(Logged().Contains("Parse Error:"));
}

}  // namespace
