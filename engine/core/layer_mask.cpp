/*
 * Keeps one shared table of 32 layer names, which SetNames replaces whole, for lookups both ways.
 */
#include "engine/core/layer_mask.h"

namespace engine {
namespace {
std::string names[32] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
}

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match one.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? names[layer] : std::string(); }

int LayerMask::GetMask(std::initializer_list<std::string> layerNames) {
    int mask = 0;
    for (auto& name : layerNames) {
        int layer = NameToLayer(name);
        // Unknown names add no bit; with the initial names, "Water" and "UI" give 16 + 32 = 48.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetNames(const std::string newNames[32]) {
    for (int i = 0; i < 32; ++i) names[i] = newNames[i];
}

}  // namespace engine
