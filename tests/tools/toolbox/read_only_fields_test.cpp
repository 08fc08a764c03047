// Values that components compute themselves are marked read-only: the developer console's
// inspector shows them beside the editable fields and refuses to set them.
#include <gtest/gtest.h>

#include "engine/app/developer_console.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"
#include "tests/support/scene_fixture.h"

namespace {

using ReadOnlyFieldsTest = testing_support::SceneFixture;

// Builds components by type name through the registry and checks the console from two sides: the
// listing must show the computed field as read-only with a value, and setting it must fail. A type
// named in several cases is built anew for each, and at least one of its other fields must remain
// editable, so marking a whole component read-only does not pass.
TEST_F(ReadOnlyFieldsTest, ComputedValuesAreShownButNotEditable) {
    struct Case {
        const char* type;
        const char* field;
    };
    const Case cases[] = {
        {"_LevelSelect", "levelList"},
        {"CraneLimitTriggerCombos", "forwardAngle"},
        {"PartyBus", "nowConnetBody"},
        {"PromotVideoAspectAdjust", "videoSourceSize"},
        {"PromotVideoAspectAdjust", "sizeScale"},
        {"PromotVideoAspectAdjust", "targetSize"},
        {"EmptyTouchAutoActionDeal", "scrollAxis"},
        {"EmptyTouchAutoActionDeal", "contentPositionRange"},
    };
    auto& console = engine::World::Current().Extension<engine::DeveloperConsole>();
    for (const Case& c : cases) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        // Inactive, so that the component only holds its values and runs nothing.
        const std::string path = std::string("Probe_") + c.type + "_" + c.field;
        // The field is part of the object's name, so the three PromotVideoAspectAdjust cases get
        // separate paths and the console cannot mix them up.
        engine::GameObject* object = Create(path);
        object->SetActive(false);
        object->AddComponent(type->factory());
        bool shown = false;
        bool someEditable = false;
        for (const auto& line : engine::DeveloperConsole::Fields(path)) {
            if (line.component != c.type) continue;
            // A field that is missing from the listing leaves `shown` false, just like one that is
            // editable or has an empty value.
            if (line.field == c.field) shown = line.readOnly && !line.value.empty();
            else someEditable = someEditable || !line.readOnly;
        }
        EXPECT_TRUE(shown) << c.type << "." << c.field << " is not shown read-only";
        EXPECT_TRUE(someEditable) << c.type << ": only the computed fields are marked";
        const std::string name = std::string(c.type) + "." + c.field;
        const auto& entry = console.SetField(path, name, "0");
        EXPECT_FALSE(entry.ok) << name;
        // The exact message matters: it shows that the refusal is due to the read-only mark and
        // not to "0" being an unsuitable value.
        EXPECT_EQ(entry.lines.front(), name + " is read-only: the component computes it");
    }
}

}  // namespace
