// The plane's camera button and effects: presets cycle with the cockpit view swapping the body for
// the cockpit, the button does nothing without control; at rest the exhaust is small and short,
// and the sounds fall silent while the game is paused.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "framework/core/time_manager.h"
#include "tests/vehicles/aircraft/plane_fixture.h"
#include "vehicles/aircraft/airplane_audio.h"

namespace {

using PlaneControlsTest = PlaneFixture;

TEST_F(PlaneControlsTest, CameraButton_CyclesPresetsThroughTheCockpit) {
    engine::GameObject* cockpit = plane->transform->Find("Cockpit")->gameObject;
    auto* fuselage = plane->transform->Find("Uper/Fuselage")->gameObject->GetComponent<engine::MeshRenderer>();
    // The click is raised directly on the button's event, so no pointer or layout takes part in
    // the test.
    controller->ui->cameraButton->onClick.Invoke();
    EXPECT_EQ(controller->nowCameraIndex, 1);
    EXPECT_EQ(rule->follow->nowFollowData.name, "FristCamera");
    // The cockpit is switched through its whole object, the fuselage only through its renderer, so
    // each is checked in its own way.
    EXPECT_TRUE(cockpit->ActiveSelf());
    EXPECT_FALSE(fuselage->Enabled());
    controller->ui->cameraButton->onClick.Invoke();
    EXPECT_EQ(controller->nowCameraIndex, 2);
    EXPECT_FALSE(cockpit->ActiveSelf());
    EXPECT_TRUE(fuselage->Enabled());
    controller->ui->cameraButton->onClick.Invoke();
    // The third press wraps from 2 back to 0, the preset the plane started with.
    EXPECT_EQ(controller->nowCameraIndex, 0);

    // The index is 0 at this point, so a button that still worked would move it to 1.
    flight->canControl = false;
    controller->ui->cameraButton->onClick.Invoke();
    EXPECT_EQ(controller->nowCameraIndex, 0) << "without control the button does nothing";
}

TEST_F(PlaneControlsTest, Effects_AtRestAndWhilePaused) {
    auto* exhaust = plane->transform->Find("Exhaust")->gameObject->GetComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(exhaust->startLifetime, 0);
    // At rest the exhaust has 0.3 of its full size of 0.6, which is 0.18.
    EXPECT_NEAR(exhaust->startSize, 0.3f * 0.6f, 1e-4f);

    // The level is set here so that the volume checks do not depend on what it was before.
    engine::AudioManager::SetPersistentMixerVolume(1);
    Hold("Vertical_Speed", 1);
    Run(2);
    auto* audio = plane->GetComponent<AirplaneAudio>();
    EXPECT_GT(audio->m_EngineSoundSource->volume, 0);
    // A pitch above the minimum shows that the sound follows the throttle, which has run up for
    // two seconds by now.
    EXPECT_GT(audio->m_EngineSoundSource->pitch, audio->m_EngineMinThrottlePitch);
    TimeManager::SetScale(0);
    // Both sounds must fall silent while game time stands still, so two steps with a scale of zero
    // have to be enough.
    Step(2, kStep);
    EXPECT_FLOAT_EQ(audio->m_EngineSoundSource->volume, 0);
    EXPECT_FLOAT_EQ(audio->m_WindSoundSource->volume, 0);
    // Time has to move again before the engine sound can be heard to return, and the fixture's own
    // teardown does not restore the scale.
    TimeManager::SetScale(1);
    Run(0.2);
    EXPECT_GT(audio->m_EngineSoundSource->volume, 0);
}

TEST_F(PlaneControlsTest, Audio_SourcesTakeTheDopplerLevelsOfTheSettings) {
    engine::GameObject* object = Create("SoundOnly");
    // The object stays inactive while the component is added, so that the levels are in place
    // before it wakes and creates its sources. Set later, they could miss that moment.
    object->SetActive(false);
    auto* audio = object->AddComponent<AirplaneAudio>();
    audio->m_AdvancedSetttings.engineDopplerLevel = 0.3f;
    audio->m_AdvancedSetttings.windDopplerLevel = 0.7f;
    object->SetActive(true);
    ASSERT_NE(audio->m_EngineSoundSource, nullptr);
    EXPECT_FLOAT_EQ(audio->m_EngineSoundSource->dopplerLevel, 0.3f);
    EXPECT_FLOAT_EQ(audio->m_WindSoundSource->dopplerLevel, 0.7f);
    // The two sources also keep distance ranges of their own, so one side of each range is
    // checked.
    EXPECT_FLOAT_EQ(audio->m_EngineSoundSource->minDistance, 50);
    EXPECT_FLOAT_EQ(audio->m_WindSoundSource->maxDistance, 100);
}

}  // namespace
