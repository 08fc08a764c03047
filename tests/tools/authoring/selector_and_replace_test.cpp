// The scene object selector with its conditions, and the material replacement on what it keeps.
#include <gtest/gtest.h>

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "tests/support/scene_fixture.h"
#include "tools/authoring/material_replace.h"
#include "tools/authoring/scene_object_selector.h"
#include "tools/authoring/scene_object_template_list.h"
#include "tools/authoring/selector_condition_kinds.h"

namespace {

using engine::Material;
using engine::MeshRenderer;

// Renderers R1 [A, A, D], R2 [B] and R3 [D], the last under an inactive child.
class SelectorTest : public testing_support::SceneFixture {
protected:
    // The hidden parent alone is switched off, so R3 is inactive through its parent and not by its
    // own flag. The tools object stays outside the root, and binding the condition there sets the
    // selector's target type to Renderer.
    void SetUp() override {
        SceneFixture::SetUp();
        root = Create("Root");
        r1 = Renderer("R1", root, {&a, &a, &d});
        r2 = Renderer("R2", root, {&b});
        auto* hidden = Create("Hidden");
        hidden->transform->SetParent(root->transform);
        hidden->SetActive(false);
        r3 = Renderer("R3", hidden, {&d});
        tools = Create("Tools");
        selector = tools->AddComponent<SceneObjectSelector>();
        selector->roots = {root->transform};
        condition = tools->AddComponent<SelectorRendererCondition>();
        condition->BindToSelector();
    }
    // The slots point at the fixture's own materials, so the tests can compare them by address.
    MeshRenderer* Renderer(const std::string& name, engine::GameObject* parent, std::vector<Material*> slots) {
        auto* object = Create(name);
        object->transform->SetParent(parent->transform);
        auto* renderer = object->AddComponent<MeshRenderer>();
        for (Material* m : slots) renderer->materials.push_back(m);
        return renderer;
    }
    // Unwraps the references into plain pointers and keeps their order, so an expected list checks
    // the order as well as the content.
    std::vector<engine::Component*> Results() const {
        std::vector<engine::Component*> out;
        for (auto& r : selector->results) out.push_back(r.Get());
        return out;
    }

    // The string is the shader's name. No renderer starts with c, the one unlit material, which
    // lets a test look for a shader that nothing uses.
    Material a{"Standard"}, b{"Standard"}, c{"Unlit"}, d{"Standard"};
    engine::GameObject* root = nullptr;
    engine::GameObject* tools = nullptr;
    MeshRenderer *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
    SceneObjectSelector* selector = nullptr;
    SelectorRendererCondition* condition = nullptr;
};

TEST_F(SelectorTest, RendererConditionSelectsAndTheReplacementChains) {
    EXPECT_EQ(selector->targetTypeName, "Renderer");
    condition->expectMaterials = {&a};
    // This call searches the roots afresh before it filters, so results dropped by an earlier
    // condition come back. CullResult, used further down, narrows what is already there.
    condition->CullResultWithResearch();
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{r1}));

    auto* replace = tools->AddComponent<MaterialReplace>();
    replace->Reset();
    replace->oldMaterials = {&a, &b};
    replace->newMaterials = {&b, &c};
    replace->Replace();
    // The pairs run in order and each sees what the one before it did: [a, a, d] becomes [b, b, d]
    // and then [c, c, d]. R2 holds b as well but is not among the selector's results, so it stays
    // as it was.
    EXPECT_EQ(r1->materials, (std::vector<engine::Ref<Material>>{&c, &c, &d}));
    EXPECT_EQ(r2->materials, (std::vector<engine::Ref<Material>>{&b})) << "not selected";

    condition->expectMaterials.clear();
    condition->exceptMaterials = {&d};
    condition->CullResultWithResearch();
    // One excluded material in any slot is enough to drop a renderer: R1 goes for its last slot
    // and R3 for its single one.
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{r2}));
}

TEST_F(SelectorTest, SearchIncludesInactiveObjectsAndLogsMissingRoots) {
    // A null root is logged with its index and passed over; the search still covers the other
    // roots.
    selector->roots.push_back(nullptr);
    selector->SearchType();
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{r1, r2, r3}));
    EXPECT_TRUE(Logged().Contains("Null Root Item Elemnt At Index1"));
    // R3 drops out although its own object was never switched off, because its parent is inactive.
    selector->includeInactive = false;
    selector->SearchType();
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{r1, r2}));
}

