/*
 * Narrows a selector's result list in place by testing attached components, sprites, meshes,
 * names, materials, tags, layers, fonts or transform values. Where a condition needs one kind of
 * component, its BindToSelector writes that type name into the selector. The CullResult overrides
 * first call PreparedResults and stop without a selector, because the later tests dereference both
 * the selector and its entries. A match with an except list removes a result, while a filled
 * expect list demands at least one match, so a survivor has passed every active test. Transform
 * tests run apart from CullResult, one call per value through CullBy.
 */
#include "tools/authoring/selector_condition_kinds.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/type_info.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "framework/ui/extensity_method_library.h"

namespace {

// Works on its own copy of the text, byte by byte, so the caller's string stays as it was.
std::string Upper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF, which a plain char can give for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A blank part is found at position 0 of any text. Except loops therefore skip blank words, which
// would otherwise remove everything they test, while a blank word in an expect list lets any
// tested text through.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using Results = std::vector<engine::Ref<engine::Component>>;

// Single/multiple slot or sub-mesh rules: both set (or neither) test nothing.
void CullByCount(Results& results, bool single, bool multi, int (*count)(engine::Component*)) {
    // Equal flags mean no rule, so setting both does not ask for a count that is single and
    // multiple at once.
    if (single == multi) return;
    std::erase_if(results, [&](const engine::Ref<engine::Component>& r) {
        int n = count(r.Get());
        // Single removes counts of 2 and more, so 0 and 1 both stay; multi removes 0 and 1. With
        // counts 0, 1 and 3, single keeps the first two and multi keeps the last.
        return single ? n >= 2 : n <= 1;
    });
}

}  // namespace

ENGINE_REGISTER(SelectorComponentCondition)
void SelectorComponentCondition::Reflect(engine::TypeBuilder<SelectorComponentCondition>& t) {
    t.Field("targetComponentName", &SelectorComponentCondition::targetComponentName)
        .Field("expectComponent", &SelectorComponentCondition::expectComponent);
}

// Scans the components of the target's object and compares the outcome with the wanted one. A null
// target or a type name the registry does not find counts as not having the component: the answer
// is then false with requireFlag and true without it.
bool SelectorComponentCondition::CheckComponentWithRequire(engine::Transform* target, const std::string& componentName,
                                                           bool requireFlag) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(componentName);
    bool has = false;
    if (target && type)
        for (const auto& each : target->gameObject->Components())
            if (each->GetType()->IsA(type)) has = true;
    return requireFlag ? has : !has;
}

void SelectorComponentCondition::BindToSelector() {
    SelectorCondition::BindToSelector();
    // Set after the base call, which does the binding. Gathering transforms instead of the tested
    // component lets objects that lack the component into the results, which the default
    // expectComponent = false needs.
    if (targetSelector) targetSelector->targetTypeName = "Transform";
}

void SelectorComponentCondition::CullResult() {
    Results* results = PreparedResults();
    if (!results) return;
    std::erase_if(*results, [&](const engine::Ref<engine::Component>& r) {
        // Dereferencing the entry is possible because PreparedResults has dropped the missing
        // ones. With an unknown component name, this keeps every result when expectComponent is
        // false and removes every result when it is true.
        return !CheckComponentWithRequire(r->transform, targetComponentName, expectComponent);
    });
}

// Registers no fields and overrides nothing, so its CullResult is the empty one of the base and
// the selector's results stay as they are.
ENGINE_REGISTER(SelectorEditorFlagCondition)
void SelectorEditorFlagCondition::Reflect(engine::TypeBuilder<SelectorEditorFlagCondition>&) {}

ENGINE_REGISTER(SelectorImageCondition)
void SelectorImageCondition::Reflect(engine::TypeBuilder<SelectorImageCondition>& t) {
    t.Field("exceptSprites", &SelectorImageCondition::exceptSprites).Field("expectSprites", &SelectorImageCondition::expectSprites);
}

void SelectorImageCondition::BindToSelector() {
    SelectorCondition::BindToSelector();
    if (targetSelector) targetSelector->targetTypeName = "Image";
}

