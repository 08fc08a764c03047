#pragma once
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Puts the audio sources of its object and of the active objects below it under the sound switch
// and the freeze mute (SoundSetting), at its creation and again on "CloseAudioSource".
class SoundOpenClose : public engine::Behaviour {
    ENGINE_COMPONENT(SoundOpenClose, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::AudioSource>> audioSource;

    void SearchAudioSources();
    // Bus messages; nothing in the game posts them.
    void CloseAudioSource() { SearchAudioSources(); }
    void OpenAudioSource() {}

    void Awake() override;
};
