/*
 * Creates a looping rain sound on a child object at the start, then on each update moves itself to
 * the target plus an offset and sets the volume to full or zero.
 */
#include "levels/weather/weather_follow.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/time_manager.h"

ENGINE_REGISTER(weatherFollow)
void weatherFollow::Reflect(engine::TypeBuilder<weatherFollow>& t) {
    t.Field("target", &weatherFollow::target)
        .Field("offset", &weatherFollow::offset)
        .Field("rainSoundclip", &weatherFollow::rainSoundclip)
        .Field("rainaudio", &weatherFollow::rainaudio);
}

void weatherFollow::Start() {
    auto* holder = engine::GameObject::Create("Rain");
    holder->transform->SetParent(transform, false);
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->minDistance = 10;
    source->maxDistance = 20;
    source->volume = 1;
    source->clip = rainSoundclip;
    source->loop = true;
    source->Play();
    source->spatialBlend = 0;
    rainaudio = source;
    // Running one update at once puts the position and volume right from the start, so a paused
    // game stays silent.
    Update();
}

void weatherFollow::Update() {
    if (target) transform->SetPosition(target->Position() + offset);
    if (!rainaudio) return;
    // A missing saved volume counts as audible; only a stored 0 mutes.
    auto mixer = engine::AudioManager::PersistentMixerVolume();
    bool audible = TimeManager::GetScale() != 0 && (!mixer || *mixer != 0);
    // Muting by volume leaves the source playing, so the sound returns without another Play call.
    rainaudio->volume = audible ? 1.0f : 0.0f;
}
