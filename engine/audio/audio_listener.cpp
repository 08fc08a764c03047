/*
 * Adds the listener to the AudioSystem when it is enabled and takes it out again when it is
 * disabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER(AudioListener)
void AudioListener::Reflect(TypeBuilder<AudioListener>&) {}

void AudioListener::OnEnable() {
    AudioSystem::Get().RegisterListener(this);
}

void AudioListener::OnDisable() {
    AudioSystem::Get().UnregisterListener(this);
}

}  // namespace engine