void SelectorImageCondition::CullResult() {
    // Only the null check is needed here, as Except and Expect reach the same list through
    // targetSelector.
    if (!PreparedResults()) return;
    using Sprite = engine::Ref<engine::Sprite>;
    // Sprites are compared by identity, not by name or content. An empty list entry matches images
    // without a sprite, and a result that is not an Image matches nothing.
    auto shows = [](engine::Component* c, const Sprite& sprite) {
        auto* image = dynamic_cast<engine::Image*>(c);
        return image && image->sprite.Get() == sprite.Get();
    };
    // A sprite in both lists is removed, since surviving Except is no protection from Expect and
    // the reverse. A result that is not an Image passes Except but falls to a filled
    // expectSprites.
    Except<Sprite>(exceptSprites, shows);
    Expect<Sprite>(expectSprites, shows);
}

ENGINE_REGISTER(SelectorMeshCondition)
void SelectorMeshCondition::Reflect(engine::TypeBuilder<SelectorMeshCondition>& t) {
    t.Field("exceptMeshs", &SelectorMeshCondition::exceptMeshs)
        .Field("expectMeshs", &SelectorMeshCondition::expectMeshs)
        .Field("selfExceptWords", &SelectorMeshCondition::selfExceptWords)
        .Field("selfExpectWords", &SelectorMeshCondition::selfExpectWords)
        .Field("requireSingleSubMesh", &SelectorMeshCondition::requireSingleSubMesh)
        .Field("requireMultiSubMesh", &SelectorMeshCondition::requireMultiSubMesh);
}

void SelectorMeshCondition::BindToSelector() {
    SelectorCondition::BindToSelector();
    if (targetSelector) targetSelector->targetTypeName = "MeshFilter";
}

namespace {
// Gives null both for a component that is not a MeshFilter and for a filter without a mesh, so the
// tests below cannot tell these two cases apart.
engine::Mesh* SharedMeshOf(engine::Component* c) {
    auto* filter = dynamic_cast<engine::MeshFilter*>(c);
    return filter ? filter->SharedMesh() : nullptr;
}
}  // namespace

void SelectorMeshCondition::CullResult() {
    Results* results = PreparedResults();
    if (!results) return;
    // The count is 1 for a mesh with triangles and 0 otherwise, never 2. In CullByCount, the
    // single rule therefore removes nothing and the multi rule removes every result.
    CullByCount(*results, requireSingleSubMesh, requireMultiSubMesh, [](engine::Component* c) {
        engine::Mesh* mesh = SharedMeshOf(c);
        return mesh && !mesh->Triangles().empty() ? 1 : 0;
    });
    using MeshRef = engine::Ref<engine::Mesh>;
    // Compares identity, so a differently allocated mesh with the same name is no match. An empty
    // list entry equals the null from SharedMeshOf and so matches results without a mesh.
    auto holds = [](engine::Component* c, const MeshRef& mesh) { return SharedMeshOf(c) == mesh.Get(); };
    Except<MeshRef>(exceptMeshs, holds);
    Expect<MeshRef>(expectMeshs, holds);
    // A result without a mesh has no name to search: it passes the except words and falls to any
    // filled selfExpectWords, even one holding a blank word.
    auto named = [](engine::Component* c, const std::string& word) {
        engine::Mesh* mesh = SharedMeshOf(c);
        return mesh && Contains(mesh->Name(), word);
    };
    // Done by hand instead of with Except so that blank words can be skipped; each remaining word
    // makes its own pass over the list.
    for (const std::string& word : selfExceptWords) {
        if (word.empty()) continue;
        std::erase_if(*results, [&](const engine::Ref<engine::Component>& r) { return named(r.Get(), word); });
    }
    Expect<std::string>(selfExpectWords, named);
}

ENGINE_REGISTER(SelectorNameCondition)
void SelectorNameCondition::Reflect(engine::TypeBuilder<SelectorNameCondition>& t) {
    t.Field("parentKeyWords", &SelectorNameCondition::parentKeyWords)
        .Field("selfExceptWords", &SelectorNameCondition::selfExceptWords)
        .Field("selfExpectWords", &SelectorNameCondition::selfExpectWords);
}

