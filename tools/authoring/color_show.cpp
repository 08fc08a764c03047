/*
 * Ranks a texture's pixels by red, blue and green, keeping the strongest listCount of each, and
 * tracks a text's colour. Update ranks again only when another texture is assigned; after a change
 * to listCount or to the same texture's pixels, UpdateValue must be called directly.
 */
#include "tools/authoring/color_show.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/ui/text.h"

ENGINE_REGISTER(ColorShow)
void ColorShow::Reflect(engine::TypeBuilder<ColorShow>& t) {
    t.Field("targetText", &ColorShow::targetText)
        .Field("targetTexture", &ColorShow::targetTexture)
        .Field("listCount", &ColorShow::listCount)
        .Method("UpdateValue", &ColorShow::UpdateValue);
}

void ColorShow::UpdateValue() {
    // Clearing the texture keeps the old lists and preTexture, so assigning the same texture again
    // does not rank it anew.
    if (!targetTexture) return;
    preTexture = targetTexture;
    std::vector<engine::Color32> pixels;
    const engine::Texture2D& texture = *targetTexture;
    pixels.reserve(static_cast<size_t>(texture.Width()) * texture.Height());
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x) pixels.push_back(texture.GetPixel(x, y));
    auto fill = [&](std::vector<ColorValue>& list, std::uint8_t engine::Color32::*channel) {
        // All three passes reorder the same pixels, so ties in blue keep their order by red.
        std::stable_sort(pixels.begin(), pixels.end(),
                         [&](const engine::Color32& a, const engine::Color32& b) { return a.*channel > b.*channel; });
        list.clear();
        // A listCount of zero or less leaves the list empty.
        for (size_t i = 0; i < pixels.size() && static_cast<int>(i) < listCount; ++i) {
            ColorValue value;
            value.SetColor(pixels[i]);
            list.push_back(value);
        }
    };
    fill(maxR, &engine::Color32::r);
    fill(maxB, &engine::Color32::b);
    fill(maxG, &engine::Color32::g);
}

void ColorShow::Update() {
    if (targetTexture.Get() != preTexture.Get()) UpdateValue();
    if (targetText) targetColor = engine::Color32::From(targetText->color);
    currentMax.SetColor(targetColor);
}
