/*
 * Keeps one chosen colour in step with a hue bar, a saturation and brightness square, six number
 * fields and a swatch. Typed numbers and handle drags are turned into a Color32 and passed to
 * SetColorValue, which stores it, works the six channel numbers out again from its bytes and
 * refreshes the controls. Its two flags say whether the handles move and whether the square is
 * redrawn. Update follows the pointer along the hue bar while inChangeSlotFlag is set, and
 * OnUpdateColorTransform does the same for the square once per call. The slot owns the textures
 * and sprites it makes and replaces them on each rebuild.
 */
#include "tools/authoring/color_slot.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace {
// The result is null when the variant holds no input field and the slot's own reference is unset;
// GetIntValue then answers with the current value.
engine::InputField* FieldOf(const engine::Variant& passed, const engine::Ref<engine::InputField>& own) {
    auto* field = passed.AsObject<engine::InputField>();
    return field ? field : own.Get();
}
}  // namespace

ENGINE_REGISTER(ColorSlot)
void ColorSlot::Reflect(engine::TypeBuilder<ColorSlot>& t) {
    t.Field("maxH", &ColorSlot::maxH)
        .Field("maxRgb", &ColorSlot::maxRgb)
        .Field("inChangeSlotFlag", &ColorSlot::inChangeSlotFlag)
        .Field("hInputField", &ColorSlot::hInputField)
        .Field("sInputField", &ColorSlot::sInputField)
        .Field("vInputField", &ColorSlot::vInputField)
        .Field("rInputField", &ColorSlot::rInputField)
        .Field("gInputField", &ColorSlot::gInputField)
        .Field("bInputField", &ColorSlot::bInputField)
        .Field("hArrowBeginPositon", &ColorSlot::hArrowBeginPositon)
        .Field("hArrowEndPosition", &ColorSlot::hArrowEndPosition)
        .Field("hArrowTransform", &ColorSlot::hArrowTransform)
        .Field("svDotBeginPositon", &ColorSlot::svDotBeginPositon)
        .Field("svDotEndPosition", &ColorSlot::svDotEndPosition)
        .Field("svDotTransform", &ColorSlot::svDotTransform)
        .Field("ColorImage", &ColorSlot::ColorImage)
        .Field("colorTextureImage", &ColorSlot::colorTextureImage)
        .Field("slotTextureImage", &ColorSlot::slotTextureImage)
        // The six field handlers: the field an event passes, or else the slot's own field.
        .Method("SetH", [](ColorSlot& slot, const engine::Variant& v) { slot.SetH(FieldOf(v, slot.hInputField)); })
        .Method("SetS", [](ColorSlot& slot, const engine::Variant& v) { slot.SetS(FieldOf(v, slot.sInputField)); })
        .Method("SetV", [](ColorSlot& slot, const engine::Variant& v) { slot.SetV(FieldOf(v, slot.vInputField)); })
        .Method("SetR", [](ColorSlot& slot, const engine::Variant& v) { slot.SetR(FieldOf(v, slot.rInputField)); })
        .Method("SetG", [](ColorSlot& slot, const engine::Variant& v) { slot.SetG(FieldOf(v, slot.gInputField)); })
        .Method("SetB", [](ColorSlot& slot, const engine::Variant& v) { slot.SetB(FieldOf(v, slot.bInputField)); })
        .Method("OnUpdateColorTransform", &ColorSlot::OnUpdateColorTransform)
        // The hue bar's press and release set and clear the drag flag.
        .Method("inChangeSlotFlag", [](ColorSlot& slot, const engine::Variant& v) { slot.inChangeSlotFlag = v.AsBool(); })
        // The eyedropper as a scene starts it: the colour under the pointer becomes the picker's.
        .Method("GetPixelColor",
                [](ColorSlot& slot, const engine::Variant&) {
                    // The callback runs at a frame's end, after this call has returned, so it
                    // holds a Ref it can test instead of relying on the slot reference still being
                    // valid.
                    engine::Ref<ColorSlot> self(&slot);
                    slot.StartCoroutine(slot.GetPixelColor([self](engine::Color32 picked) {
                        if (self) self->SetColorValue(picked, true, true);
                    }));
                })
        .Method("GetSlotTexture", [](ColorSlot& slot, const engine::Variant&) { slot.GetSlotTexture(); });
}