void SelectorNameCondition::CullResult() {
    Results* results = PreparedResults();
    if (!results) return;
    // An empty keyword list switches the parent test off; without this check none_of would be true
    // for an empty range and remove every result that has a parent.
    if (!parentKeyWords.empty()) {
        std::erase_if(*results, [&](const engine::Ref<engine::Component>& r) {
            engine::Transform* parent = r->transform->Parent();
            // Objects at the root have no parent name to judge and are kept whatever the keywords
            // are.
            if (!parent) return false;
            // Upper-cased once per result, outside the keyword loop. A parent called "Wall_Group"
            // becomes "WALL_GROUP", which contains "WALL" from the keyword "wall", so its child
            // stays. Only the direct parent is looked at, not further ancestors.
            const std::string name = Upper(parent->gameObject->Name());
            return std::none_of(parentKeyWords.begin(), parentKeyWords.end(),
                                [&](const std::string& word) { return Contains(name, Upper(word)); });
        });
    }
    // Both sides go through Upper, unlike the mesh name test, which respects case.
    auto named = [](engine::Component* c, const std::string& word) { return Contains(Upper(c->gameObject->Name()), Upper(word)); };
    for (const std::string& word : selfExceptWords) {
        // A blank word is contained in any name, so without this line one unfilled entry would
        // clear the whole list.
        if (word.empty()) continue;
        std::erase_if(*results, [&](const engine::Ref<engine::Component>& r) { return named(r.Get(), word); });
    }
    // One matching word is enough to stay: with "door" and "gate", "GateLeft" survives and "Wall"
    // goes.
    Expect<std::string>(selfExpectWords, named);
}

ENGINE_REGISTER(SelectorRendererCondition)
void SelectorRendererCondition::Reflect(engine::TypeBuilder<SelectorRendererCondition>& t) {
    t.Field("exceptMaterials", &SelectorRendererCondition::exceptMaterials)
        .Field("expectMaterials", &SelectorRendererCondition::expectMaterials)
        .Field("exceptTextures", &SelectorRendererCondition::exceptTextures)
        .Field("expectTextures", &SelectorRendererCondition::expectTextures)
        .Field("exceptShaders", &SelectorRendererCondition::exceptShaders)
        .Field("expectShaders", &SelectorRendererCondition::expectShaders)
        .Field("requireSingleMatetrial", &SelectorRendererCondition::requireSingleMatetrial)
        .Field("requireMultiMatetrial", &SelectorRendererCondition::requireMultiMatetrial)
        .Field("texturePropertyName", &SelectorRendererCondition::texturePropertyName);
}

// One matching slot is enough. A null material matches a renderer that has an empty slot, because
// slots are compared by pointer without a null check.
bool SelectorRendererCondition::ContainTargetMaterial(const engine::Renderer* renderer, const engine::Material* material) {
    if (!renderer) return false;
    return std::any_of(renderer->materials.begin(), renderer->materials.end(),
                       [&](const engine::Ref<engine::Material>& slot) { return slot.Get() == material; });
}

// Looks up one named texture property in each filled slot and skips empty slots. A null texture
// matches a slot whose lookup gives null, which differs from a renderer with no materials: that
// one matches nothing.
bool SelectorRendererCondition::ContainTargetTexture(const engine::Renderer* renderer, const std::string& propertyName,
                                                     const engine::Texture2D* texture) {
    if (!renderer) return false;
    return std::any_of(renderer->materials.begin(), renderer->materials.end(), [&](const engine::Ref<engine::Material>& slot) {
        return slot && slot->GetTexture(propertyName) == texture;
    });
}

// The shader name must be equal in full and in case, unlike the partial matching used for names
// and tags. Empty slots are skipped.
bool SelectorRendererCondition::ContainTargetShader(const engine::Renderer* renderer, const std::string& shader) {
    if (!renderer) return false;
    return std::any_of(renderer->materials.begin(), renderer->materials.end(),
                       [&](const engine::Ref<engine::Material>& slot) { return slot && slot->Shader() == shader; });
}

void SelectorRendererCondition::BindToSelector() {
    SelectorCondition::BindToSelector();
    if (targetSelector) targetSelector->targetTypeName = "Renderer";
}