TEST_F(SelectorTest, ShadersCountsNamesTagsAndTransforms) {
    condition->expectShaders = {"Unlit"};
    condition->CullResultWithResearch();
    EXPECT_TRUE(Results().empty());
    condition->expectShaders.clear();
    condition->requireMultiMatetrial = true;
    condition->CullResultWithResearch();
    // R1 has three slots, the other two renderers have one each.
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{r1}));
    condition->requireSingleMatetrial = true;  // both: no count test
    condition->CullResultWithResearch();
    EXPECT_EQ(Results().size(), 3u);

    auto* names = tools->AddComponent<SelectorNameCondition>();
    names->BindToSelector();
    // Object names match without regard to case, so "r2" finds R2. The empty word is ignored; as a
    // plain substring it would match every name and leave nothing.
    names->selfExceptWords = {"r2", ""};
    names->CullResult();
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{r1, r3}));
    names->selfExceptWords.clear();
    // The word is looked for in the names above the object: "hid" finds R3's parent, Hidden. The
    // filter works on R1 and R3, which the previous step left.
    names->parentKeyWords = {"hid"};
    names->CullResult();
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{r3}));

    // Refills the results with the three renderers, because the name tests above had narrowed them
    // to one.
    selector->SearchType();
    r2->gameObject->SetTag("Finish");
    r1->gameObject->SetLayer(4);
    auto* tags = tools->AddComponent<SelectorTagAndLayerCondition>();
    tags->BindToSelector();
    // Layers are given as a bit mask: 1 << 4 stands for layer 4, where R1 was just put.
    tags->exceptLayers = 1 << 4;
    tags->CullResult();
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{r2, r3}));
    tags->exceptLayers = 0;
    // Part of a tag is enough: "Fin" matches "Finish".
    tags->expectTags = {"Fin"};
    tags->CullResult();
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{r2}));

    selector->SearchType();
    // As a float this is the next value above 1, so it tells an exact comparison from one with a
    // tolerance.
    r1->transform->SetLocalPosition({1.0000001f, 0, 0});
    r2->transform->SetLocalPosition({1, 0, 0});
    auto* place = tools->AddComponent<SelectorTransformCondition>();
    place->BindToSelector();
    place->targetValue = 1;
    // Flag 0 keeps values exactly equal to the target, so R1 is dropped for its last bit.
    place->flag = 0;
    place->CullTranformLocalPositionX();
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{r2}));
    // R2 sits exactly at the target and is dropped, so flag 2 does not count an equal value as a
    // match.
    place->flag = 2;
    place->CullTranformLocalPositionX();
    EXPECT_TRUE(Results().empty());
}

TEST_F(SelectorTest, ComponentConditionAndDuplicates) {
    auto* components = tools->AddComponent<SelectorComponentCondition>();
    components->BindToSelector();
    // The fixture's renderer condition had set this to Renderer; the condition bound last decides
    // the type.
    EXPECT_EQ(selector->targetTypeName, "Transform");
    components->targetComponentName = "MeshRenderer";
    components->expectComponent = true;
    components->CullResultWithResearch();
    // The search now yields transforms, and those of Root and Hidden fall out because they carry
    // no MeshRenderer.
    EXPECT_EQ(Results().size(), 3u);

    std::vector<engine::Ref<engine::Component>> list{r1, r2, r1, r3, r2};
    SelectorCondition::CullDuplicateItems(list);
    // The last copy of an item survives, not the first: the entries at 2, 3 and 4 remain, giving
    // R1, R3, R2. Keeping the first copies would give R1, R2, R3.
    EXPECT_EQ(list, (std::vector<engine::Ref<engine::Component>>{r1, r3, r2}));
}

TEST_F(SelectorTest, NamingAndFilterHelpers) {
    struct Case {
        const char* text;
        int index;
    };
    // The result is the position of the last colon, and it counts only with something after it:
    // "A:1:2" gives 3, while "Box:" gives -1 like a name without a colon.
    for (const Case& c : {Case{"Box:12", 3}, Case{"A:1:2", 3}, Case{"Box:", -1}, Case{"Wall", -1}})
        EXPECT_EQ(SceneObjectSelector::indexOfCountId(c.text), c.index) << c.text;
    auto* box = Create("Box:3");
    for (int i = 0; i < 5; ++i) Create("Child")->transform->SetParent(box->transform);
    SceneObjectSelector::RenameWithChildCount(box);
    // The old count is replaced, not extended, and a name without one gets it appended, down to
    // ":0" for an object with no children.
    EXPECT_EQ(box->Name(), "Box:5");
    auto* wall = Create("Wall");
    SceneObjectSelector::RenameWithChildCount(wall);
    EXPECT_EQ(wall->Name(), "Wall:0");
    // The argument is not a child index: 3 gives the last of the five children, at index 4. With
    // no children the result is null.
    EXPECT_EQ(SceneObjectSelector::FirstOrLastChildren(box->transform, 3), box->transform->GetChild(4)->gameObject);
    EXPECT_EQ(SceneObjectSelector::FirstOrLastChildren(wall->transform, 0), nullptr);
    EXPECT_EQ(SceneObjectSelector::GetFilterStr(SceneObjectSelector::AssetType::All), "t:object");
    EXPECT_EQ(SceneObjectSelector::GetFilterStr(SceneObjectSelector::AssetType::Texture), "t:Texture");
    EXPECT_TRUE(SceneObjectSelector::IsSubAssetType(SceneObjectSelector::AssetType::Sprite));
}

