// The sound and music switches over the audio manager's stored volumes, the source lists muted
// with them and with frozen play, the playlist rule and the panel's toggles.
#include "framework/core/sound_setting.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/playlist_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "framework/core/notification_center.h"
#include "framework/core/time_manager.h"
#include "tests/support/scene_fixture.h"

namespace {

// Counts the panel's back notifications. The observer is registered by method name, so the method
// has to be reflected under the same string that is passed to AddObserver.
class BackListener : public engine::Behaviour {
    ENGINE_COMPONENT(BackListener, engine::Behaviour)
public:
    int backs = 0;
    void OnPanelBack() { ++backs; }
};
ENGINE_REGISTER(BackListener)
void BackListener::Reflect(engine::TypeBuilder<BackListener>& t) { t.Method("OnPanelBack", &BackListener::OnPanelBack); }

class SoundSettingTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Create("SoundManager")->AddComponent<engine::AudioManager>();
    }
    // A looping source that plays from the start.
    engine::AudioSource* PlayingSource(const std::string& name) {
        auto* source = Create(name)->AddComponent<engine::AudioSource>();
        source->clip = engine::Resources::Load<engine::AudioClip>("Audio/engine_loop");
        source->loop = true;
        source->Play();
        return source;
    }
    // Builds a panel whose toggles are wired up before it is switched on, so its first refresh
    // already has both to write to. The out parameters may be null when a test does not need the
    // toggles.
    SoundSetting* MakePanel(engine::Toggle** soundToggle = nullptr, engine::Toggle** musicToggle = nullptr) {
        auto* object = Create("SettingsPanel");
        object->SetActive(false);
        auto* sound = Create("Sound")->AddComponent<engine::Toggle>();
        auto* music = Create("Music")->AddComponent<engine::Toggle>();
        auto* panel = object->AddComponent<SoundSetting>();
        panel->sound = sound;
        panel->music = music;
        object->SetActive(true);
        if (soundToggle) *soundToggle = sound;
        if (musicToggle) *musicToggle = music;
        return panel;
    }
    // Goes through TimeManager instead of writing the engine's scale, then steps one frame so that
    // the freeze checker can notice the change.
    void Freeze(bool frozen) {
        TimeManager::SetScale(frozen ? 0.0f : 1.0f);
        Step();
    }
};

TEST_F(SoundSettingTest, FirstRun_BothSwitchesOnAndTheFirstCheckStoresFullVolumes) {
    engine::Toggle *sound = nullptr, *music = nullptr;
    MakePanel(&sound, &music);
    // Nothing is stored at this point; a missing volume has to read as switched on, not as 0 and
    // therefore muted.
    EXPECT_FALSE(SoundSetting::MixerMuted());
    EXPECT_FALSE(SoundSetting::MusicMuted());
    EXPECT_TRUE(sound->IsOn());
    EXPECT_TRUE(music->IsOn());
    // Making the panel alone writes no volume. The key appears only with the frame stepped next,
    // which stores 1.0 for both volumes.
    EXPECT_FALSE(engine::Prefs::HasKey(engine::AudioManager::kMixerVolumeKey));
    Step();
    EXPECT_EQ(engine::AudioManager::PersistentMixerVolume(), 1.0f);
    EXPECT_EQ(engine::AudioManager::PersistentMusicVolume(), 1.0f);
    // The test never makes this object itself. It lives in the persistent scene, so the freeze
    // check outlasts scene changes.
    auto* checker = engine::GameObject::Find("SoundsTimeFreezeChecker");
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->GetScene()->Name(), "DontDestroyOnLoad");
}

