#pragma once
#include <cstdint>

#include "engine/core/transform.h"

namespace engine::detail {

// Whether a transform from `part` up to (not including) `body` was placed or reparented after
// `stamp` (taken from `Transform::PlacementClock`), or `body` is no longer above it: what was
// worked out from the transforms between them then may no longer hold.
inline bool ChainChangedSince(const Transform* part, const Transform* body, std::uint64_t stamp) {
    for (const Transform* t = part; t != body; t = t->Parent())
        if (!t || t->PlacementStamp() > stamp) return true;
    return false;
}

}  // namespace engine::detail
