// The contact panel: opened from its resource, copied to the clipboard, closed by its buttons.
#include "framework/ui/fill_info.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/text.h"
#include "tests/framework/ui/widget_test_support.h"

namespace {

using FillInfoTest = testing_support::SceneFixture;

TEST_F(FillInfoTest, OpenCopyAndClose_ThroughThePanelsButtons) {
    Create("Opener")->AddComponent<FillInfo>()->OpenInfo();
    FillInfo* panel = nullptr;
    for (FillInfo* found : engine::FindObjectsOfType<FillInfo>())
        if (found->contactText) panel = found;
    ASSERT_NE(panel, nullptr) << "the panel comes from the resource InfoContact";
    engine::Ref<engine::GameObject> handle = panel->gameObject;
    Step();

    engine::Clipboard::SetText("");
    testing_support::ClickObject(panel->transform->Find("Body/CopyButton")->gameObject);
    EXPECT_EQ(engine::Clipboard::GetText(), panel->contactText->GetText());
    EXPECT_FALSE(engine::Clipboard::GetText().empty());

    testing_support::ClickObject(panel->transform->Find("Body/CloseButton")->gameObject);
    Step();
    EXPECT_FALSE(handle);
}

}  // namespace