// The largest channel picks the base angle (red 0, green 120, blue 240) and the difference of the
// other two shifts it by up to 60 degrees. For 255, 128, 0 the spread d is 255 and the hue 60 *
// 128 / 255, about 30.1, with saturation and brightness 1. Greys have no spread and keep hue 0;
// black also skips the division by max.
std::array<float, 3> ColorSlot::rgb2hsb(int r, int g, int b) {
    r = std::clamp(r, 0, 255), g = std::clamp(g, 0, 255), b = std::clamp(b, 0, 255);
    const int max = std::max({r, g, b}), min = std::min({r, g, b});
    const float d = static_cast<float>(max - min);
    float hue = 0;
    if (d > 0) {
        // With red largest and blue above green the shift is negative, so a full turn is added:
        // 255, 0, 128 gives 360 - 30.1, about 329.9. Since d is a float, the divisions keep their
        // fractions.
        if (max == r && g >= b) hue = 60 * (g - b) / d;
        else if (max == r) hue = 360 + 60 * (g - b) / d;
        else if (max == g) hue = 120 + 60 * (b - r) / d;
        else hue = 240 + 60 * (r - g) / d;
    }
    return {hue, max == 0 ? 0.0f : d / max, max / 255.0f};
}

// Splits the hue circle into six sectors of 60 degrees and blends within one of them. Hue 210,
// saturation 0.5, brightness 1 gives h 3.5, sector 3, f 0.5, p 0.5 and q 0.75; row 3 is p, q, v,
// so the result is 127, 191, 255.
std::array<int, 3> ColorSlot::hsb2rgb(float h, float s, float v) const {
    h = std::clamp(h, 0.0f, static_cast<float>(maxH)) / 60;
    s = std::clamp(s, 0.0f, 1.0f), v = std::clamp(v, 0.0f, 1.0f);
    // The sector indexes the six rows of channels, so their order must follow the hue circle from
    // red onwards.
    const int sector = static_cast<int>(std::fmod(h, 6.0f));
    const float f = h - sector;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float channels[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    // The product is exact in double, and the cast then drops the fraction: 0.5 gives 127.5 and
    // ends as 127.
    auto to = [](float c) { return static_cast<int>(static_cast<double>(c) * 255.0); };
    return {to(channels[sector][0]), to(channels[sector][1]), to(channels[sector][2])};
}

engine::Color32 ColorSlot::HSB2Color32(float h, float s, float v) const {
    auto rgb = hsb2rgb(h, s, v);
    return RGB2Color32(rgb[0], rgb[1], rgb[2]);
}

// Percent to a fraction as floats: whole-number division would drop every value below 100 to 0.
engine::Color32 ColorSlot::HSB2Color32(int h, int s, int v) const {
    // The cast on h makes all three arguments floats and so selects the float overload; with h
    // left an int the call would be ambiguous.
    return HSB2Color32(static_cast<float>(h), s / 100.0f, v / 100.0f);
}

// A value outside 0 to 255 is cut to its low eight bits, not clamped, so 256 becomes 0. Alpha is
// set to 255, so every channel edit yields an opaque colour.
engine::Color32 ColorSlot::RGB2Color32(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r & 0xFF), static_cast<std::uint8_t>(g & 0xFF), static_cast<std::uint8_t>(b & 0xFF), 255};
}

// Every pixel of the square depends on the hue, so it is redrawn. The handles stay put, as a drag
// through OnUpdateHueColorTransform has already placed the arrow.
void ColorSlot::SetHue(int value) { SetColorValue(HSB2Color32(value, s_, v_), false, true); }
// Saturation and brightness are positions inside the square, so these two move the dot and leave
// the square's pixels as drawn.
void ColorSlot::SetSaturation(int value) { SetColorValue(HSB2Color32(h_, value, v_), true, false); }
void ColorSlot::SetBrightness(int value) { SetColorValue(HSB2Color32(h_, s_, value), true, false); }
void ColorSlot::SetRed(int value) { SetColorValue(RGB2Color32(value, g_, b_), true, false); }
void ColorSlot::SetGreen(int value) { SetColorValue(RGB2Color32(r_, value, b_), true, false); }
void ColorSlot::SetBlue(int value) { SetColorValue(RGB2Color32(r_, g_, value), true, false); }

// A null field returns the default as it is. An empty field counts as 0, and text that is not
// wholly a number keeps the default. What was read is then clamped, so with maxRgb at 255 "300"
// gives 255 and "-5" gives 0.
int ColorSlot::GetIntValue(const engine::InputField* input, int defaultValue) const {
    if (!input) return defaultValue;
    const std::string& text = input->GetText();
    int value = defaultValue;
    if (text.empty() || text == "0") {
        value = 0;
    } else {
        int parsed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // from_chars stops at the first character that cannot belong to the number, so the test on
        // end rejects "12a", while error catches text without a number and values too large for an
        // int.
        if (error == std::errc() && end == text.data() + text.size()) value = parsed;
    }
    return std::clamp(value, 0, maxRgb);
}

