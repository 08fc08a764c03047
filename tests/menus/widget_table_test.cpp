// The game's widget table: every row names a template that the stack can show. The table holds
// screens of every game library, so the check runs where all of them are linked.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/ui_tween.h"
#include "framework/ui/widget.h"
#include "framework/ui/widget_database.h"
#include "tests/support/scene_fixture.h"

using namespace Orbix::Widget;

namespace {

using WidgetTableTest = testing_support::SceneFixture;

TEST_F(WidgetTableTest, EveryRow_NamesATemplateWithAWidgetACanvasGroupAndATween) {
    auto* table = engine::Resources::Load<WidgetDatabase>(WidgetDatabase::kResourceName);
    ASSERT_NE(table, nullptr);
    std::set<WidgetName> ids;
    for (const WidgetData& row : table->database) {
        SCOPED_TRACE(row.perfabPath);
        EXPECT_TRUE(ids.insert(row.Id).second) << "one row per id";
        auto* prefab = engine::Resources::Load<engine::GameObject>(row.perfabPath);
        ASSERT_NE(prefab, nullptr);
        EXPECT_NE(prefab->GetComponent<Widget>(), nullptr);
        EXPECT_NE(prefab->GetComponent<engine::CanvasGroup>(), nullptr);
        EXPECT_NE(prefab->GetComponent<UITween>(), nullptr);
    }
    ExpectNothingLoggedAbove(engine::LogLevel::Warning);
}

}  // namespace
