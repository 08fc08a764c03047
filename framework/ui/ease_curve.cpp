/*
 * Turns an elapsed fraction into progress by finding the two keys around it and blending their
 * values and tangents. The search relies on keys being in ascending time order; nothing here sorts
 * them.
 */
#include "framework/ui/ease_curve.h"

void EaseCurveKey::Reflect(engine::RecordBuilder<EaseCurveKey>& b) {
    b.Field("time", &EaseCurveKey::time)
        .Field("value", &EaseCurveKey::value)
        .Field("inTangent", &EaseCurveKey::inTangent)
        .Field("outTangent", &EaseCurveKey::outTangent);
}

void EaseCurve::Reflect(engine::RecordBuilder<EaseCurve>& b) {
    b.Field("keys", &EaseCurve::keys);
}

float EaseCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const EaseCurveKey& a = keys[i - 1];
        const EaseCurveKey& b = keys[i];
        // Stopping at the first key not earlier than t leaves a.time < t <= b.time. With keys (0,
        // 0) and (1, 1) and flat tangents, t = 0.25 gives 0.15625.
        if (t > b.time) continue;
        float span = b.time - a.time;
        if (span <= 0) return b.value;
        float s = (t - a.time) / span;
        float s2 = s * s;
        float s3 = s2 * s;
        // Cubic Hermite: tangents are slopes per unit of time, so they scale with the span.
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
               (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
    }
    return keys.back().value;
}
