/*
 * Composes a stack of layers into one texture on the CPU. Render settles the output texture, runs
 * CompositeMapPass::Combine over a float buffer layer by layer, then writes the buffer out in one
 * go. Layer order matters, because each layer takes the previous result as input. Copies share an
 * output that already exists.
 */
#include "tools/composite/composite_map.h"

#include <algorithm>

#include "tools/composite/composite_map_pass.h"

namespace {

// Scales by integer division: for x = 3 in a width of 8, a texture 4 wide gives 3 * 4 / 8 = 1. The
// texture must not be empty, or the index becomes -1.
engine::Color Sample(const engine::Texture2D& texture, int x, int y, int width, int height) {
    // Nearest texel at the same place of the picture, whatever its size.
    const int tx = std::min(texture.Width() - 1, x * texture.Width() / width);
    const int ty = std::min(texture.Height() - 1, y * texture.Height() / height);
    return texture.GetPixel(tx, ty).ToColor();
}

}  // namespace

// Takes the maximum per axis, so layers of 256x64 and 128x512 give 256x512, a size neither has.
// Without layers it is 1x1.
engine::Vector2 CompositeMap::GetOutputFileDimensions() const {
    engine::Vector2 size{1, 1};
    for (const CompositeMapLayer& layer : Layers) {
        const engine::Vector2 each = layer.GetDimensions();
        size = {std::max(size.x, each.x), std::max(size.y, each.y)};
    }
    return size;
}

void CompositeMap::Render() {
    if (!OutputTexture) {
        const engine::Vector2 size = GetOutputFileDimensions();
        madeOutput_ = std::make_shared<engine::Texture2D>(static_cast<int>(size.x), static_cast<int>(size.y));
        madeOutput_->SetName(Name().empty() ? "CompositeMap" : Name());
        OutputTexture = madeOutput_.get();
    }
    const int width = OutputTexture->Width(), height = OutputTexture->Height();
    // Starts from transparent black, so earlier output does not show through.
    std::vector<engine::Color> result(static_cast<size_t>(width) * static_cast<size_t>(height), engine::Color(0, 0, 0, 0));
    for (const CompositeMapLayer& layer : Layers) {
        if (!layer.Enabled) continue;
        const engine::Texture2D* mask = layer.Mask.Get();
        const engine::Texture2D* map = layer.Map.Get();
        const bool hasMask = mask && mask->Width() > 0 && mask->Height() > 0;
        const bool hasMap = map && map->Width() > 0 && map->Height() > 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                engine::Color& pixel = result[static_cast<size_t>(y) * width + x];
                pixel = CompositeMapPass::Combine(layer, pixel, hasMap ? Sample(*map, x, y, width, height) : engine::Color(),
                                                  hasMap, hasMask ? Sample(*mask, x, y, width, height) : engine::Color(),
                                                  hasMask);
            }
    }
    // Written only after all layers, so a layer that samples OutputTexture reads its content from
    // before this call.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) OutputTexture->SetPixel(x, y, engine::Color32::From(result[static_cast<size_t>(y) * width + x]));
    OutputTexture->Apply();
}

std::unique_ptr<CompositeMap> CompositeMap::Copy() const {
    auto copy = std::make_unique<CompositeMap>();
    copy->SetName(Name());
    copy->Layers = Layers;
    copy->OutputTexture = OutputTexture;
    copy->OutputPath = OutputPath;
    copy->AutoSaveOnClose = AutoSaveOnClose;
    copy->Changed = Changed;
    // Shares ownership, so the texture outlives whichever map goes first. Before a first Render
    // there is nothing to share, and each map makes its own.
    copy->madeOutput_ = madeOutput_;
    return copy;
}
