/*
 * Builds an audio source on the button's own object at creation and plays it on pointer down,
 * without waiting for the release.
 */
#include "framework/core/button_sound.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/sound_setting.h"

ENGINE_REGISTER(ButtonSound)
void ButtonSound::Reflect(engine::TypeBuilder<ButtonSound>& t) { t.Field("click", &ButtonSound::click); }

ENGINE_REGISTER(ButtonSoundOnClick)
void ButtonSoundOnClick::Reflect(engine::TypeBuilder<ButtonSoundOnClick>&) {}

void ButtonSound::Awake() {
    auto* added = gameObject->AddComponent<engine::AudioSource>();
    added->playOnAwake = false;
    added->clip = click;
    added->loop = false;
    source = added;
}

void ButtonSound::OnPointerDown(engine::PointerEventData&) {
    if (source && click) source->Play();
}

void ButtonSoundOnClick::Awake() {
    // Has to come first, since it creates the source that the next line hands to SoundSetting.
    ButtonSound::Awake();
    SoundSetting::AdditionSoundAudio(source.Get(), false);
}
