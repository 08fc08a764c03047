// The developer console: objects picked by path (inactive ones too), operations run by name with
// an argument read from text, what they logged kept with the result, and mistakes reported.
#include <gtest/gtest.h>

#include "engine/app/developer_console.h"
#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// Records what the console did to it: the counter shows that Poke ran, and the stored Variant
// shows what kind of value the argument text became.
class ConsoleProbe : public Behaviour {
    ENGINE_COMPONENT(ConsoleProbe, Behaviour)
public:
    int calls = 0;
    Variant last;
    void Poke() {
        ++calls;
        // Logged from inside the operation so that a test can find this line among the ones kept
        // with the result.
        Log::Info("poked " + gameObject->Name());
    }
    void Take(const Variant& value) { last = value; }
};
ENGINE_REGISTER(ConsoleProbe)
void ConsoleProbe::Reflect(TypeBuilder<ConsoleProbe>& t) {
    // Take is registered through a lambda that gets the Variant unconverted, which lets the test
    // see how the console read the text.
    t.Method("Poke", &ConsoleProbe::Poke).Method("Take", [](ConsoleProbe& p, const Variant& v) { p.Take(v); });
}

// Has a Poke of the same name as ConsoleProbe, so the two counters tell which component an
// operation reached.
class OtherProbe : public Behaviour {
    ENGINE_COMPONENT(OtherProbe, Behaviour)
public:
    int calls = 0;
    void Poke() { ++calls; }
};
ENGINE_REGISTER(OtherProbe)
void OtherProbe::Reflect(TypeBuilder<OtherProbe>& t) { t.Method("Poke", &OtherProbe::Poke); }

// Fields of the kinds the inspector shows; `reading` is computed, so marked read-only.
class FieldProbe : public Behaviour {
    ENGINE_COMPONENT(FieldProbe, Behaviour)
public:
    int count = 3;
    std::string label = "crate";
    Vector3 spot{1, 2.5f, 0};
    std::vector<float> reading{0.5f, 1};
    Ref<GameObject> link;
};
ENGINE_REGISTER(FieldProbe)
void FieldProbe::Reflect(TypeBuilder<FieldProbe>& t) {
    // The registered names are what the console takes and prints. Only reading carries the
    // read-only attribute, so edits of the others can fail only for reasons of value or kind.
    t.Field("count", &FieldProbe::count)
        .Field("label", &FieldProbe::label)
        .Field("spot", &FieldProbe::spot)
        .Field("reading", &FieldProbe::reading, ReadOnlyAttribute{})
        .Field("link", &FieldProbe::link);
}

// Turns a Variant into its kind plus its value, so that a whole 7 and a fractional 7 compare as
// different strings. std::to_string prints six decimals, hence "float -2.500000" in the
// expectations.
std::string Kind(const Variant& v) {
    if (v.IsInt()) return "int " + std::to_string(v.AsInt());
    if (v.IsFloat()) return "float " + std::to_string(v.AsFloat());
    if (v.IsBool()) return v.AsBool() ? "bool true" : "bool false";
    if (v.IsString()) return "text " + v.AsString();
    return v.IsNone() ? "none" : "other";
}

// Sets up one inactive object, Tools/Box, that carries two components with a common operation
// name. Tests reach it by path only and read the outcome from the probes.
class DeveloperConsoleTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto* tools = Create("Tools");
        auto* box = Create("Box");
        box->transform->SetParent(tools->transform);
        box->SetActive(false);
        // The order of these two lines matters: OtherProbe comes first, so an operation given
        // without a type resolves to it.
        other = box->AddComponent<OtherProbe>();
        probe = box->AddComponent<ConsoleProbe>();
    }
    // Looked up in the current world on each call, so the helper holds no pointer that a change of
    // world would leave behind.
    DeveloperConsole& Console() { return World::Current().Extension<DeveloperConsole>(); }
    ConsoleProbe* probe = nullptr;
    OtherProbe* other = nullptr;
};

