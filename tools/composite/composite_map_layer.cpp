/*
 * Works out the size a layer asks for, per axis: a 512x16 mask with a 64x128 map gives 512x128.
 */
#include "tools/composite/composite_map_layer.h"

#include <algorithm>

engine::Vector2 CompositeMapLayer::GetDimensions() const {
    engine::Vector2 size{1, 1};
    if (!Enabled) return size;
    if (Mask) size = {static_cast<float>(Mask->Width()), static_cast<float>(Mask->Height())};
    if (Map) size = {std::max(size.x, static_cast<float>(Map->Width())), std::max(size.y, static_cast<float>(Map->Height()))};
    return size;
}
