/*
 * Creates two looping audio sources on the plane's object and retunes them every frame. Awake
 * finds the flight controller and the rigidbody, builds both sources through MakeSource, runs
 * Update once and then starts playback. While the game runs and the mixer is audible, Update
 * derives the engine's sound from engine power and forward speed, and the wind's from the body's
 * speed. SilenceSources ends the sound by disabling the sources.
 */
#include "vehicles/aircraft/airplane_audio.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "framework/core/time_manager.h"

using engine::Mathf::InverseLerp;
using engine::Mathf::Lerp;

ENGINE_REGISTER(AirplaneAudio)
void AirplaneAudio::Reflect(engine::TypeBuilder<AirplaneAudio>& t) {
    // The sources, the plane and the rigidbody are not listed because Awake fills them.
    t.Field("m_EngineSound", &AirplaneAudio::m_EngineSound)
        .Field("m_WindSound", &AirplaneAudio::m_WindSound)
        .Field("m_EngineMinThrottlePitch", &AirplaneAudio::m_EngineMinThrottlePitch)
        .Field("m_EngineMaxThrottlePitch", &AirplaneAudio::m_EngineMaxThrottlePitch)
        .Field("m_EngineFwdSpeedMultiplier", &AirplaneAudio::m_EngineFwdSpeedMultiplier)
        .Field("m_WindBasePitch", &AirplaneAudio::m_WindBasePitch)
        .Field("m_WindSpeedPitchFactor", &AirplaneAudio::m_WindSpeedPitchFactor)
        .Field("m_WindMaxSpeedVolume", &AirplaneAudio::m_WindMaxSpeedVolume)
        .Field("m_AdvancedSetttings", &AirplaneAudio::m_AdvancedSetttings)
        .Method("SilenceSources", &AirplaneAudio::SilenceSources);
}

void AirplaneAudio::AdvancedSetttings::Reflect(engine::RecordBuilder<AdvancedSetttings>& r) {
    r.Field("engineMinDistance", &AdvancedSetttings::engineMinDistance)
        .Field("engineMaxDistance", &AdvancedSetttings::engineMaxDistance)
        .Field("engineDopplerLevel", &AdvancedSetttings::engineDopplerLevel)
        .Field("engineMasterVolume", &AdvancedSetttings::engineMasterVolume)
        .Field("windMinDistance", &AdvancedSetttings::windMinDistance)
        .Field("windMaxDistance", &AdvancedSetttings::windMaxDistance)
        .Field("windDopplerLevel", &AdvancedSetttings::windDopplerLevel)
        .Field("windMasterVolume", &AdvancedSetttings::windMasterVolume);
}

// Adds a new source on every call, so call it once per sound. The source waits for an explicit
// Play, which lets Awake tune it first.
engine::AudioSource* AirplaneAudio::MakeSource(engine::AudioClip* clip, float minDistance, float maxDistance,
                                              float dopplerLevel) {
    auto* source = gameObject->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    source->loop = true;
    source->spatialBlend = 1;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    source->dopplerLevel = dopplerLevel;
    return source;
}

void AirplaneAudio::Awake() {
    m_Plane = GetComponent<AirCraftController>();
    m_Rigidbody = GetComponent<engine::Rigidbody>();
    // Distances and Doppler levels are read only here, so later changes to them do not reach the
    // sources; the master volumes are read in Update.
    m_EngineSoundSource = MakeSource(m_EngineSound.Get(), m_AdvancedSetttings.engineMinDistance,
                                     m_AdvancedSetttings.engineMaxDistance, m_AdvancedSetttings.engineDopplerLevel);
    m_WindSoundSource = MakeSource(m_WindSound.Get(), m_AdvancedSetttings.windMinDistance,
                                   m_AdvancedSetttings.windMaxDistance, m_AdvancedSetttings.windDopplerLevel);
    // Runs before Play so that, with plane and body present, the loops do not start on untuned
    // pitch and volume.
    Update();
    m_EngineSoundSource->Play();
    m_WindSoundSource->Play();
}

void AirplaneAudio::Update() {
    if (!m_Plane || !m_Rigidbody || !m_EngineSoundSource || !m_WindSoundSource) return;
    std::optional<float> mixer = engine::AudioManager::PersistentMixerVolume();
    // A mixer volume that is absent counts as off, just like 0.
    bool live = TimeManager::GetScale() > 0 && mixer.has_value() && *mixer > 0;
    if (!live) {
        if (m_WindSoundSource->volume == 0) return;
        m_EngineSoundSource->volume = 0;
        m_WindSoundSource->volume = 0;
        return;
    }
    // Power becomes a 0 to 1 share of the maximum. With the default settings, half power gives a
    // pitch of 1.2, and a forward speed of 100 adds 0.2.
    float power = InverseLerp(0, m_Plane->MaxEnginePower(), m_Plane->EnginePower());
    m_EngineSoundSource->pitch = Lerp(m_EngineMinThrottlePitch, m_EngineMaxThrottlePitch, power) +
                                 m_Plane->ForwardSpeed() * m_EngineFwdSpeedMultiplier;
    m_EngineSoundSource->volume =
        InverseLerp(0, m_Plane->MaxEnginePower() * m_AdvancedSetttings.engineMasterVolume, m_Plane->EnginePower());
    // The wind uses speed in any direction, not just forward. At 50 the defaults give a pitch of
    // 0.4 and a volume of 0.25; from 100 on the volume stays at 0.5.
    float speed = m_Rigidbody->Velocity().Magnitude();
    m_WindSoundSource->pitch = m_WindBasePitch + speed * m_WindSpeedPitchFactor;
    m_WindSoundSource->volume = InverseLerp(0, m_WindMaxSpeedVolume, speed) * m_AdvancedSetttings.windMasterVolume;
}

// Disables the sources instead of zeroing their volume, which Update would write again on the next
// live frame. Nothing in this class enables them again.
void AirplaneAudio::SilenceSources() {
    if (m_EngineSoundSource) m_EngineSoundSource->SetEnabled(false);
    if (m_WindSoundSource) m_WindSoundSource->SetEnabled(false);
}
