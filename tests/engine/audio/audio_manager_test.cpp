// The audio manager's sound groups: volumes, pitch, delay, 3D sounds, stop and fade by name,
// persistent volumes, and the names that play nothing.
#include "engine/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/audio/playlist_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/engine/audio/audio_fixture.h"

using namespace engine;

namespace {

// Drives the audio manager's static calls in a world whose sound groups come from the text below,
// and reads the outcome from the returned sources, the log and the recording backend.
// AudioManagerTest writes the text to a content folder, makes the world over it and then adds the
// manager. Tests change volumes, time scale or positions and step frames so that sounds already
// playing pick the change up. The last test leaves this text out and plays the groups and
// playlists of the configuration its world starts with.
constexpr const char* kGroups = R"({
  "soundGroups": {
    "Click":  { "volume": 0.8, "variations": [ "Audio/click_01", "Audio/click_02" ] },
    "Beep":   { "volume": 0.5, "variations": [ { "clip": "Audio/beep", "volume": 0.8, "pitch": 1.25 } ] },
    "Engine": { "volume": 1.0, "loop": true, "variations": [ "Audio/engine_loop" ] },
    "Siren":  { "volume": 0.6, "loop": true, "variations": [ "Audio/beep" ] }
  },
  "playlists": { "Cover": [ { "name": "Theme", "clip": "Audio/music_loop" } ] }
})";

class AudioManagerTest : public audiotest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // Comes before the manager is created, so that the group file and the world are in place
        // when the component is added.
        UseContent(kGroups);
        manager = Create("SoundManager")->AddComponent<AudioManager>();
        // Drops what the set-up logged, because some tests expect an empty log.
        Logged().Clear();
    }
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, AudioManager_PlaysAGroupAtVolumePercentageAndPitch) {
    struct Case {
        float percentage;
        std::optional<float> pitch;
        std::optional<float> mixer;  // stored mixer volume
        float volume, expectedPitch;
    };
    // Volume is group x variation x percentage x mixer: the second row gives 0.5 x 0.8 x 0.5 =
    // 0.2, the third 0.5 x 0.8 x 1 x 0.5 = 0.2. A pitch passed in replaces the variation's 1.25
    // and does not multiply it, so 2.0 gives 2 and not 2.5.
    const Case cases[] = {
        {1, std::nullopt, std::nullopt, 0.4f, 1.25f},  // group 0.5 x variation 0.8, the variation's pitch
        {0.5f, 2.0f, std::nullopt, 0.2f, 2},
        {1, 1.0f, 0.5f, 0.2f, 1},
        {1, 1.0f, 0.0f, 0, 1},
    };
    for (const auto& c : cases) {
        // The stored volume outlives a pass of the loop, so a row without one has to delete the
        // key or it could be scaled by an earlier row's value.
        if (c.mixer)
            AudioManager::SetPersistentMixerVolume(*c.mixer);
        else
            Prefs::DeleteKey(AudioManager::kMixerVolumeKey);
        AudioSource* source = AudioManager::PlaySound("Beep", c.percentage, c.pitch);
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FLOAT_EQ(source->volume, c.volume);
        EXPECT_FLOAT_EQ(source->pitch, c.expectedPitch);
        EXPECT_FLOAT_EQ(source->spatialBlend, 0);
        Frames(1);
        EXPECT_FLOAT_EQ(source->volume, c.volume) << "kept while it plays";
        // Beep has one variation, so a replay reuses its source and the list never grows beyond
        // one.
        EXPECT_EQ(AudioManager::PlayingSourcesOf("Beep"), std::vector<AudioSource*>{source});
    }
}

