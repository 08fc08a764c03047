/*
 * Finds the two neighbouring keys around a position and blends their colours by how far the
 * position lies between them.
 */
#include "framework/ui/color_gradient.h"

#include <algorithm>

void ColorGradientKey::Reflect(engine::RecordBuilder<ColorGradientKey>& b) {
    b.Field("time", &ColorGradientKey::time).Field("color", &ColorGradientKey::color);
}

void ColorGradient::Reflect(engine::RecordBuilder<ColorGradient>& b) {
    b.Field("keys", &ColorGradient::keys);
}

engine::Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return engine::Color::White();
    // Sorting works on a copy because Evaluate is const and keys may be stored in any order.
    std::vector<ColorGradientKey> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    if (t <= sorted.front().time) return sorted.front().color;
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (t > sorted[i].time) continue;
        float span = sorted[i].time - sorted[i - 1].time;
        // Keys at 0.2 and 0.6 with t = 0.3 give 0.1 / 0.4 = 0.25.
        float f = span > 0 ? (t - sorted[i - 1].time) / span : 1.0f;
        return engine::Color::Lerp(sorted[i - 1].color, sorted[i].color, f);
    }
    return sorted.back().color;
}