TEST_F(SelectorTest, MaterialReplaceWithAShorterNewListDoesNothingAndLogs) {
    // With no expectations set, the filter keeps every renderer found, so R1 is selected and its
    // unchanged slots below are not due to an empty selection.
    condition->CullResultWithResearch();
    auto* replace = tools->AddComponent<MaterialReplace>();
    replace->Reset();
    replace->oldMaterials = {&a, &b};
    replace->newMaterials = {&c};
    replace->Replace();
    // The lengths are checked before anything is changed: a has a partner in the new list, yet it
    // is not replaced either.
    EXPECT_EQ(r1->materials, (std::vector<engine::Ref<Material>>{&a, &a, &d}));
    EXPECT_TRUE(Logged().Contains("fewer new materials than old ones"));
}

TEST_F(SelectorTest, TemplateListSortsAndReportsEqualNames) {
    auto* list = Create("Templates")->AddComponent<SceneObjectTemplateList>();
    auto* crate1 = Create("Crate");
    auto* barrel = Create("Barrel");
    auto* crate2 = Create("Crate");
    list->templates = {crate1, barrel, crate2, nullptr};
    list->SortTemplateList();
    // Sorting also drops the null entry, leaving Barrel, Crate, Crate. The equal names are
    // neighbours after the sort, at 1 and 2, and are reported once.
    ASSERT_EQ(list->templates.size(), 3u);
    EXPECT_EQ(list->templates[0].Get(), barrel);
    EXPECT_EQ(Logged().Count("TemplatesError name Conflict with element index 1 and 2"), 1);
    // Of several templates with the same name, the last one in the list is returned.
    EXPECT_EQ(list->GetTemplate("Crate"), list->templates[2].Get());
    EXPECT_EQ(list->GetTemplate("Nothing"), nullptr);

    auto* source = Create("Old");
    source->transform->SetParent(root->transform);
    source->transform->SetLocalPosition({1, 2, 3});
    source->transform->SetLocalScale({2, 2, 2});
    auto* target = Create("New");
    target->transform->SetLocalScale({5, 5, 5});
    SceneObjectTemplateReplace::CopyTransformInfo(source, target, false, true);
    EXPECT_EQ(target->Name(), "Old");
    EXPECT_EQ(target->transform->Parent(), root->transform);
    EXPECT_EQ(target->transform->LocalPosition(), (engine::Vector3{1, 2, 3}));
    // With these two flags the target takes the source's name, parent and position but keeps its
    // own scale.
    EXPECT_EQ(target->transform->LocalScale(), (engine::Vector3{5, 5, 5}));
}

// Mesh holders with named meshes, and texts of each style, under one root.
class MeshAndTextConditionTest : public testing_support::SceneFixture {
protected:
    // The filter refers to the mesh without owning it; the test's unique_ptr does, and two holders
    // may share one mesh.
    engine::MeshFilter* Holder(const std::string& name, engine::Mesh* mesh) {
        auto* object = Create(name);
        object->transform->SetParent(root->transform);
        auto* filter = object->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(mesh);
        return filter;
    }
    engine::Text* Label(const std::string& name, engine::FontStyle style) {
        auto* object = Create(name);
        object->transform->SetParent(root->transform);
        auto* text = object->AddComponent<engine::Text>();
        text->text = name;
        text->fontStyle = style;
        return text;
    }
    template <typename Kind>
    Kind* Condition() {
        // The selector and the condition go on the same object because binding looks there. That
        // object is not under the root, so its own transform never appears in the results.
        auto* tools = Create("Tools");
        selector = tools->AddComponent<SceneObjectSelector>();
        selector->roots = {root->transform};
        auto* condition = tools->AddComponent<Kind>();
        condition->BindToSelector();
        return condition;
    }
    std::vector<engine::Component*> Results() const {
        std::vector<engine::Component*> out;
        for (auto& r : selector->results) out.push_back(r.Get());
        return out;
    }
    static std::unique_ptr<engine::Mesh> Named(const std::string& name, bool withTriangles) {
        auto mesh = engine::Mesh::Build(engine::PrimitiveType::Cube);
        mesh->SetName(name);
        // Emptying the triangles gives a mesh without anything to draw, which the filters must
        // still handle.
        if (!withTriangles) mesh->SetTriangles({});
        return mesh;
    }

