// Scene and prefab files: fields, references, prefab instances with overrides, errors skipped
// and logged; Instantiate copies with internal references remapped.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/render/render_settings.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// Loads small scene and prefab files and checks the objects that come out of them, mostly through
// Holder, a component with fields of many kinds, and Preset, a record kept in a list inside it.
// Reflect gives each field the name it is known by. Objects can be built straight from a file or
// copied from a loaded template, and both ways must give the same result: Describe turns a whole
// tree into text for comparison, and separate pointer checks confirm that references land inside
// the right copy.
struct Preset {
    std::string name;
    float distance = 0;
    Ref<GameObject> target;
    static void Reflect(RecordBuilder<Preset>& r) {
        r.Field("name", &Preset::name).Field("distance", &Preset::distance).Field("target", &Preset::target);
    }
};

// Holds plain values, lists, and references to an object, to a component of its own type, to a
// transform and to an asset, so that one component exercises the different ways a reference is
// resolved.
class Holder : public Behaviour {
    ENGINE_COMPONENT(Holder, Behaviour)
public:
    int count = 0;
    int type = 0;
    float speed = 0;
    std::string title;
    Vector3 offset;
    Color tint;
    Quaternion turn;
    std::vector<int> numbers;
    std::vector<Preset> presets;
    Ref<GameObject> other;
    Ref<Holder> peer;
    Ref<Transform> anchor;
    Ref<TextAsset> note;
};

ENGINE_REGISTER(Holder)
void Holder::Reflect(TypeBuilder<Holder>& t) {
    // A new field has to be listed here as well. Describe walks this list, so an unlisted field
    // would be left out of the text and the comparisons between copies would pass without looking
    // at it.
    t.Field("count", &Holder::count)
        .Field("type", &Holder::type)
        .Field("speed", &Holder::speed)
        .Field("title", &Holder::title)
        .Field("offset", &Holder::offset)
        .Field("tint", &Holder::tint)
        .Field("turn", &Holder::turn)
        .Field("numbers", &Holder::numbers)
        .Field("presets", &Holder::presets)
        .Field("other", &Holder::other)
        .Field("peer", &Holder::peer)
        .Field("anchor", &Holder::anchor)
        .Field("note", &Holder::note);
}

class ContentTest : public testing_support::SceneFixture {
protected:
    // The world is made over this folder in the source tree, which is where the scene and prefab
    // names used by the tests are looked up.
    void SetUp() override {
        SceneFixture::SetUp();
        MakeWorld(testing_support::SourceDir() + "/tests/engine/core/content");
    }
};

TEST_F(ContentTest, SceneFile_SetsFieldsAndResolvesReferencesByLocalId) {
    LoadScene("Fields");
    auto* a = GameObject::Find("A")->GetComponent<Holder>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count, 3);
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    EXPECT_EQ(a->title, "Hello \"world\"");
    EXPECT_EQ(a->offset, Vector3(1, 2, 3));
    EXPECT_EQ(a->tint, Color(1, 0, 0, 1));
    EXPECT_EQ(a->turn, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(a->numbers, (std::vector<int>{4, 5}));
    ASSERT_EQ(a->presets.size(), 2u);
    EXPECT_EQ(a->presets[1].name, "Far");
    // References inside records in a list are resolved too, not just those directly on the
    // component.
    EXPECT_EQ(a->presets[1].target.Get(), GameObject::Find("B"));
    EXPECT_EQ(a->other.Get(), GameObject::Find("B"));
    // The field's type decides what a reference yields: peer gets the Holder on B, while other,
    // above, gets B itself.
    EXPECT_EQ(a->peer.Get(), GameObject::Find("B")->GetComponent<Holder>());
    EXPECT_EQ(a->anchor.Get(), GameObject::Find("B/Child")->transform);
    ASSERT_TRUE(a->note != nullptr);
    EXPECT_NE(a->note->text.find("note"), std::string::npos);
    auto* b = GameObject::Find("B");
    EXPECT_EQ(b->Tag(), "Player");
    EXPECT_EQ(b->Layer(), 5);
    EXPECT_EQ(b->transform->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(b->GetComponent<Holder>()->type, 4);  // a field named "type", with the type under "component"
}

TEST_F(ContentTest, SceneFile_UnknownTypesFieldsAndReferencesAreLoggedAndSkipped) {
    LoadScene("Faulty");
    EXPECT_TRUE(Logged().Contains("Faulty.scene.json: Good: unknown component type NoSuchType"));
    EXPECT_TRUE(Logged().Contains("Holder: unknown field bogus"));
    EXPECT_TRUE(Logged().Contains("reference to unknown id \"missing\""));
    auto* good = GameObject::Find("Good");
    ASSERT_NE(good, nullptr);
    auto* holder = good->GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->count, 9);  // the rest of the object still loads
    // A reference whose id is not found stays null; the object and its other fields are kept.
    EXPECT_TRUE(holder->other == nullptr);
    EXPECT_NE(GameObject::Find("After"), nullptr);
}