// Leaves a field alone when it already shows the number; other text for the same value, such as
// "007", is rewritten as "7".
void ColorSlot::SetIntValue(engine::InputField* input, int value) {
    if (input && input->GetText() != std::to_string(value)) input->SetText(std::to_string(value));
}

void ColorSlot::UpdateInputField() {
    SetIntValue(hInputField.Get(), h_);
    SetIntValue(sInputField.Get(), s_);
    SetIntValue(vInputField.Get(), v_);
    SetIntValue(rInputField.Get(), r_);
    SetIntValue(gInputField.Get(), g_);
    SetIntValue(bInputField.Get(), b_);
}

// The channel numbers are set before anything else is refreshed, because the handles,
// GetColorTexture and UpdateInputField all read them. Drag handlers pass false for
// updateDotTransform, which keeps the dragged handle where the pointer put it.
engine::Color32 ColorSlot::SetColorValue(engine::Color32 color, bool updateDotTransform, bool updateColorTextureFlag) {
    colorValue_ = color;
    if (ColorImage) ColorImage->color = color.ToColor();
    r_ = color.r, g_ = color.g, b_ = color.b;
    auto hsb = rgb2hsb(r_, g_, b_);
    // The casts drop fractions: a hue of 359.8 is stored as 359, and a brightness of 127 out of
    // 255, which is 49.8 percent, as 49.
    h_ = static_cast<int>(hsb[0]);
    s_ = static_cast<int>(hsb[1] * 100);
    v_ = static_cast<int>(hsb[2] * 100);
    if (updateDotTransform) {
        auto lerp = [](float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); };
        if (hArrowTransform) {
            // At the default maxH a hue of 359 gives t 1 and puts the arrow exactly on its end
            // position. The test avoids dividing by a zero maxH.
            float t = maxH > 0 ? static_cast<float>(h_) / maxH : 0;
            hArrowTransform->anchoredPosition = {lerp(hArrowBeginPositon.x, hArrowEndPosition.x, t),
                                                 lerp(hArrowBeginPositon.y, hArrowEndPosition.y, t)};
        }
        if (svDotTransform)
            svDotTransform->anchoredPosition = {lerp(svDotBeginPositon.x, svDotEndPosition.x, s_ / 100.0f),
                                                lerp(svDotBeginPositon.y, svDotEndPosition.y, v_ / 100.0f)};
    }
    if (updateColorTextureFlag) GetColorTexture();
    UpdateInputField();
    return color;
}

std::unique_ptr<engine::Sprite> ColorSlot::TextureToDefaultSprite(engine::Texture2D* texture) {
    if (!texture) return nullptr;
    return engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, {0.5f, 0.5f});
}

// Saturation grows along x and brightness along y, both in whole percent: with maxRgb 255, column
// 128 gets 12800 / 255 = 50. Each call converts 256 by 256 pixels and replaces the texture, so a
// pointer returned earlier is no longer valid.
engine::Texture2D* ColorSlot::GetColorTexture() {
    const int size = maxRgb + 1;
    colorTexture_ = std::make_unique<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            // Rows from the bottom: brightness grows upwards.
            colorTexture_->SetPixel(x, size - 1 - y, HSB2Color32(h_, (x * 100) / maxRgb, (y * 100) / maxRgb));
    colorTexture_->Apply();
    if (colorTextureImage) {
        // The assignment destroys the previous sprite, so the image has to be pointed at the new
        // one straight after.
        colorSprite_ = TextureToDefaultSprite(colorTexture_.get());
        colorTextureImage->sprite = colorSprite_.get();
    }
    return colorTexture_.get();
}

// Index 0 fills the row at Height() - 1 and the highest index fills row 0. Apply is left to the
// caller, so that GetSlotTexture can do it once after all its rows.
void ColorSlot::SetSlotTextureIndex(int index, engine::Color32 color) {
    if (!slotTexture_) return;
    for (int x = 0; x < slotTexture_->Width(); ++x) slotTexture_->SetPixel(x, slotTexture_->Height() - 1 - index, color);
}

