// Utility operations: hierarchy tests, searches by type name, layer masks, paths, number texts,
// list clean-up and sorting by name.
#include "framework/ui/extensity_method_library.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "framework/core/time_freezer.h"
#include "tests/support/scene_fixture.h"

namespace {

using ExtensityMethodLibrary::ExtensionMethod;
using ExtensityMethodLibrary::ExtensityMethod;

class ExtensityMethodTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        a = Create("A");
        b = Create("B");
        c = Create("C");
        d = Create("D");
        b->transform->SetParent(a->transform);
        c->transform->SetParent(b->transform);
        d->transform->SetParent(a->transform);
    }
    engine::GameObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(ExtensityMethodTest, HasChildNode_CoversItselfAndDescendantsOnly) {
    EXPECT_TRUE(ExtensionMethod::HasChildNode(a->transform, a->transform));
    EXPECT_TRUE(ExtensionMethod::HasChildNode(a->transform, c->transform));
    EXPECT_FALSE(ExtensionMethod::HasChildNode(b->transform, d->transform));
    EXPECT_FALSE(ExtensionMethod::HasChildNode(a->transform, nullptr));
}

TEST_F(ExtensityMethodTest, GetPath_WithAndWithoutTheRoot) {
    EXPECT_EQ(ExtensityMethod::GetPath(c->transform, true), "A/B/C");
    EXPECT_EQ(ExtensityMethod::GetPath(c->transform, false), "B/C");
    EXPECT_EQ(ExtensityMethod::GetPath(a->transform, true), "A");
    EXPECT_EQ(ExtensityMethod::GetPath(a->transform, false), "A");
}

TEST_F(ExtensityMethodTest, ComponentsByTypeName_DepthFirstAndRespectingInactive) {
    auto* onB = b->AddComponent<TimeFreezer>();
    auto* onC = c->AddComponent<TimeFreezer>();
    auto* onD = d->AddComponent<TimeFreezer>();
    EXPECT_EQ(ExtensityMethod::GetComponentsInChildren(a, "TimeFreezer", false),
              (std::vector<engine::Component*>{onB, onC, onD}));
    b->SetActive(false);
    EXPECT_EQ(ExtensityMethod::GetComponentsInChildren(a, "TimeFreezer", false), (std::vector<engine::Component*>{onD}));
    EXPECT_EQ(ExtensityMethod::GetComponentsInChildren(a, "TimeFreezer", true).size(), 3u);
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(a, "TimeFreezer", false), onD);
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(a, "TimeFreezer", true), onB);
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(b, "TimeFreezer", false), nullptr);

    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(a, "", true).empty());
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(a, "", true), nullptr);
    EXPECT_EQ(Logged().Count("is NUll"), 2);
}

TEST_F(ExtensityMethodTest, IsInLayerMask_TestsTheObjectsBitAsSigned) {
    struct Case {
        int layer;
        int mask;
        bool in;
    };
    const Case cases[] = {{0, 1, true}, {3, 1 << 3, true}, {3, ~(1 << 3), false}, {30, 1 << 30, true}, {31, -1, false}};
    for (const auto& t : cases) {
        a->SetLayer(t.layer);
        EXPECT_EQ(ExtensityMethod::IsInLayerMask(a, t.mask), t.in) << t.layer;
    }
}

TEST_F(ExtensityMethodTest, ToSeparatedNumber_GroupsTheIntegerPartFromTheRight) {
    struct Case {
        const char* text;
        const char* grouped;
    };
    const Case cases[] = {{"12345", "12,345"},     {"123456", "123,456"},     {"1234.5", "1,234.5"}, {"999", "999"},
                          {"-123456", "-,123,456"}, {"1234567", "1,234,567"}, {"", ""},              {"1.2.3456", "1.2.3456"}};
    for (const auto& t : cases) EXPECT_EQ(ExtensityMethod::ToSeparatedNumber(t.text, 3, ","), t.grouped) << t.text;
    EXPECT_EQ(ExtensityMethod::ToSeparatedNumber("1234", 2, " "), "12 34");
}

TEST_F(ExtensityMethodTest, DestroyObject_AtTheEndOfTheFrameAndNoneIsReported) {
    ExtensityMethod::DestroyObject(d);
    EXPECT_NE(engine::GameObject::Find("A/D"), nullptr);
    Step();
    EXPECT_EQ(engine::GameObject::Find("A/D"), nullptr);
    ExtensityMethod::DestroyObject(nullptr);
    EXPECT_TRUE(Logged().Contains("Destroy Target Object is NULL"));
}

TEST_F(ExtensityMethodTest, ClearNullItem_KeepsTheOrderOfTheLiving) {
    std::vector<engine::Ref<engine::GameObject>> list{a, nullptr, d, c};
    engine::Destroy(d);
    Step();
    ExtensityMethod::ClearNullItem(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), a);
    EXPECT_EQ(list[1].Get(), c);
}

TEST_F(ExtensityMethodTest, SortByName_CaseFoldedWithLowerCaseFirstOnATie) {
    auto* lower = Create("b");
    auto* apple = Create("apple");
    std::vector<engine::GameObject*> list{c, lower, apple, b, a};
    ExtensityMethod::SortByName(list, false);
    EXPECT_EQ(list, (std::vector<engine::GameObject*>{a, apple, lower, b, c}));
    ExtensityMethod::SortByName(list, true);
    EXPECT_EQ(list, (std::vector<engine::GameObject*>{c, b, lower, apple, a}));
}

}  // namespace