TEST_F(ContentTest, SceneFile_RenderSettingsSetTheFogAndASceneWithoutThemClearsIt) {
    LoadScene("Foggy");
    FogSettings fog = RenderSettings::Fog();
    EXPECT_TRUE(fog.enabled);
    EXPECT_EQ(fog.mode, FogMode::Exponential);
    EXPECT_FLOAT_EQ(fog.density, 0.02f);
    // The channel is held as a fraction of 255: 160 / 255 is about 0.627.
    EXPECT_NEAR(fog.color.b, 160 / 255.0f, 1e-4);
    LoadScene("First");
    EXPECT_FALSE(RenderSettings::Fog().enabled) << "the new scene has no fog";

    // Bad values are logged and keep their defaults; the rest still applies.
    LoadScene("FoggyFaulty");
    // The local fog is a copy taken before this load, so it has to be read again.
    fog = RenderSettings::Fog();
    EXPECT_TRUE(fog.enabled);
    EXPECT_EQ(fog.mode, FogMode::Linear);
    // Compared with a freshly built FogSettings rather than a number, so the check follows the
    // default if that changes.
    EXPECT_FLOAT_EQ(fog.start, FogSettings{}.start);
    EXPECT_FLOAT_EQ(fog.end, 80);
    EXPECT_TRUE(Logged().Contains("fog.mode must be \"linear\" or \"exponential\""));
    EXPECT_NE(GameObject::Find("Post"), nullptr);
}

TEST_F(ContentTest, PrefabInstance_AppliesOverridesAndKeepsInternalReferences) {
    LoadScene("Prefabs");
    auto* instance = GameObject::Find("Popup");
    ASSERT_NE(instance, nullptr);
    auto* root = instance->GetComponent<Holder>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->title, "Overridden");
    EXPECT_EQ(root->count, 1);  // from the prefab
    // The path is searched from the instance's own transform, so a button of the same name
    // elsewhere in the scene cannot be picked up.
    Transform* button = instance->transform->Find("Panel/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject->ActiveSelf());
    EXPECT_EQ(root->anchor.Get(), button);  // internal reference points into this instance
    auto* user = GameObject::Find("User")->GetComponent<Holder>();
    EXPECT_EQ(user->other.Get(), button->gameObject);  // a scene reference into the instance
}

TEST_F(ContentTest, Instantiate_CopiesFieldsAndRemapsReferencesInsideTheTree) {
    auto* prefab = Resources::Load<GameObject>("Popup");
    ASSERT_NE(prefab, nullptr);
    auto* outside = Create("Outside");
    // Set on the template before copying, so that it holds one reference leading out of its tree
    // beside the internal one in anchor.
    prefab->GetComponent<Holder>()->other = outside;
    GameObject* a = Instantiate(prefab);
    GameObject* b = Instantiate(prefab);
    ASSERT_NE(a, nullptr);
    auto* ha = a->GetComponent<Holder>();
    EXPECT_EQ(a->Name(), "Popup(Clone)");
    EXPECT_EQ(ha->count, 1);
    EXPECT_EQ(ha->anchor.Get(), a->transform->Find("Panel/Button"));
    // Each copy has a button of its own; equal pointers here would mean the copies share one, or
    // still point into the template.
    EXPECT_NE(ha->anchor.Get(), b->GetComponent<Holder>()->anchor.Get());
    EXPECT_EQ(ha->other.Get(), outside);  // references out of the tree stay as they are
    EXPECT_TRUE(a->ActiveInHierarchy());
}

// Everything content can set on one object and below it, as text: names, flags, placement, and each
// component's type, switch and field values (references by object name and type).
std::string Describe(const GameObject* object, const std::string& indent = "") {
    // Both active flags are written: the object's own switch, and the one that also depends on its
    // parents.
    std::string text = indent + object->Name() + " tag=" + object->Tag() + " layer=" + std::to_string(object->Layer()) +
                       " active=" + std::to_string(object->ActiveSelf()) + "/" + std::to_string(object->ActiveInHierarchy());
    Vector3 p = object->transform->LocalPosition();
    Vector3 e = object->transform->LocalEulerAngles();
    Vector3 s = object->transform->LocalScale();
    // std::to_string writes six decimals, so differences smaller than that, such as 0.0000001
    // against 0, do not show in the text.
    text += " at " + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + " turned " +
            std::to_string(e.x) + "," + std::to_string(e.y) + "," + std::to_string(e.z) + " scaled " + std::to_string(s.x) +
            "\n";
    // Components are written in the object's order, so two objects with the same components in a
    // different order do not compare equal.
    for (auto& c : object->Components()) {
        text += indent + "  " + c->GetType()->name + " enabled=" + std::to_string(c->EnabledFlag()) + "\n";
        // A reference appears by name, so one that wrongly points into another copy gives the same
        // text. The tests therefore check such references by pointer as well.
        c->GetType()->ForEachField([&](const FieldInfo& field) { text += indent + "    " + field.name + "=" + field.show(*c) + "\n"; });
    }
    // Children are indented two spaces deeper than their parent, which makes the shape of the tree
    // part of the comparison.
    for (Transform* child : object->transform->Children()) text += Describe(child->gameObject, indent + "  ");
    return text;
}

