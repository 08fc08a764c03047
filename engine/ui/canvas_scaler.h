#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace engine {

// How a root canvas's units map to screen pixels.
class CanvasScaler : public Behaviour {
    ENGINE_COMPONENT(CanvasScaler, Behaviour)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // for ConstantPixelSize (and physical size: no DPI is known)
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 matches width, 1 height, between blends logarithmically

    // Screen pixels per canvas unit for the current Screen size.
    float ScaleFactor() const;
    // The same for a given screen size; a zero or negative reference size counts as one pixel.
    float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace engine
