#pragma once
#include <memory>

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "tools/composite/composite_map.h"

namespace engine {
class RawImage;
class Renderer;
}  // namespace engine

// Composite maps edited while the game runs: a click on the model picks the region under the
// pointer through the layout map's output, and the "Editor" window's sliders change that region's
// diffuse colour and its metallic and smoothness, re-rendering the map at once.
class InGameUsageExample : public engine::Behaviour {
    ENGINE_COMPONENT(InGameUsageExample, engine::Behaviour)
public:
    engine::Ref<engine::Texture2D> Logo;
    engine::Ref<CompositeMap> DiffuseCompositeMap;
    engine::Ref<CompositeMap> ReflectionCompositeMap;
    engine::Ref<CompositeMap> Layout;
    int SelectedLayoutLayer = -1;
    int SelectedDiffuseLayer = -1;
    int SelectedReflectionLayer = -1;
    int NeedSelect = 0;  // 1 after a press, 2 after the release that ends a click
    engine::Rect EditorRect{5, 5, 180, 180};
    // The model whose material shows the diffuse output (as "_MainTex") and the reflection output
    // (as "_MetallicGlossMap"); the logo and the selected region's mask are shown by these images.
    engine::Ref<engine::Renderer> model;
    engine::Ref<engine::RawImage> logoImage;
    engine::Ref<engine::RawImage> maskPreview;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnEditorWindowGUI(int id);

    // The working copies (the stored assets stay as they are); none before Start.
    CompositeMap* Diffuse() const { return diffuse_.get(); }
    CompositeMap* Reflection() const { return reflection_.get(); }

private:
    void TrackClick();
    void Select();
    // The pointer in interface units from the top left.
    static engine::Vector2 PointerOnScreen();

    std::unique_ptr<CompositeMap> diffuse_;
    std::unique_ptr<CompositeMap> reflection_;
    engine::Vector2 pressedAt_;
};
