/*
 * Computes one pixel of one layer, treating the four channels alike: pick a weight, combine,
 * clamp, blend, then apply the write mask. It keeps no state, so the caller feeds each result back
 * as the next layer's previous colour.
 */
#include "tools/composite/composite_map_pass.h"

#include <algorithm>

namespace {
using Op = CompositeMapLayer::eLayerOperation;
using Channel = CompositeMapLayer::eMaskChannel;

float Apply(Op op, float previous, float source) {
    switch (op) {
        case Op::Normal: return source;
        case Op::Multiply: return previous * source;
        case Op::Add: return previous + source;
        case Op::Subtract: return previous - source;
        case Op::InvSubtract: return source - previous;
    }
    // Reached only by a value outside the enum, which then acts as Normal.
    return source;
}
}  // namespace

engine::Color CompositeMapPass::Combine(const CompositeMapLayer& layer, engine::Color previous, engine::Color map,
                                        bool hasMap, engine::Color mask, bool hasMask) {
    const float prev[4] = {previous.r, previous.g, previous.b, previous.a};
    const float tint[4] = {layer.Mul.r, layer.Mul.g, layer.Mul.b, layer.Mul.a};
    const float texel[4] = {map.r, map.g, map.b, map.a};
    const float maskRgba[4] = {mask.r, mask.g, mask.b, mask.a};
    const float write[4] = {layer.WriteMask.x, layer.WriteMask.y, layer.WriteMask.z, layer.WriteMask.w};
    float out[4];
    for (int i = 0; i < 4; ++i) {
        float weight = 1;
        if (hasMask) weight = layer.MaskChannel == Channel::RGBA ? maskRgba[i] : maskRgba[static_cast<int>(layer.MaskChannel)];
        // Without a mask the weight is 1, so inverting gives 0 and the layer changes nothing.
        if (layer.InverseMask) weight = 1 - weight;
        const float source = hasMap ? texel[i] * tint[i] : tint[i];
        // Clamped before blending: 0.25 minus 0.75 becomes 0, and weight 0.5 then gives 0.125.
        const float combined = std::clamp(Apply(layer.LayerOperation, prev[i], source), 0.0f, 1.0f);
        const float blended = prev[i] + (combined - prev[i]) * weight;
        out[i] = prev[i] + (blended - prev[i]) * std::clamp(write[i], 0.0f, 1.0f);
    }
    return {out[0], out[1], out[2], out[3]};
}
