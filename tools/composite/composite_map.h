#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "tools/composite/composite_map_layer.h"

// A stored stack of layers composed into one texture (Resources/PATH.composite.json, format in
// content/README.md). The composition runs on the CPU with the rule of the "Hidden/CompositeMap"
// pass (see CompositeMapPass), so it gives the same texture in the window and headless; the output
// is uploaded again by the renderer after each Render.
class CompositeMap : public engine::Object {
public:
    std::vector<CompositeMapLayer> Layers;
    engine::Ref<engine::Texture2D> OutputTexture;
    std::string OutputPath;  // for authoring: where the output image is saved
    bool AutoSaveOnClose = true;
    bool Changed = false;

    // The size the output texture gets when it is made: the largest of the layers' sizes.
    engine::Vector2 GetOutputFileDimensions() const;
    void MarkAsChanged() { Changed = true; }
    // Composes the enabled layers, first to last, into OutputTexture (made on first use with the
    // output size, and kept with its size afterwards).
    void Render();
    // A copy with the same layers that writes into the same output texture (edits of the copy's
    // layers leave this asset's alone).
    std::unique_ptr<CompositeMap> Copy() const;

    static constexpr const char* kShaderName = "Hidden/CompositeMap";

private:
    // The output made by Render, shared with copies.
    std::shared_ptr<engine::Texture2D> madeOutput_;
};