TEST_F(DeveloperConsoleTest, RunsOperationsByNameOnObjectsFoundByPath) {
    const auto& done = Console().Run("Tools/Box", "ConsoleProbe.Poke", "");
    EXPECT_TRUE(done.ok);
    // The outcome comes first, followed by what the operation logged while it ran.
    EXPECT_EQ(done.lines, (std::vector<std::string>{"ConsoleProbe.Poke done", "poked Box"}));
    EXPECT_EQ(probe->calls, 1) << "inactive objects are reachable";
    EXPECT_EQ(other->calls, 0);

    // A leading slash names the same object as the path without one.
    Console().Run("/Tools/Box", "Poke", "");
    EXPECT_EQ(other->calls, 1) << "without a type the first component that has it";
    // The log repeats the path and operation as given, then names the component that was actually
    // chosen.
    EXPECT_TRUE(Logged().Contains("Developer console /Tools/Box: Poke(): OtherProbe.Poke done"));

    struct Case {
        const char* text;
        const char* expected;
    };
    // Text that is a number only in part, such as 3x, stays text whole. Empty text becomes no
    // value at all, not an empty string.
    for (const Case& c : {Case{"7", "int 7"}, Case{"-2.5", "float -2.500000"}, Case{"true", "bool true"},
                          Case{"Left Door", "text Left Door"}, Case{"", "none"}, Case{"3x", "text 3x"}}) {
        Console().Run("Tools/Box", "ConsoleProbe.Take", c.text);
        EXPECT_EQ(Kind(probe->last), c.expected) << c.text;
    }
}

TEST_F(DeveloperConsoleTest, ReportsMissingObjectsAndOperationsAndKeepsARecentHistory) {
    EXPECT_FALSE(Console().Run("Tools/Lid", "Poke", "").ok);
    // Failed runs are put into the history as well, which is where the message is read from.
    EXPECT_EQ(Console().History().back().lines.front(), "No object at Tools/Lid");
    EXPECT_FALSE(Console().Run("Tools/Box", "OtherProbe.Take", "1").ok);
    EXPECT_EQ(Console().History().back().lines.front(), "No operation OtherProbe.Take on Tools/Box");
    EXPECT_FALSE(Console().Run("", "Poke", "").ok);

    // Three failures stand in the history by now. With the limit plus 5 successful runs after
    // them, at least 8 entries have to be dropped, and the failures are the oldest, so the front
    // entry must be a successful one.
    for (size_t i = 0; i < DeveloperConsole::kHistoryLimit + 5; ++i) Console().Run("Tools/Box", "ConsoleProbe.Poke", "");
    EXPECT_EQ(Console().History().size(), DeveloperConsole::kHistoryLimit);
    EXPECT_TRUE(Console().History().front().ok) << "the oldest entries went first";

    const auto lines = DeveloperConsole::Describe("Tools/Box");
    // The two lines read below are at indexes 1 and 2, so a shorter answer must stop the test
    // here.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "OtherProbe: Poke");
    EXPECT_EQ(lines[2], "ConsoleProbe: Poke, Take");
    EXPECT_TRUE(DeveloperConsole::Describe("Nowhere").empty());
}

