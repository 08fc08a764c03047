/*
 * Collects the audio sources at and below its object and hands them to SoundSetting. Awake joins
 * the bus and runs the first search; each later search replaces the local list, while SoundSetting
 * skips the sources it already lists.
 */
#include "framework/core/sound_open_close.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "framework/core/sound_setting.h"

ENGINE_REGISTER(SoundOpenClose)
void SoundOpenClose::Reflect(engine::TypeBuilder<SoundOpenClose>& t) {
    t.Method("SearchAudioSources", &SoundOpenClose::SearchAudioSources)
        .Method("CloseAudioSource", &SoundOpenClose::CloseAudioSource)
        .Method("OpenAudioSource", &SoundOpenClose::OpenAudioSource);
}

void SoundOpenClose::Awake() {
    NotificationCenter* bus = NotificationCenter::DefaultCenter();
    bus->AddObserver(this, "CloseAudioSource");
    bus->AddObserver(this, "OpenAudioSource");
    SearchAudioSources();
}

void SoundOpenClose::SearchAudioSources() {
    std::vector<engine::AudioSource*> found = gameObject->GetComponentsInChildren<engine::AudioSource>();
    audioSource.assign(found.begin(), found.end());
    // True selects the list that is muted during a freeze as well as by the sound switch.
    SoundSetting::AdditionSoundAudio(found, true);
}
