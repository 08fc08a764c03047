#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/aircraft/air_craft_controller.h"

// The plane's engine and wind: two looping sources whose pitch and volume follow engine power and
// speed, silent while the game is paused or the mixer is off.
class AirplaneAudio : public engine::Behaviour {
    ENGINE_COMPONENT(AirplaneAudio, engine::Behaviour)
public:
    struct AdvancedSetttings {
        float engineMinDistance = 50;
        float engineMaxDistance = 1000;
        float engineDopplerLevel = 1;
        float engineMasterVolume = 0.5f;
        float windMinDistance = 10;
        float windMaxDistance = 100;
        float windDopplerLevel = 1;
        float windMasterVolume = 0.5f;
        static void Reflect(engine::RecordBuilder<AdvancedSetttings>& r);
    };

    engine::Ref<engine::AudioClip> m_EngineSound;
    engine::Ref<engine::AudioClip> m_WindSound;
    float m_EngineMinThrottlePitch = 0.4f;
    float m_EngineMaxThrottlePitch = 2;
    float m_EngineFwdSpeedMultiplier = 0.002f;
    float m_WindBasePitch = 0.2f;
    float m_WindSpeedPitchFactor = 0.004f;
    float m_WindMaxSpeedVolume = 100;
    AdvancedSetttings m_AdvancedSetttings;
    engine::Ref<engine::AudioSource> m_EngineSoundSource;
    engine::Ref<engine::AudioSource> m_WindSoundSource;
    engine::Ref<AirCraftController> m_Plane;
    engine::Ref<engine::Rigidbody> m_Rigidbody;

    // The level's end: both sources switched off.
    void SilenceSources();

    void Awake() override;
    void Update() override;

private:
    engine::AudioSource* MakeSource(engine::AudioClip* clip, float minDistance, float maxDistance, float dopplerLevel);
};
