/*
 * Passes the group name set in content to the audio manager when PlaySound is called, and does
 * nothing while that name is empty.
 */
#include "framework/core/audio_group_play_sound.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(AudioGroupPlaySound)
void AudioGroupPlaySound::Reflect(engine::TypeBuilder<AudioGroupPlaySound>& t) {
    t.Field("audioGroupName", &AudioGroupPlaySound::audioGroupName).Method("PlaySound", &AudioGroupPlaySound::PlaySound);
}

void AudioGroupPlaySound::PlaySound() {
    if (!audioGroupName.empty()) engine::AudioManager::PlaySound(audioGroupName, 1);
}