void SelectorRendererCondition::CullResult() {
    Results* results = PreparedResults();
    if (!results) return;
    // Counts slots, not distinct materials, so an empty or repeated slot counts too. A result that
    // is not a Renderer counts 0: it passes the single rule and fails the multi rule.
    CullByCount(*results, requireSingleMatetrial, requireMultiMatetrial, [](engine::Component* c) {
        auto* renderer = dynamic_cast<engine::Renderer*>(c);
        return renderer ? static_cast<int>(renderer->materials.size()) : 0;
    });
    using MaterialRef = engine::Ref<engine::Material>;
    using TextureRef = engine::Ref<engine::Texture2D>;
    auto material = [](engine::Component* c, const MaterialRef& m) {
        return ContainTargetMaterial(dynamic_cast<engine::Renderer*>(c), m.Get());
    };
    // Captures this to read texturePropertyName, so all texture entries of this condition are
    // looked up under the same property.
    auto texture = [this](engine::Component* c, const TextureRef& tex) {
        return ContainTargetTexture(dynamic_cast<engine::Renderer*>(c), texturePropertyName, tex.Get());
    };
    auto shader = [](engine::Component* c, const std::string& s) { return ContainTargetShader(dynamic_cast<engine::Renderer*>(c), s); };
    // Each filled list is a separate hurdle, and a renderer may clear them with different slots:
    // material A in slot 0 can satisfy expectMaterials while slot 1 satisfies expectShaders. For
    // the except lists, one listed slot removes the whole renderer, even if its other slots are
    // not listed.
    Except<MaterialRef>(exceptMaterials, material);
    Expect<MaterialRef>(expectMaterials, material);
    Except<TextureRef>(exceptTextures, texture);
    Expect<TextureRef>(expectTextures, texture);
    Except<std::string>(exceptShaders, shader);
    Expect<std::string>(expectShaders, shader);
}

ENGINE_REGISTER(SelectorTagAndLayerCondition)
void SelectorTagAndLayerCondition::Reflect(engine::TypeBuilder<SelectorTagAndLayerCondition>& t) {
    t.Field("exceptTags", &SelectorTagAndLayerCondition::exceptTags)
        .Field("expectTags", &SelectorTagAndLayerCondition::expectTags)
        .Field("exceptLayers", &SelectorTagAndLayerCondition::exceptLayers)
        .Field("expectLayers", &SelectorTagAndLayerCondition::expectLayers);
}

void SelectorTagAndLayerCondition::CullResult() {
    Results* results = PreparedResults();
    if (!results) return;
    // Searches for the word inside the tag, so "Enemy" also matches "EnemyBoss".
    auto tagged = [](engine::Component* c, const std::string& word) { return Contains(c->gameObject->Tag(), word); };
    for (const std::string& word : exceptTags) {
        if (word.empty()) continue;
        std::erase_if(*results, [&](const engine::Ref<engine::Component>& r) { return tagged(r.Get(), word); });
    }
    Expect<std::string>(expectTags, tagged);
    using ExtensityMethodLibrary::ExtensityMethod;
    // The layer tests are independent of each other: an object whose layer is in both masks is
    // removed here, before expectLayers is looked at.
    if (exceptLayers != 0)
        std::erase_if(*results, [&](const engine::Ref<engine::Component>& r) {
            return ExtensityMethod::IsInLayerMask(r->gameObject, exceptLayers);
        });
    // Without the zero check, the negated test would ask for membership in an empty mask instead
    // of leaving the results alone.
    if (expectLayers != 0)
        std::erase_if(*results, [&](const engine::Ref<engine::Component>& r) {
            return !ExtensityMethod::IsInLayerMask(r->gameObject, expectLayers);
        });
}

ENGINE_REGISTER(SelectorTextCondition)
void SelectorTextCondition::Reflect(engine::TypeBuilder<SelectorTextCondition>& t) {
    t.Field("exceptFonts", &SelectorTextCondition::exceptFonts)
        .Field("expectFonts", &SelectorTextCondition::expectFonts)
        .Field("exceptFontsStyle", &SelectorTextCondition::exceptFontsStyle)
        .Field("expectFontsStyle", &SelectorTextCondition::expectFontsStyle);
}

void SelectorTextCondition::BindToSelector() {
    SelectorCondition::BindToSelector();
    if (targetSelector) targetSelector->targetTypeName = "Text";
}

void SelectorTextCondition::CullResult() {
    if (!PreparedResults()) return;
    // The text's own data is not consulted: a listed name either equals kGameFont and matches
    // every Text, or matches none. A filled expectFonts without that name thus empties the
    // results.
    auto inFont = [](engine::Component* c, const std::string& font) { return dynamic_cast<engine::Text*>(c) && font == kGameFont; };
    auto inStyle = [](engine::Component* c, const engine::FontStyle& style) {
        auto* text = dynamic_cast<engine::Text*>(c);
        // Styles must be equal as whole values; one that merely includes the wanted style is no
        // match.
        return text && text->fontStyle == style;
    };
    Except<std::string>(exceptFonts, inFont);
    // A result that is not a Text matches no font, so a filled expectFonts removes it before the
    // style tests see it.
    Expect<std::string>(expectFonts, inFont);
    Except<engine::FontStyle>(exceptFontsStyle, inStyle);
    // What is not a text passes the style expectation untouched.
    Expect<engine::FontStyle>(expectFontsStyle, [&](engine::Component* c, const engine::FontStyle& style) {
        // The first half spares results that inStyle would reject merely for not being a Text.
        return !dynamic_cast<engine::Text*>(c) || inStyle(c, style);
    });
}

