// Component look-ups by type id: what GetComponent finds for registered types, their subclasses
// without a registration of their own and plain interfaces, and that every registered type's
// bases match its class.
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/registered_types_check.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

class Clickable : public Behaviour, public IPointerClickHandler {
    ENGINE_COMPONENT(Clickable, Behaviour)
public:
    void OnPointerClick(PointerEventData&) override {}
};
ENGINE_REGISTER(Clickable)
void Clickable::Reflect(TypeBuilder<Clickable>&) {}

// Derives from a registered type without registering itself: it reads as its base's type.
class LocalClickable : public Clickable {};

class ComponentLookupTest : public testing_support::SceneFixture {};

TEST_F(ComponentLookupTest, RegisteredTypes_FoundThroughTheirBases) {
    GameObject* go = Create("Label");
    auto* text = go->AddComponent<Text>();
    auto* click = go->AddComponent<Clickable>();
    EXPECT_EQ(go->GetComponent<Text>(), text);
    EXPECT_EQ(go->GetComponent<Graphic>(), text);
    EXPECT_EQ(go->GetComponent<Behaviour>(), text);  // the first in the object's order
    EXPECT_EQ(go->GetComponent<Image>(), nullptr);
    EXPECT_EQ(go->GetComponent<Clickable>(), click);
    EXPECT_EQ(go->GetComponents<Behaviour>().size(), 2u);
    EXPECT_EQ(go->GetComponent<RectTransform>(), go->transform);  // a graphic makes its rect

    GameObject* plain = Create("Plain");
    EXPECT_EQ(plain->GetComponent<Transform>(), plain->transform);
    EXPECT_EQ(plain->GetComponent<RectTransform>(), nullptr);
    EXPECT_EQ(ComponentCast<RectTransform>(plain->transform), nullptr);
    auto* rect = RectTransform::Ensure(plain);
    EXPECT_EQ(plain->GetComponent<RectTransform>(), rect);
    EXPECT_EQ(plain->GetComponent<Transform>(), rect);
    EXPECT_EQ(ComponentCast<RectTransform>(plain->transform), rect);
}

TEST_F(ComponentLookupTest, InterfacesAndUnregisteredSubclasses_FoundByCast) {
    GameObject* go = Create("Button");
    go->AddComponent<Clickable>();
    auto* local = go->AddComponent<LocalClickable>();
    ASSERT_EQ(go->GetComponents<IPointerClickHandler>().size(), 2u);
    EXPECT_EQ(go->GetComponent<LocalClickable>(), local);
    EXPECT_EQ(go->GetComponents<Clickable>().size(), 2u);
    EXPECT_EQ(go->GetComponent<IPointerDownHandler>(), nullptr);
}

TEST_F(ComponentLookupTest, DestroyedComponents_NotFound) {
    GameObject* go = Create("Label");
    auto* text = go->AddComponent<Text>();
    DestroyImmediate(text);
    EXPECT_EQ(go->GetComponent<Graphic>(), nullptr);
}

TEST(RegisteredTypes, EngineTypes_BasesMatchTheirClasses) {
    for (const std::string& fault : testing_support::RegisteredTypesThatDisagreeWithTheirClasses()) ADD_FAILURE() << fault;
}

}  // namespace
