#pragma once
#include "engine/assets/texture.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

// One layer of a composite map: a map (or plain colour) tinted by `Mul`, combined with the result
// so far by an operation, weighted by a channel of the mask and written to the chosen channels.
struct CompositeMapLayer {
    enum class eLayerOperation : int { Normal = 0, Multiply = 1, Add = 2, Subtract = 3, InvSubtract = 4 };
    enum class eMaskChannel : int { Red = 0, Green = 1, Blue = 2, Alpha = 3, RGBA = 4 };

    bool Enabled = true;
    engine::Ref<engine::Texture2D> Mask;
    eMaskChannel MaskChannel = eMaskChannel::Red;
    bool InverseMask = false;
    engine::Color Mul{1, 1, 1, 1};
    engine::Ref<engine::Texture2D> Map;
    eLayerOperation LayerOperation = eLayerOperation::Normal;
    engine::Vector4 WriteMask{1, 1, 1, 1};

    CompositeMapLayer() = default;
    explicit CompositeMapLayer(engine::Texture2D* mask) : Mask(mask) {}

    // (1, 1), grown to the mask's size and then to cover the map's; a disabled layer stays (1, 1).
    engine::Vector2 GetDimensions() const;
};
