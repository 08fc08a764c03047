#pragma once
#include "engine/math/color.h"
#include "tools/composite/composite_map_layer.h"

// The per-pixel rule of the composite pass: the layer's source (its map tinted by `Mul`, or `Mul`
// alone) combined with the previous result by the operation, blended in by the mask's weight (the
// chosen channel, inverted on request; per channel for RGBA; 1 without a mask) and written only to
// the channels of the write mask. Colours are 0..1 and clamped.
struct CompositeMapPass {
    static engine::Color Combine(const CompositeMapLayer& layer, engine::Color previous, engine::Color map,
                                 bool hasMap, engine::Color mask, bool hasMask);
};
