#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

// A button's click sound: an audio source with the click, added at creation and played when the
// button is pressed.
class ButtonSound : public engine::Behaviour, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(ButtonSound, engine::Behaviour)
public:
    engine::Ref<engine::AudioClip> click;
    engine::Ref<engine::AudioSource> source;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

// The same click, also muted with the sound switch.
class ButtonSoundOnClick : public ButtonSound {
    ENGINE_COMPONENT(ButtonSoundOnClick, ButtonSound)
public:
    void Awake() override;
};