TEST_F(ContentTest, Resources_InstantiateByPathBuildsWhatACopyOfTheTemplateHolds) {
    // The first copy by path is read from the file, the second one copies the template made then.
    GameObject* read = Resources::Instantiate("Level");
    ASSERT_NE(read, nullptr);
    GameObject* fromTemplate = Resources::Instantiate("Level");
    GameObject* copied = Instantiate(Resources::Load<GameObject>("Level"));
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(read->Name(), "Level(Clone)");
    EXPECT_EQ(read->GetScene(), copied->GetScene());
    // The plain copy of the loaded template is the yardstick for both copies made by path.
    EXPECT_EQ(Describe(read), Describe(copied));
    EXPECT_EQ(Describe(fromTemplate), Describe(copied));
    // References inside the content point into each copy of their own.
    for (GameObject* level : {read, fromTemplate, copied}) {
        auto* holder = level->GetComponent<Holder>();
        Transform* gate = level->transform->Find("Gate");
        EXPECT_EQ(holder->anchor.Get(), gate);
        EXPECT_EQ(holder->presets[0].target.Get(), gate->gameObject);
        EXPECT_EQ(holder->peer.Get(), gate->Find("Popup")->gameObject->GetComponent<Holder>());
        // This one refers to the Popup prefab itself, not to the instance under Gate, so all three
        // copies share the template that Load returns.
        EXPECT_EQ(holder->other.Get(), Resources::Load<GameObject>("Popup"));
        // Even a reference from an object to itself has to be moved to the new copy.
        EXPECT_EQ(gate->gameObject->GetComponent<Holder>()->other.Get(), gate->gameObject);
        // The nested prefab has an internal reference too, which must lead to the button under
        // this copy's Popup.
        EXPECT_EQ(gate->Find("Popup")->gameObject->GetComponent<Holder>()->anchor.Get(), gate->Find("Popup/Panel/Button"));
    }
    ExpectNothingLoggedAbove(LogLevel::Info);
}

TEST_F(ContentTest, PrefabInstance_TheOnlyOneInItsFileIsBuiltFromItsFileAsTheTemplatesCopyWouldBe) {
    // Board holds the one instance of Sign in its file, Boards two: the first is built straight from
    // Sign's file, the others are copies of a template of Sign.
    std::uint64_t before = Create("Before")->GetInstanceID();
    // Objects and components draw ids from one rising count, so the difference checked below tells
    // how many were made. Three objects, three transforms and two holders give the 8; a template
    // of Sign made on the way would push it higher.
    GameObject* board = Resources::Instantiate("Board");
    ASSERT_NE(board, nullptr);
    // Before's transform, then Board, Sign and Face with their transforms and two holders, then
    // After: nothing made twice.
    EXPECT_EQ(Create("After")->GetInstanceID() - before, 1u + 8 + 1);
    GameObject* boards = Resources::Instantiate("Boards");
    ASSERT_NE(boards, nullptr);
    Transform* read = board->transform->Find("Sign");
    Transform* copied = boards->transform->Children()[0];
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Describe(read->gameObject), Describe(copied->gameObject));
    // Instantiate names its copy "Sign(Clone)", which is 4 + 7 = 11 characters. With no indent the
    // text starts with that name, so replacing the first 11 characters by "Sign" leaves only real
    // differences to be found.
    EXPECT_EQ(Describe(boards->transform->Children()[1]->gameObject),
              Describe(Instantiate(Resources::Load<GameObject>("Sign"))).replace(0, 11, "Sign"));
    for (GameObject* root : {board, boards}) {
        auto* sign = root->GetComponent<Holder>()->peer.Get();
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->title, "Exit");
        EXPECT_EQ(sign->anchor.Get(), sign->transform->Find("Face"));
        // Boards has two instances of Sign, and the root's reference must reach the first of them,
        // not merely one with the same content.
        EXPECT_EQ(sign->gameObject, root->transform->Children()[0]->gameObject);
    }
    ExpectNothingLoggedAbove(LogLevel::Info);
}

TEST_F(ContentTest, Resources_InstantiateByPathUnderAParentAndOfAMissingPrefab) {
    GameObject* parent = Create("Parent");
    GameObject* level = Resources::Instantiate("Level", parent->transform);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->transform->Parent(), parent->transform);
    // The placement is kept as a local one, relative to the given parent.
    EXPECT_EQ(level->transform->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(Resources::Instantiate("NoSuchPrefab"), nullptr);
    EXPECT_EQ(Resources::Instantiate("NoSuchPrefab"), nullptr);
    // A miss is logged on every call, not just the first, so two calls leave two entries.
    EXPECT_EQ(Logged().Count("Resource not found: NoSuchPrefab"), 2);
}

TEST_F(ContentTest, Resources_MissingResourceIsNoneAndLogged) {
    EXPECT_EQ(Resources::Load<GameObject>("NoSuchPrefab"), nullptr);
    // A path that climbs with ".." gives null, just as an unknown name does.
    EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_TRUE(Logged().Contains("Resource not found: NoSuchPrefab"));
}

}  // namespace