ENGINE_REGISTER(SelectorTransformCondition)
void SelectorTransformCondition::Reflect(engine::TypeBuilder<SelectorTransformCondition>& t) {
    // Registers the individual culls by name beside the fields; CullBy stays private, as it takes
    // a function pointer.
    t.Field("targetValue", &SelectorTransformCondition::targetValue)
        .Field("flag", &SelectorTransformCondition::flag)
        .Method("CullTranformLocalPositionX", &SelectorTransformCondition::CullTranformLocalPositionX)
        .Method("CullTranformLocalPositionY", &SelectorTransformCondition::CullTranformLocalPositionY)
        .Method("CullTranformLocalPositionZ", &SelectorTransformCondition::CullTranformLocalPositionZ)
        .Method("CullTranformLocalRotationX", &SelectorTransformCondition::CullTranformLocalRotationX)
        .Method("CullTranformLocalRotationY", &SelectorTransformCondition::CullTranformLocalRotationY)
        .Method("CullTranformLocalRotationZ", &SelectorTransformCondition::CullTranformLocalRotationZ)
        .Method("CullTranformLocalScaleX", &SelectorTransformCondition::CullTranformLocalScaleX)
        .Method("CullTranformLocalScaleY", &SelectorTransformCondition::CullTranformLocalScaleY)
        .Method("CullTranformLocalScaleZ", &SelectorTransformCondition::CullTranformLocalScaleZ);
}

// Equality is exact, with no tolerance, so 0.1f + 0.2f need not equal a typed 0.3f. A flag other
// than -1, 0 or 1 is false for any pair, which makes CullBy remove every result.
bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
    switch (flag) {
        case 0: return a == b;
        case 1: return a > b;
        case -1: return a < b;
        default: return false;
    }
}

// Keeps the results whose value compares true against targetValue. With targetValue 2 and flag 1,
// values 1, 2 and 3 leave only 3. Calls add up, since each one works on what the previous one left
// in the selector.
void SelectorTransformCondition::CullBy(float (*read)(engine::Transform*)) {
    if (!targetSelector) return;
    std::erase_if(targetSelector->results, [&](const engine::Ref<engine::Component>& r) {
        // The missing check comes first because this path does not go through PreparedResults, and
        // read would otherwise be given the transform of an absent entry.
        return !r || !CompareFloat(read(r->transform), targetValue, flag);
    });
}

namespace {
// World-space Euler angles in 0..360.
float Angle(float degrees) { return degrees < 0 ? degrees + 360 : degrees; }
}  // namespace

// These readers capture nothing, which is what lets the lambdas convert to the plain function
// pointer CullBy takes.
void SelectorTransformCondition::CullTranformLocalPositionX() { CullBy([](engine::Transform* t) { return t->LocalPosition().x; }); }
void SelectorTransformCondition::CullTranformLocalPositionY() { CullBy([](engine::Transform* t) { return t->LocalPosition().y; }); }
void SelectorTransformCondition::CullTranformLocalPositionZ() { CullBy([](engine::Transform* t) { return t->LocalPosition().z; }); }
// Angle adds 360 to a negative reading, so a turn of -90 is compared as 270 and targetValue has to
// be given in that form.
void SelectorTransformCondition::CullTranformLocalRotationX() { CullBy([](engine::Transform* t) { return Angle(t->Rotation().EulerAngles().x); }); }
void SelectorTransformCondition::CullTranformLocalRotationY() { CullBy([](engine::Transform* t) { return Angle(t->Rotation().EulerAngles().y); }); }
void SelectorTransformCondition::CullTranformLocalRotationZ() { CullBy([](engine::Transform* t) { return Angle(t->Rotation().EulerAngles().z); }); }
// Scale is compared with its sign: a mirrored axis of -1 is less than 0 and does not equal 1.
void SelectorTransformCondition::CullTranformLocalScaleX() { CullBy([](engine::Transform* t) { return t->LocalScale().x; }); }
void SelectorTransformCondition::CullTranformLocalScaleY() { CullBy([](engine::Transform* t) { return t->LocalScale().y; }); }
void SelectorTransformCondition::CullTranformLocalScaleZ() { CullBy([](engine::Transform* t) { return t->LocalScale().z; }); }
