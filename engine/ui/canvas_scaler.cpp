/*
 * Turns a scaler's settings and a screen size into one factor. The live screen size is just one
 * input to the calculation, so any other size can be tried without touching global state.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "engine/ui/screen.h"

namespace engine {

ENGINE_REGISTER(CanvasScaler)

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

namespace {
// Below this a canvas would be unboundedly large; a broken setting must not divide by zero.
constexpr float kMinScale = 0.01f;
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    float scale = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        float sw = std::max(screenSize.x, 1.0f);
        float sh = std::max(screenSize.y, 1.0f);
        float rw = std::max(referenceResolution.x, 1.0f);
        float rh = std::max(referenceResolution.y, 1.0f);
        switch (screenMatchMode) {
            // On a 1600x600 screen with an 800x600 reference the ratios are 2 and 1. Expand takes
            // 1, so the whole reference area fits; Shrink takes 2, so the canvas never exceeds it.
            case ScreenMatchMode::Expand: scale = std::min(sw / rw, sh / rh); break;
            case ScreenMatchMode::Shrink: scale = std::max(sw / rw, sh / rh); break;
            default: {
                // Opposite ratios cancel when blended as logarithms: 2 and 0.5 become 1 and -1,
                // and a match of 0.5 gives 2^0 = 1, where a plain average gives 1.25.
                float logWidth = std::log2(sw / rw);
                float logHeight = std::log2(sh / rh);
                scale = std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
            }
        }
    }
    // Written as a negation so that NaN, which fails every comparison, also ends up at the
    // minimum.
    if (!(scale >= kMinScale)) scale = kMinScale;
    return scale;
}

}  // namespace engine
