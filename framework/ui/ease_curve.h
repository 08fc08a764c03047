#pragma once
#include <vector>

#include "engine/core/reflection.h"

// An easing curve authored in content: keys over elapsed fraction 0..1 mapping to progress, with
// Hermite tangents between keys. An empty curve gives progress 0 everywhere.
struct EaseCurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void Reflect(engine::RecordBuilder<EaseCurveKey>& b);
};

struct EaseCurve {
    std::vector<EaseCurveKey> keys;

    // Before the first key the first value holds, after the last key the last value.
    float Evaluate(float t) const;

    static void Reflect(engine::RecordBuilder<EaseCurve>& b);
};
