/*
 * Ties a tile's button to OnClick, which pushes the panel named in nowPanleName, makes the tile's
 * mode current and hands its record to the panels that take one. Until modeData is filled from
 * outside, a press only plays the click sound.
 */
#include "menus/modes/mode_button.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"
#include "framework/data/main.h"
#include "framework/ui/widget_manager.h"
#include "menus/modes/crane_mode_panel.h"
#include "menus/modes/endless_mode.h"

ENGINE_REGISTER(ModeButton)
void ModeButton::Reflect(engine::TypeBuilder<ModeButton>& t) {
    t.Field("lockImage", &ModeButton::lockImage)
        .Field("ModeNameText", &ModeButton::ModeNameText)
        .Field("modeClickButton", &ModeButton::modeClickButton)
        .Field("isLock", &ModeButton::isLock)
        .Field("bgImage", &ModeButton::bgImage)
        .Field("priceText", &ModeButton::priceText)
        .Field("priceParent", &ModeButton::priceParent)
        .Method("OnClick", &ModeButton::OnClick);
}

void ModeButton::Awake() {
    ModePanelBase::Awake();
    if (!modeClickButton) return;
    // The listener holds a Ref, not a bare this, so a click after the tile is destroyed does
    // nothing.
    engine::Ref<ModeButton> self(this);
    modeClickButton->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void ModeButton::SetLock(bool setlock) {
    if (lockImage) lockImage->SetActive(setlock);
    SetGray(bgImage.Get(), setlock);
}

void ModeButton::OnClick() {
    engine::AudioManager::PlaySound("Menu_Click01", 1);
    if (!modeData) return;
    Orbix::Widget::Widget* screen = PushOver(nowPanleName, this);
    // The mode becomes current even when nothing could be pushed; screen is checked only
    // afterwards.
    Main::Sington()->SetNowMode(modeData->GetNumber());
    const std::string& name = modeData->GetModeName();
    if (!screen) return;
    if (name == "ConstructionCrane") {
        // A career panel is handed no record here; a screen of an unexpected type is left alone.
        if (auto* crane = dynamic_cast<CraneModePanel*>(screen)) crane->UpdateData(modeData);
    } else if (name != "CareerMode") {
        if (auto* endless = dynamic_cast<EndlessMode*>(screen)) endless->UpdateData(modeData);
    }
}