TEST_F(DeveloperConsoleTest, InspectorShowsFieldsAndEditsOnlyThoseNotMarkedReadOnly) {
    auto* fields = probe->gameObject->AddComponent<FieldProbe>();
    // The link points at the parent, so the inspector has an object to show and prints it by name,
    // as "Tools".
    fields->link = probe->gameObject->transform->Parent()->gameObject;
    std::vector<std::string> shown;
    // Box carries other components too; the filter keeps the comparison to the fields of
    // FieldProbe, in their registered order.
    for (const auto& line : DeveloperConsole::Fields("Tools/Box"))
        if (line.component == "FieldProbe") shown.push_back(line.field + "=" + line.value + (line.readOnly ? " (read-only)" : ""));
    EXPECT_EQ(shown, (std::vector<std::string>{"count=3", "label=\"crate\"", "spot=[1.0,2.5,0.0]",
                                               "reading=[0.5,1.0] (read-only)", "link=\"Tools\""}));

    // The value is parsed as JSON, so a number is written bare and a vector as a list of three.
    const auto& set = Console().SetField("Tools/Box", "FieldProbe.count", "12");
    EXPECT_TRUE(set.ok);
    EXPECT_EQ(set.lines.front(), "FieldProbe.count = 12");
    EXPECT_EQ(fields->count, 12);
    EXPECT_TRUE(Console().SetField("Tools/Box", "spot", "[0, 4, 1]").ok) << "without a type the first component that has it";
    EXPECT_EQ(fields->spot, (Vector3{0, 4, 1}));

    struct Refused {
        const char* field;
        const char* value;
        const char* says;
    };
    // One case for each way to be refused. Bare twelve is no JSON at all, while quoted "twelve" is
    // valid JSON but does not fit an int, so the two give different messages.
    for (const Refused& c : {Refused{"FieldProbe.reading", "[9, 9]", "FieldProbe.reading is read-only: the component computes it"},
                             Refused{"FieldProbe.count", "twelve", "FieldProbe.count: the value is not JSON"},
                             Refused{"FieldProbe.count", "\"twelve\"", "FieldProbe.count not set"},
                             Refused{"FieldProbe.link", "{\"ref\": \"x\"}", "FieldProbe.link: references are set in the scene file"},
                             Refused{"FieldProbe.weight", "1", "No field FieldProbe.weight on Tools/Box"}}) {
        const auto& entry = Console().SetField("Tools/Box", c.field, c.value);
        EXPECT_FALSE(entry.ok) << c.field << " " << c.value;
        EXPECT_EQ(entry.lines.front(), c.says);
    }
    EXPECT_EQ(fields->reading, (std::vector<float>{0.5f, 1}));
    // Still 12 from the accepted edit above, not the default 3: a refused value leaves the field
    // as it was.
    EXPECT_EQ(fields->count, 12);
    EXPECT_EQ(fields->link.Get(), probe->gameObject->transform->Parent()->gameObject);
    EXPECT_TRUE(DeveloperConsole::Fields("Nowhere").empty());
}

TEST_F(DeveloperConsoleTest, InputScriptsRunConsoleCommands) {
    // Has to be on before the step that runs the script, as console lines in a script are skipped
    // otherwise.
    Settings::Set("developer.console", true);
    // Parts are split at the bars, and the argument may be left out. The third line lacks an
    // operation and the fourth a path, so two actions remain and two complaints are logged.
    auto actions = InputScript::Parse("0 console Tools/Box | ConsoleProbe.Take | 12\n"
                                      "0 console Tools/Box | ConsoleProbe.Poke\n"
                                      "0 console Tools/Box\n"
                                      "0 console | Poke\n",
                                      "script");
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(Logged().Count("console needs an object path | an operation"), 2);
    InputScript script;
    script.Play(actions);
    Step();
    EXPECT_TRUE(Console().open);
    // The argument goes through the same reading as a typed one, so 12 arrives as an int.
    EXPECT_EQ(Kind(probe->last), "int 12");
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(Console().operation, "ConsoleProbe.Poke") << "left in the console as if typed";
}

TEST_F(DeveloperConsoleTest, InputScriptConsoleLinesAreRefusedUnlessTurnedOn) {
    auto actions = InputScript::Parse("0 console Tools/Box | ConsoleProbe.Poke\n", "script");
    // Parsing accepts the line even with the console off. The refusal comes when the action is
    // due, and the message names the script line.
    ASSERT_EQ(actions.size(), 1u);
    InputScript script;
    script.Play(actions);
    Step();
    EXPECT_FALSE(DeveloperConsole::Enabled());
    EXPECT_EQ(probe->calls, 0);
    EXPECT_FALSE(Console().open);
    EXPECT_EQ(Logged().Count("Input script line 1: the developer console is off (setting developer.console); skipped"), 1);
}

}  // namespace
