#pragma once
// The kinds of selector conditions: each culls the selector's results by one family of tests.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/ui/text.h"
#include "tools/authoring/selector_condition.h"

// Keeps results whose object has (or, without `expectComponent`, lacks) a component type.
class SelectorComponentCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorComponentCondition, SelectorCondition)
public:
    std::string targetComponentName = "Collider";
    bool expectComponent = false;

    static bool CheckComponentWithRequire(engine::Transform* target, const std::string& componentName, bool requireFlag);
    void BindToSelector() override;
    void CullResult() override;
};

// A marker without a test.
class SelectorEditorFlagCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorEditorFlagCondition, SelectorCondition)
};

class SelectorImageCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorImageCondition, SelectorCondition)
public:
    std::vector<engine::Ref<engine::Sprite>> exceptSprites;
    std::vector<engine::Ref<engine::Sprite>> expectSprites;

    void BindToSelector() override;
    void CullResult() override;
};

// Tests the mesh a MeshFilter holds: the mesh itself, words of its name (case-sensitive) and its
// number of sub-meshes (a mesh with triangles is one here, an empty one none).
class SelectorMeshCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorMeshCondition, SelectorCondition)
public:
    std::vector<engine::Ref<engine::Mesh>> exceptMeshs;
    std::vector<engine::Ref<engine::Mesh>> expectMeshs;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;
    bool requireSingleSubMesh = false;
    bool requireMultiSubMesh = false;

    void BindToSelector() override;
    void CullResult() override;
};

// Names are compared upper-cased, so "wall" matches "WallLeft".
class SelectorNameCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorNameCondition, SelectorCondition)
public:
    std::vector<std::string> parentKeyWords;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;

    void CullResult() override;
};

class SelectorRendererCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorRendererCondition, SelectorCondition)
public:
    std::vector<engine::Ref<engine::Material>> exceptMaterials;
    std::vector<engine::Ref<engine::Material>> expectMaterials;
    std::vector<engine::Ref<engine::Texture2D>> exceptTextures;
    std::vector<engine::Ref<engine::Texture2D>> expectTextures;
    std::vector<std::string> exceptShaders;
    std::vector<std::string> expectShaders;
    bool requireSingleMatetrial = false;
    bool requireMultiMatetrial = false;
    std::string texturePropertyName = "_MainTex";

    static bool ContainTargetMaterial(const engine::Renderer* renderer, const engine::Material* material);
    static bool ContainTargetTexture(const engine::Renderer* renderer, const std::string& propertyName,
                                     const engine::Texture2D* texture);
    static bool ContainTargetShader(const engine::Renderer* renderer, const std::string& shader);
    void BindToSelector() override;
    void CullResult() override;
};

// Tags match as case-sensitive parts; a layer mask of 0 switches its test off.
class SelectorTagAndLayerCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorTagAndLayerCondition, SelectorCondition)
public:
    std::vector<std::string> exceptTags;
    std::vector<std::string> expectTags;
    int exceptLayers = 0;
    int expectLayers = 0;

    void CullResult() override;
};

// Tests texts by font face (by name: every text is drawn with the game's one face) and font style.
class SelectorTextCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorTextCondition, SelectorCondition)
public:
    static constexpr const char* kGameFont = "DejaVu Sans";

    std::vector<std::string> exceptFonts;
    std::vector<std::string> expectFonts;
    std::vector<engine::FontStyle> exceptFontsStyle;
    std::vector<engine::FontStyle> expectFontsStyle;

    void BindToSelector() override;
    void CullResult() override;
};

// Culls on one transform value at a time, on demand.
class SelectorTransformCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorTransformCondition, SelectorCondition)
public:
    float targetValue = 0;
    int flag = 0;  // -1 less, 0 equal, 1 greater

    static bool CompareFloat(float a, float b, int flag);
    void CullTranformLocalPositionX();
    void CullTranformLocalPositionY();
    void CullTranformLocalPositionZ();
    void CullTranformLocalRotationX();
    void CullTranformLocalRotationY();
    void CullTranformLocalRotationZ();
    void CullTranformLocalScaleX();
    void CullTranformLocalScaleY();
    void CullTranformLocalScaleZ();

private:
    void CullBy(float (*read)(engine::Transform*));
};
