#pragma once
#include <vector>

#include "engine/core/reflection.h"
#include "engine/math/color.h"

// A colour gradient authored in content: colours at positions 0..1, blended linearly between.
struct ColorGradientKey {
    float time = 0;
    engine::Color color = engine::Color::White();

    static void Reflect(engine::RecordBuilder<ColorGradientKey>& b);
};

struct ColorGradient {
    std::vector<ColorGradientKey> keys;

    // Keys in any order; before the first and after the last the end colours hold; white when
    // there are no keys.
    engine::Color Evaluate(float t) const;

    static void Reflect(engine::RecordBuilder<ColorGradient>& b);
};