TEST_F(SoundSettingTest, Switches_AreTheStoredVolumesAndMuteTheirLists) {
    auto* effect = PlayingSource("Effect");
    auto* song = PlayingSource("Song");
    // Passing false registers the source for the sound switch alone; the freeze tests pass true to
    // have it follow frozen play as well.
    SoundSetting::AdditionSoundAudio(effect, false);
    SoundSetting::AdditionMusicAudio(song);
    SoundSetting::SetMixerMuted(true);
    // The switch has no flag of its own: muted means a stored volume of 0, which is what this
    // reads back.
    EXPECT_EQ(engine::AudioManager::PersistentMixerVolume(), 0.0f);
    EXPECT_TRUE(effect->mute);
    EXPECT_TRUE(effect->IsPaused());
    // The mixer switch reaches only the sound list, so the song stays audible until the music
    // switch is muted as well.
    EXPECT_FALSE(song->mute);
    SoundSetting::SetMusicMuted(true);
    EXPECT_TRUE(SoundSetting::MusicMuted());
    EXPECT_TRUE(song->mute);
    SoundSetting::SetMixerMuted(false);
    EXPECT_FALSE(effect->mute);
    // Muting paused the source as well, so switching the sound back on has to resume it and not
    // merely clear the mute.
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(SoundSettingTest, FrozenPlay_MutesAndPausesTheFreezeListUntilPlayResumes) {
    auto* source = PlayingSource("Crane");
    SoundSetting::AdditionSoundAudio(std::vector<engine::AudioSource*>{source}, true);
    // One frame runs at normal scale first, so the checker knows the unfrozen state and can see
    // the freeze as a change.
    Step();
    Freeze(true);
    EXPECT_TRUE(source->mute);
    EXPECT_TRUE(source->IsPaused());
    Freeze(false);
    EXPECT_FALSE(source->mute);
    EXPECT_TRUE(source->IsPlaying());
}

// Two reasons to be silent overlap here, the switch and the freeze. Lifting the switch must not
// cancel the freeze, so the source is released only when play resumes.
TEST_F(SoundSettingTest, SoundOnDuringAFreeze_LeavesTheFreezeListMutedUntilPlayResumes) {
    auto* source = PlayingSource("Crane");
    SoundSetting::AdditionSoundAudio(std::vector<engine::AudioSource*>{source}, true);
    Step();
    SoundSetting::SetMixerMuted(true);
    Freeze(true);
    SoundSetting::SetMixerMuted(false);
    Step();
    EXPECT_TRUE(source->mute);
    Freeze(false);
    EXPECT_FALSE(source->mute);
}

// The freeze list is muted at the moment a freeze begins, not on every frozen frame. A source
// registered later misses that moment and stays audible for the three frames stepped here; it
// takes a thaw and a second freeze to mute it.
TEST_F(SoundSettingTest, SourcesAddedDuringAFreeze_StayUnmutedUntilTheNextFreeze) {
    SoundSetting::CheckTimeFreezeCheckerManager();  // the checker has seen the freeze begin
    Step();
    Freeze(true);
    auto* late = PlayingSource("Late");
    SoundSetting::AdditionSoundAudio(std::vector<engine::AudioSource*>{late}, true);
    Step(3);
    EXPECT_FALSE(late->mute);
    Freeze(false);
    Freeze(true);
    EXPECT_TRUE(late->mute);
}

TEST_F(SoundSettingTest, PlaySoundWithReturn_SetsThePitchAndPlaysAtFullVolume) {
    engine::AudioSource* source = SoundSetting::PlaySoundWithReturn("Menu_Click01", 0.5f);
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->pitch, 0.5f);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
    // An empty name gives a null source, so callers have to check the result before using it.
    EXPECT_EQ(SoundSetting::PlaySoundWithReturn("", 1), nullptr);
}

TEST_F(SoundSettingTest, StartPlaylist_NeverRestartsThePlayingOneAndSwitchesFromAnother) {
    engine::PlaylistController* controller = engine::AudioManager::OnlyPlaylistController();
    ASSERT_NE(controller, nullptr);
    SoundSetting::StartPlaylist("Cover");
    EXPECT_EQ(controller->CurrentPlaylistName(), "Cover");
    // Thirty frames move the playback position away from 0; without that, a restart could not be
    // told from a playlist left alone.
    Step(30);
    float into = controller->Source()->PlaybackSeconds();
    EXPECT_GT(into, 0.0f);
    SoundSetting::StartPlaylist("Cover");
    // No frame is stepped between the two readings, so the position must be exactly the same. A
    // restart would have put it back to 0.
    EXPECT_FLOAT_EQ(controller->Source()->PlaybackSeconds(), into);
    SoundSetting::StartPlaylist("InGame");
    EXPECT_EQ(controller->CurrentPlaylistName(), "InGame");
    SoundSetting::StartPlaylist("Cover");
    EXPECT_EQ(controller->CurrentPlaylistName(), "Cover");
}

TEST_F(SoundSettingTest, PlayMusicWithDelayInRealTime_StartsOnTimeWhilePaused) {
    // At scale 0 a delay counted in game time would never run out, so a start can only come from
    // real time. The checks stand on both sides of the 0.5 s delay, at 0.4 s and 0.6 s.
    engine::Time::timeScale = 0;
    SoundSetting::PlayMusic("Cover", 0.5f, true);
    engine::PlaylistController* controller = engine::AudioManager::OnlyPlaylistController();
    StepSeconds(0.4);
    EXPECT_FALSE(controller->IsPlaying());
    StepSeconds(0.2);
    EXPECT_TRUE(controller->IsPlaying());
    SoundSetting::PlayMusic("", 0, true);  // nothing
    EXPECT_EQ(controller->CurrentPlaylistName(), "Cover");
}

TEST_F(SoundSettingTest, Panel_TogglesSetTheSwitchesAndEveryPanelFollows) {
    engine::Toggle *sound = nullptr, *music = nullptr;
    SoundSetting* first = MakePanel(&sound, &music);
    engine::Toggle* otherSound = nullptr;
    MakePanel(&otherSound);
    sound->SetIsOn(false);
    EXPECT_TRUE(SoundSetting::MixerMuted());
    music->SetIsOn(false);
    EXPECT_TRUE(SoundSetting::MusicMuted());
    // Called on one panel, this refreshes the others too: the second panel's toggle turns off
    // although nobody touched it.
    first->ForceAllFreshState();
    EXPECT_FALSE(otherSound->IsOn());
    // The switch was muted, so the toggle handler turns it on again and both panels show it
    // without another forced refresh. The music toggle keeps its own state.
    first->OnSoundToggle();
    EXPECT_FALSE(SoundSetting::MixerMuted());
    EXPECT_TRUE(otherSound->IsOn());
    EXPECT_TRUE(sound->IsOn());
    EXPECT_FALSE(music->IsOn());

    auto* listener = Create("Menu")->AddComponent<BackListener>();
    NotificationCenter::DefaultCenter()->AddObserver(listener, "OnPanelBack");
    first->OnBack();
    EXPECT_EQ(listener->backs, 1);
}

}  // namespace
