#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class Image;
class InputField;
class RectTransform;
}  // namespace engine

// A colour with its red, green and blue channel values as a vector (0 to 255).
struct ColorValue {
    engine::Color32 color{0, 0, 0, 0};
    engine::Vector3 colorRGBValue;
    void SetColor(engine::Color32 value) {
        color = value;
        colorRGBValue = {static_cast<float>(value.r), static_cast<float>(value.g), static_cast<float>(value.b)};
    }
};

// An interactive picker in hue, saturation and brightness with red, green and blue entry: the
// square for the current hue with its dot, the hue bar with its arrow, six numeric fields, a swatch
// and an eyedropper that reads the rendered screen under the pointer.
class ColorSlot : public engine::Behaviour {
    ENGINE_COMPONENT(ColorSlot, engine::Behaviour)
public:
    int maxH = 359;
    int maxRgb = 255;
    bool inChangeSlotFlag = false;
    bool inChangeColorFlag = false;
    engine::Ref<engine::InputField> hInputField, sInputField, vInputField, rInputField, gInputField, bInputField;
    engine::Vector3 hArrowBeginPositon, hArrowEndPosition;
    engine::Ref<engine::RectTransform> hArrowTransform;
    engine::Vector3 svDotBeginPositon, svDotEndPosition;
    engine::Ref<engine::RectTransform> svDotTransform;
    engine::Ref<engine::Image> ColorImage;
    engine::Ref<engine::Image> colorTextureImage, slotTextureImage;

    int h() const { return h_; }
    int s() const { return s_; }
    int v() const { return v_; }
    int r() const { return r_; }
    int g() const { return g_; }
    int b() const { return b_; }
    engine::Color32 colorValue() const { return colorValue_; }
    void SetHue(int value);
    void SetSaturation(int value);
    void SetBrightness(int value);
    void SetRed(int value);
    void SetGreen(int value);
    void SetBlue(int value);
    void SetColorValueOnly(engine::Color32 value) { colorValue_ = value; }

    // Field handlers: the typed number (clamped 0..maxRgb) or the current value when it does not parse.
    void SetH(const engine::InputField* input) { SetHue(GetIntValue(input, h_)); }
    void SetS(const engine::InputField* input) { SetSaturation(GetIntValue(input, s_)); }
    void SetV(const engine::InputField* input) { SetBrightness(GetIntValue(input, v_)); }
    void SetR(const engine::InputField* input) { SetRed(GetIntValue(input, r_)); }
    void SetG(const engine::InputField* input) { SetGreen(GetIntValue(input, g_)); }
    void SetB(const engine::InputField* input) { SetBlue(GetIntValue(input, b_)); }
    int GetIntValue(const engine::InputField* input, int defaultValue) const;
    static void SetIntValue(engine::InputField* input, int value);
    void UpdateInputField();
    engine::Color32 SetColorValue(engine::Color32 color, bool updateDotTransform, bool updateColorTextureFlag);
    engine::Texture2D* GetColorTexture();
    // A sprite over the whole texture, pivot at its centre.
    static std::unique_ptr<engine::Sprite> TextureToDefaultSprite(engine::Texture2D* texture);
    engine::Texture2D* GetSlotTexture();
    void SetSlotTextureIndex(int index, engine::Color32 color);
    void OnUpdateHueColorTransform();
    void OnUpdateColorTransform();
    static void CheckRectPosition(engine::RectTransform* control, engine::Vector3 worldPosition, engine::Vector3 begin,
                                  engine::Vector3 end);
    engine::Routine GetPixelColor(std::function<void(engine::Color32)> callback);
    void PickColorResult(engine::Color32) {}

    // Hue in degrees, saturation and brightness 0..1.
    static std::array<float, 3> rgb2hsb(int r, int g, int b);
    std::array<int, 3> hsb2rgb(float h, float s, float v) const;
    engine::Color32 HSB2Color32(float h, float s, float v) const;
    // Saturation and brightness in percent.
    engine::Color32 HSB2Color32(int h, int s, int v) const;
    static engine::Color32 RGB2Color32(int r, int g, int b);

    void Start() override { SetColorValue(colorValue_, true, true); }
    void Update() override;

private:
    int h_ = 0, s_ = 0, v_ = 0, r_ = 0, g_ = 0, b_ = 0;
    engine::Color32 colorValue_{0, 0, 0, 0};
    std::unique_ptr<engine::Texture2D> colorTexture_, slotTexture_;
    std::unique_ptr<engine::Sprite> colorSprite_, slotSprite_;
};
