/*
 * Tests a rectangle against a point or another rectangle; rectangles that merely share an edge do
 * not overlap.
 */
#include "engine/math/rect.h"

namespace engine {

bool Rect::Contains(Vector2 point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
}

}  // namespace engine
