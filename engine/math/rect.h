/*
 * Stores a rectangle as corner and size and derives the far edges on demand, so changing x or y
 * moves it whole.
 */
#pragma once
#include "engine/math/vector.h"

namespace engine {

// Axis-aligned rectangle: position of the minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // Takes edges, not sizes: MinMax(1, 2, 4, 6) has width 3 and height 4. Swapped edges give a
    // negative size, which contains no point.
    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) { return {xMin, yMin, xMax - xMin, yMax - yMin}; }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    bool Contains(Vector2 point) const;  // min edges inclusive, max edges exclusive
    bool Overlaps(const Rect& other) const;
    // Exact, unlike the vectors' approximate equality.
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
