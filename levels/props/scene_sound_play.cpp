/*
 * Starts a named sound and stops it again by the same name; no handle is kept, so `soundName` must
 * not change in between.
 */
#include "levels/props/scene_sound_play.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(SceneSoundPlay)
void SceneSoundPlay::Reflect(engine::TypeBuilder<SceneSoundPlay>& t) {
    t.Field("soundName", &SceneSoundPlay::soundName);
}

void SceneSoundPlay::Start() { engine::AudioManager::PlaySound(soundName); }

void SceneSoundPlay::OnDisable() { engine::AudioManager::StopAllOfSound(soundName); }
