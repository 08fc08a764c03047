/*
 * Checks a colour picker's conversions, its typed input and its textures, and then a component
 * that reports the strongest pixels of a texture. The expected numbers show two habits of the
 * picker: fractions are cut off, not rounded, and hue, saturation and brightness are read back
 * from the whole-number RGB colour. A typed value can therefore come back one lower.
 */
#include "tools/authoring/color_slot.h"

#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/support/scene_fixture.h"

namespace {

// One input field serves every test. It starts as the brightness field and is plugged in as the
// red or hue field where a test needs that.
class ColorSlotTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        slot = Create("Picker")->AddComponent<ColorSlot>();
        field = Create("Field")->AddComponent<engine::InputField>();
        slot->vInputField = field;
    }
    ColorSlot* slot = nullptr;
    engine::InputField* field = nullptr;
};

TEST_F(ColorSlotTest, OrangeReadsHue30AndHalfBrightnessGivesTheDarkerOrange) {
    slot->SetColorValue(ColorSlot::RGB2Color32(255, 128, 0), true, false);
    // The hue is 60 * 128 / 255 = 30.1, cut to 30.
    EXPECT_EQ(slot->h(), 30);
    EXPECT_EQ(slot->s(), 100);
    EXPECT_EQ(slot->v(), 100);
    EXPECT_EQ(field->GetText(), "100");

    field->SetText("50");
    slot->SetV(field);
    // Half of 255 and of 128 is cut to 127 and 63. Read back, the hue is 60 * 63 / 127 = 29.8 and
    // the brightness 127 / 255 = 49.8 percent, which gives 29 and 49 instead of 30 and 50.
    EXPECT_EQ(slot->colorValue(), (engine::Color32{127, 63, 0, 255}));
    EXPECT_EQ(slot->h(), 29);
    EXPECT_EQ(slot->s(), 100);
    EXPECT_EQ(slot->v(), 49);

    slot->rInputField = field;
    field->SetText("abc");
    slot->SetR(field);
    EXPECT_EQ(slot->r(), 127) << "text that does not parse keeps the current value";
}

TEST_F(ColorSlotTest, ConversionsAndTypedBounds) {
    slot->SetColorValue(ColorSlot::RGB2Color32(255, 0, 0), false, false);
    slot->hInputField = field;
    field->SetText("300");
    slot->SetH(field);  // typed values are bounded by maxRgb
    // The typed 300 becomes 255, a quarter of the way from blue at 240 to magenta at 300, so red
    // is 0.25 * 255 = 63.75, cut to 63. Back again, 240 + 60 * 63 / 255 = 254.8 reads as 254.
    EXPECT_EQ(slot->colorValue(), (engine::Color32{63, 0, 255, 255}));
    EXPECT_EQ(slot->h(), 254);

    slot->SetColorValue(ColorSlot::RGB2Color32(0, 0, 0), false, false);
    slot->SetBlue(255);
    EXPECT_EQ(slot->h(), 240);
    EXPECT_EQ(slot->s(), 100);
    EXPECT_EQ(slot->v(), 100);

    // Equal channels have no hue or saturation, and 128 / 255 is just above one half.
    auto grey = ColorSlot::rgb2hsb(128, 128, 128);
    EXPECT_EQ(grey[0], 0);
    EXPECT_EQ(grey[1], 0);
    EXPECT_EQ(static_cast<int>(grey[2] * 100), 50);
    // Hue 359 is one degree short of red, which leaves 255 / 60 = 4.25 of blue, cut to 4.
    EXPECT_EQ(slot->hsb2rgb(359, 1, 1), (std::array<int, 3>{255, 0, 4}));

    // An empty field counts as 0, unlike the unparsable "abc" above; the fallback 7 is returned
    // when there is no field.
    field->SetText("");
    EXPECT_EQ(slot->GetIntValue(field, 7), 0);
    EXPECT_EQ(slot->GetIntValue(nullptr, 7), 7);
}

TEST_F(ColorSlotTest, TexturesOfTheSquareAndTheHueBar) {
    slot->SetColorValue(ColorSlot::RGB2Color32(255, 0, 0), false, true);
    engine::Texture2D* square = slot->GetColorTexture();
    ASSERT_EQ(square->Width(), 256);
    EXPECT_EQ(square->GetPixel(255, 0), (engine::Color32{255, 0, 0, 255})) << "top right: full saturation and brightness";
    EXPECT_EQ(square->GetPixel(0, 255), (engine::Color32{0, 0, 0, 255})) << "bottom: no brightness";
    engine::Texture2D* bar = slot->GetSlotTexture();
    EXPECT_EQ(bar->Width(), 6);
    EXPECT_EQ(bar->Height(), 360);

    // The sprite spans the whole texture with its pivot in the middle, and a null texture gives a
    // null sprite.
    auto sprite = ColorSlot::TextureToDefaultSprite(bar);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture.Get(), bar);
    EXPECT_FLOAT_EQ(sprite->rect.width, 6);
    EXPECT_FLOAT_EQ(sprite->rect.height, 360);
    EXPECT_FLOAT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 0.5f);
    EXPECT_EQ(ColorSlot::TextureToDefaultSprite(nullptr), nullptr);
}

}  // namespace

#include "tools/authoring/color_show.h"

namespace {

TEST_F(ColorSlotTest, ColorShowListsTheStrongestPixelsAndMirrorsATextsColour) {
    auto texture = std::make_unique<engine::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, engine::Color32{0, 0, 0, 255});
    // The three peaks lie in different channels over a black ground, so the head of each list has
    // one possible answer.
    texture->SetPixel(1, 1, {250, 0, 0, 255});
    texture->SetPixel(2, 2, {0, 0, 240, 255});
    texture->SetPixel(3, 3, {0, 230, 0, 255});
    auto* show = Create("Show")->AddComponent<ColorShow>();
    show->targetTexture = texture.get();
    auto* shown = Create("Shown")->AddComponent<engine::Text>();
    shown->color = engine::Color{0, 1, 0, 1};
    show->targetText = shown;
    // The lists and the text's colour are looked at after a frame has run.
    Step();
    ASSERT_EQ(show->maxR.size(), 3u);
    EXPECT_EQ(show->maxR[0].color, (engine::Color32{250, 0, 0, 255}));
    EXPECT_EQ(show->maxB[0].color, (engine::Color32{0, 0, 240, 255}));
    EXPECT_EQ(show->maxG[0].color, (engine::Color32{0, 230, 0, 255}));
    // The text's colour uses the range 0 to 1, while the reported value uses 0 to 255.
    EXPECT_EQ(show->currentMax.colorRGBValue, (engine::Vector3{0, 255, 0}));
}

}  // namespace