// Draws one row per hue at full saturation and brightness, 360 rows when maxH is 359. The texture
// must exist before the loop, since SetSlotTextureIndex does nothing without it, and the sprite's
// width of 6 has to match the texture's.
engine::Texture2D* ColorSlot::GetSlotTexture() {
    slotTexture_ = std::make_unique<engine::Texture2D>(6, maxH + 1);
    for (int i = 0; i <= maxH; ++i) SetSlotTextureIndex(i, HSB2Color32(i, 100, 100));
    slotTexture_->Apply();
    if (slotTextureImage) {
        slotSprite_ = engine::Sprite::Create(slotTexture_.get(), {0, 0, 6, static_cast<float>(maxH + 1)});
        slotTextureImage->sprite = slotSprite_.get();
    }
    return slotTexture_.get();
}

// Moves the control to the given position, then holds it inside the box spanned by begin and end.
// Either corner may be the larger one: with begin y 100 and end y -100, a y of 150 ends at 100. An
// axis on which both are equal is locked.
void ColorSlot::CheckRectPosition(engine::RectTransform* control, engine::Vector3 worldPosition, engine::Vector3 begin,
                                  engine::Vector3 end) {
    if (!control) return;
    // Placed first, so that the move below reads as a move even before any layout pass has placed
    // the control (headless, or a frame that drew nothing yet); else its anchored position wins.
    control->SyncPlacement();
    control->transform->SetPosition(worldPosition);
    // The anchored position read next has to reflect the move just made, so this sync must stay
    // between the two.
    control->SyncPlacement();
    engine::Vector2 at = control->anchoredPosition;
    control->anchoredPosition = {std::clamp(at.x, std::min(begin.x, end.x), std::max(begin.x, end.x)),
                                 std::clamp(at.y, std::min(begin.y, end.y), std::max(begin.y, end.y))};
}

void ColorSlot::OnUpdateHueColorTransform() {
    if (!hArrowTransform) return;
    engine::Vector2 pointer = engine::Input::MousePosition();
    CheckRectPosition(hArrowTransform.Get(), {pointer.x, pointer.y, 0}, hArrowBeginPositon, hArrowEndPosition);
    float span = hArrowEndPosition.y - hArrowBeginPositon.y;
    // Turns the arrow's share of the track into a hue: halfway gives 0.5 * 359 = 179.5, stored as
    // 179. A track that runs downwards works too, as both signs cancel. Without a vertical span
    // the hue is left alone.
    if (span != 0) SetHue(static_cast<int>((hArrowTransform->anchoredPosition.y - hArrowBeginPositon.y) / span * maxH));
}

void ColorSlot::OnUpdateColorTransform() {
    if (!svDotTransform) return;
    engine::Vector2 pointer = engine::Input::MousePosition();
    CheckRectPosition(svDotTransform.Get(), {pointer.x, pointer.y, 0}, svDotBeginPositon, svDotEndPosition);
    float spanX = svDotEndPosition.x - svDotBeginPositon.x, spanY = svDotEndPosition.y - svDotBeginPositon.y;
    // The clamp in CheckRectPosition keeps each share between 0 and 1, so the results are 0 to
    // 100: 50 along a span of 200 gives 25. An axis without a span keeps its current value.
    int s = spanX != 0 ? static_cast<int>((svDotTransform->anchoredPosition.x - svDotBeginPositon.x) / spanX * 100) : s_;
    int v = spanY != 0 ? static_cast<int>((svDotTransform->anchoredPosition.y - svDotBeginPositon.y) / spanY * 100) : v_;
    SetColorValue(HSB2Color32(h_, s, v), false, false);
}

// The callback is taken by value so that the coroutine holds its own copy across the wait; a
// reference could dangle by then. Waiting for the frame's end lets the capture see the finished
// picture, and the pointer is read after the wait, so both belong to the same moment.
engine::Routine ColorSlot::GetPixelColor(std::function<void(engine::Color32)> callback) {
    co_await engine::WaitForEndOfFrame{};
    auto screen = engine::ScreenCapture::CaptureScreenshotAsTexture();
    engine::Vector2 pointer = engine::Input::MousePosition();
    // The row is flipped because the pointer's y counts from the opposite edge: on a screen 1080
    // high, a y of 0 reads row 1079.
    engine::Color32 picked = screen->GetPixel(static_cast<int>(pointer.x), screen->Height() - 1 - static_cast<int>(pointer.y));
    if (callback) callback(picked);
}

void ColorSlot::Update() {
    if (inChangeSlotFlag) OnUpdateHueColorTransform();
}