TEST_F(AudioManagerTest, AudioManager_PersistentVolumesMayBeAbsent) {
    EXPECT_FALSE(AudioManager::PersistentMixerVolume().has_value());
    EXPECT_FALSE(AudioManager::PersistentMusicVolume().has_value());
    AudioSource* source = AudioManager::PlaySound("Click");
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume, 0.8f) << "an absent mixer volume counts as full";

    AudioManager::SetPersistentMixerVolume(0);
    AudioManager::SetPersistentMusicVolume(3);
    // Reopening the preferences shows that both volumes were stored and not just held in memory.
    Prefs::Close();
    Prefs::Open(DataDir());
    // A stored 0 must stay distinct from an absent value, which would count as full volume.
    EXPECT_EQ(AudioManager::PersistentMixerVolume(), 0.0f);
    EXPECT_EQ(AudioManager::PersistentMusicVolume(), 1.0f) << "kept within 0..1";
    Frames(1);
    EXPECT_FLOAT_EQ(source->volume, 0) << "a new mixer volume reaches sounds already playing";
}

TEST_F(AudioManagerTest, AudioManager_DelayWaitsOnRealTime) {
    // With game time stopped, the delay can run out on real time alone.
    Time::timeScale = 0;
    AudioSource* source = AudioManager::PlaySound("Beep", 1, std::nullopt, 0.5f);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.4, kFrame);
    // At 0.4 s of the 0.5 s delay the source already reports playing, yet the backend has heard
    // nothing. Its one call comes after the delay ends, within the next 0.2 s.
    EXPECT_TRUE(backend->calls.empty());
    StepSeconds(0.2, kFrame);
    EXPECT_EQ(backend->calls.size(), 1u);
    EXPECT_GT(source->PlaybackSeconds(), 0);
}

TEST_F(AudioManagerTest, AudioManager_FadeOutLowersTheGroupToSilenceThenStops) {
    AudioSource* engine = AudioManager::PlaySound("Engine");
    // Siren is the control: it plays beside Engine and must not be touched by the fade.
    AudioSource* siren = AudioManager::PlaySound("Siren");
    ASSERT_NE(engine, nullptr);
    Time::timeScale = 0;  // fades run on real time
    AudioManager::FadeOutAllOfSound("Engine", 1);
    float last = engine->volume;
    for (int i = 0; i < 4; ++i) {
        StepSeconds(0.2, kFrame);
        EXPECT_LT(engine->volume, last);
        last = engine->volume;
    }
    // After 4 x 0.2 s of a one-second fade from 1, about 1 - 0.8 = 0.2 is left. One 50 ms frame is
    // worth 0.05, so the tolerance of 0.06 allows the fade to be a frame off.
    EXPECT_NEAR(engine->volume, 0.2f, 0.06f);
    EXPECT_TRUE(engine->IsPlaying());
    // 0.8 + 0.3 = 1.1 s lies past the end of the fade, where the source must be stopped and not
    // just silent.
    StepSeconds(0.3, kFrame);
    EXPECT_FALSE(engine->IsPlaying());
    EXPECT_TRUE(AudioManager::PlayingSourcesOf("Engine").empty());
    EXPECT_TRUE(siren->IsPlaying());
    EXPECT_FLOAT_EQ(siren->volume, 0.6f);

    // Engine has a single variation, so this play uses the source the old pointer refers to, and
    // the faded volume must not stick to it.
    AudioManager::PlaySound("Engine");
    Frames(1);
    EXPECT_FLOAT_EQ(engine->volume, 1) << "a new play starts at full volume";
}

TEST_F(AudioManagerTest, AudioManager_StopAllOfSoundAndBusyVariations) {
    AudioSource* first = AudioManager::PlaySound("Click");
    AudioSource* second = AudioManager::PlaySound("Click");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "an idle variation is taken before a busy one";
    EXPECT_EQ(AudioManager::PlaySound("Click"), first) << "all busy: the one that started earliest";
    // Still two: the third play took over a busy source and added none.
    EXPECT_EQ(AudioManager::PlayingSourcesOf("Click").size(), 2u);
    AudioManager::StopAllOfSound("Click");
    EXPECT_TRUE(AudioManager::PlayingSourcesOf("Click").empty());
}