    engine::GameObject* root = nullptr;
    SceneObjectSelector* selector = nullptr;
    void SetUp() override {
        SceneFixture::SetUp();
        root = Create("Root");
    }
};

TEST_F(MeshAndTextConditionTest, MeshConditionTestsMeshesNamesAndSubMeshes) {
    auto wall = Named("WallLeft", true), door = Named("Door", true), empty = Named("wallEmpty", false);
    auto* h1 = Holder("H1", wall.get());
    auto* h2 = Holder("H2", door.get());
    auto* h3 = Holder("H3", empty.get());
    auto* h4 = Holder("H4", empty.get());
    auto* condition = Condition<SelectorMeshCondition>();
    EXPECT_EQ(selector->targetTypeName, "MeshFilter");

    condition->CullResultWithResearch();
    // A mesh without triangles is still a mesh, so with no condition set both of its holders are
    // kept.
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{h1, h2, h3, h4}));
    condition->requireMultiSubMesh = true;
    condition->requireSingleSubMesh = true;
    condition->CullResultWithResearch();
    EXPECT_EQ(Results().size(), 4u) << "both flags: no count test";
    condition->requireSingleSubMesh = false;
    condition->CullResultWithResearch();
    EXPECT_TRUE(Results().empty()) << "no mesh here has two sub-meshes";
    condition->requireMultiSubMesh = false;

    condition->selfExpectWords = {"Wall"};
    condition->CullResultWithResearch();
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{h1})) << "mesh names are case-sensitive";
    condition->selfExpectWords.clear();
    // "all" occurs in "WallLeft" and in "wallEmpty", which removes H1, H3 and H4, and the excluded
    // mesh removes H2. The empty word is ignored.
    condition->selfExceptWords = {"", "all"};
    condition->exceptMeshs = {door.get()};
    condition->CullResultWithResearch();
    EXPECT_TRUE(Results().empty());
    condition->selfExceptWords.clear();
    condition->exceptMeshs.clear();
    condition->expectMeshs = {empty.get()};
    condition->CullResultWithResearch();
    // The expected mesh is matched by identity, so both holders that share it are kept.
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{h3, h4}));
}

TEST_F(MeshAndTextConditionTest, TextConditionTestsFontsAndStyles) {
    auto* plain = Label("Plain", engine::FontStyle::Normal);
    auto* bold = Label("Bold", engine::FontStyle::Bold);
    auto* both = Label("Both", engine::FontStyle::BoldAndItalic);
    auto* condition = Condition<SelectorTextCondition>();
    EXPECT_EQ(selector->targetTypeName, "Text");

    condition->expectFontsStyle = {engine::FontStyle::Bold, engine::FontStyle::BoldAndItalic};
    condition->CullResultWithResearch();
    // The listed styles are alternatives: matching one of them is enough.
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{bold, both}));
    condition->expectFontsStyle.clear();
    // Styles are compared as whole values, so excluding Bold leaves the text that is bold and
    // italic.
    condition->exceptFontsStyle = {engine::FontStyle::Bold};
    condition->expectFonts = {SelectorTextCondition::kGameFont};
    condition->CullResultWithResearch();
    EXPECT_EQ(Results(), (std::vector<engine::Component*>{plain, both}));
    // The same font is now both expected and excluded, and the exclusion wins.
    condition->exceptFonts = {SelectorTextCondition::kGameFont};
    condition->CullResultWithResearch();
    EXPECT_TRUE(Results().empty());

    // The style expectation passes over what is not a text.
    condition->exceptFonts.clear();
    condition->expectFonts.clear();
    condition->exceptFontsStyle.clear();
    condition->expectFontsStyle = {engine::FontStyle::Italic};
    // The type is set by hand after binding, so the search returns the transforms of the root and
    // the three labels. No label is plain italic, so a search for texts would end with nothing
    // here.
    selector->targetTypeName = "Transform";
    selector->SearchType();
    // Filters the results of the search just made.
    condition->CullResult();
    EXPECT_EQ(Results().size(), 4u);

    EXPECT_TRUE(both->Runs().front().bold && both->Runs().front().italic) << "the style reaches what is drawn";
}

}  // namespace
