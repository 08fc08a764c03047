#pragma once
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "tools/authoring/color_slot.h"

namespace engine {
class Text;
}

// Inspects colours: the pixels of a texture with the highest red, blue and green, and the colour a
// text shows, for reading in the developer console.
class ColorShow : public engine::Behaviour {
    ENGINE_COMPONENT(ColorShow, engine::Behaviour)
public:
    engine::Ref<engine::Text> targetText;
    engine::Color32 targetColor{0, 0, 0, 0};
    ColorValue currentMax;
    engine::Ref<engine::Texture2D> targetTexture;
    engine::Ref<engine::Texture2D> preTexture;
    int listCount = 3;
    std::vector<ColorValue> maxR, maxB, maxG;

    void UpdateValue();
    // High to low: -1 when a > b, 1 when a < b.
    static int FloatCompare(float a, float b) { return a > b ? -1 : a < b ? 1 : 0; }
    void Update() override;
};