TEST_F(AudioManagerTest, AudioManager_3DSoundFollowsItsTransform) {
    auto* car = Create("Car");
    car->transform->SetPosition({5, 0, 5});
    AudioSource* source = AudioManager::PlaySound3DAtTransform("Engine", car->transform, 0.5f);
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_TRUE(source->transform->Position() == Vector3(5, 0, 5));
    car->transform->SetPosition({6, 0, 9});
    // The place is taken over again as frames pass, so the car's move shows up after a step, both
    // on the source and in the voice the backend holds.
    Frames(1);
    EXPECT_TRUE(source->transform->Position() == Vector3(6, 0, 9));
    ASSERT_EQ(backend->live.size(), 1u);
    EXPECT_TRUE(backend->live.begin()->second.position == Vector3(6, 0, 9));
    // Destroying the followed object must not end the sound or leave it reading a dead transform;
    // the loop goes on at the last known place.
    DestroyImmediate(car);
    Frames(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->transform->Position() == Vector3(6, 0, 9));

    EXPECT_FLOAT_EQ(AudioManager::PlaySound("Click")->spatialBlend, 0);
}

TEST_F(AudioManagerTest, AudioManager_NamesThatPlayNothing) {
    EXPECT_EQ(AudioManager::PlaySound(""), nullptr);
    AudioManager::StopAllOfSound("");
    AudioManager::FadeOutAllOfSound("", 1);
    AudioManager::FadeOutAllOfSound("Nope", 1);
    // Stopping or fading an unknown name is as quiet as using an empty one; playing an unknown
    // name does log, as the next lines show.
    EXPECT_TRUE(Logged().Entries().empty());
    EXPECT_EQ(AudioManager::PlaySound("Nope"), nullptr);
    EXPECT_TRUE(Logged().Contains("Sound group not found: Nope"));
    EXPECT_EQ(AudioManager::PlaySound3DAtTransform("Engine", nullptr), nullptr);
    EXPECT_TRUE(Logged().Contains("Sound Engine at a missing transform ignored"));

    DestroyImmediate(manager->gameObject);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(AudioManager::PlaySound("Beep"), nullptr);
    EXPECT_TRUE(Logged().Contains("No audio manager in the scene; sound Beep ignored"));
    EXPECT_EQ(AudioManager::OnlyPlaylistController(), nullptr);
    // These two calls return nothing to compare; the test is that they get through without a
    // manager.
    AudioManager::PauseAllPlaylists();
    AudioManager::StopAllOfSound("Beep");
}

TEST_F(AudioManagerTest, AudioManager_InstanceIsTheLastEnabledThatLives) {
    auto* other = Create("SecondManager")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), other);
    other->SetEnabled(false);
    EXPECT_EQ(AudioManager::Instance(), manager);
    // Enabled again so that the next line destroys the current instance and not one already passed
    // over.
    other->SetEnabled(true);
    DestroyImmediate(other->gameObject);
    EXPECT_EQ(AudioManager::Instance(), manager);
}

using ProjectAudioTest = audiotest::AudioFixture;

TEST_F(ProjectAudioTest, AudioManager_TheGamesSoundGroupsAllLoadAndPlay) {
    auto* manager = Create("SoundManager")->AddComponent<AudioManager>();
    // The streamed message is evaluated on failure alone, when the log holds an entry, so front()
    // is never called on an empty log.
    EXPECT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().message;
    ASSERT_FALSE(manager->Config().soundGroups.empty());
    std::set<std::string> names;
    for (const auto& group : manager->Config().soundGroups) {
        names.insert(group.name);
        EXPECT_NE(AudioManager::PlaySound(group.name), nullptr) << group.name;
    }
    // The loop above can't notice a group that is absent from the configuration, so these names
    // are looked up one by one.
    for (const char* used :
         {"Menu_Click01", "Buy", "GetReward", "TimeOut", "LevelComplete", "TruckSiren", "CarBackSound"})
        EXPECT_TRUE(names.count(used)) << used;
    for (const auto& playlist : manager->Config().playlists) {
        AudioManager::OnlyPlaylistController()->StartPlaylist(playlist.name);
        EXPECT_TRUE(AudioManager::OnlyPlaylistController()->IsPlaying()) << playlist.name;
    }
    // Placed last so that it also covers messages from the plays and playlist starts above.
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace
