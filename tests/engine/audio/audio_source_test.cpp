// Audio sources on the null backend's clock: how long a clip plays, delays, pause and mute, one
// shots, and what the backend is told.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/engine/audio/audio_fixture.h"

using namespace engine;

namespace {

// Steps audio sources through 50 ms frames and checks both their own state and the voices that
// reach the recording backend. Tests put a source on a new object, give it a clip of known length
// made in code, then play, pause, mute or seek it while Seconds moves the clock. The fixture owns
// the two clips and sources hold plain pointers to them, so the clips have to outlive the playing.
// The last test takes its source and settings from a prefab file instead.
class AudioSourceTest : public audiotest::AudioFixture {
protected:
    // A one-second clip.
    std::unique_ptr<AudioClip> second = AudioClip::Create("second", 44100, 1, 44100);
    std::unique_ptr<AudioClip> blip = AudioClip::Create("blip", 8820, 1, 44100);  // 0.2 s

    AudioSource* MakeSource(AudioClip* clip, const std::string& name = "Speaker") {
        auto* source = Create(name)->AddComponent<AudioSource>();
        source->clip = clip;
        return source;
    }
    void Seconds(double seconds) { StepSeconds(seconds, kFrame); }
};

TEST_F(AudioSourceTest, AudioSource_ClipThatDoesNotLoopStopsAfterLengthOverPitch) {
    struct Case {
        float pitch;
        double plays;  // seconds
    };
    // A one-second clip lasts 1 / pitch: 0.5 s at pitch 2 and 2 s at pitch 0.5.
    const Case cases[] = {{1, 1.0}, {2, 0.5}, {0.5f, 2.0}};
    for (const auto& c : cases) {
        AudioSource* source = MakeSource(second.get());
        source->pitch = c.pitch;
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        // Checking 0.1 s before the expected end and 0.1 s after it leaves room for the frame in
        // which the stop falls.
        Seconds(c.plays - 0.1);
        EXPECT_TRUE(source->IsPlaying()) << "pitch " << c.pitch;
        Seconds(0.2);
        EXPECT_FALSE(source->IsPlaying()) << "pitch " << c.pitch;
        // A source that has run out reads 0 and does not stay at the clip's length.
        EXPECT_FLOAT_EQ(source->PlaybackSeconds(), 0);
    }
}

TEST_F(AudioSourceTest, AudioSource_LoopingClipWrapsAround) {
    AudioSource* source = MakeSource(second.get());
    source->loop = true;
    source->Play();
    Seconds(2.5);
    EXPECT_TRUE(source->IsPlaying());
    // 2.5 s in a one-second loop is two full rounds plus 0.5 s.
    EXPECT_NEAR(source->PlaybackSeconds(), 0.5, 1e-3);
}

TEST_F(AudioSourceTest, AudioSource_DelayedPlayWaitsOnRealTime) {
    AudioSource* source = MakeSource(second.get());
    Time::timeScale = 0;  // sound follows real time
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.25);
    EXPECT_TRUE(backend->calls.empty());
    EXPECT_FLOAT_EQ(source->PlaybackSeconds(), 0);
    Seconds(0.5);
    ASSERT_EQ(backend->calls.size(), 1u);
    // 0.25 + 0.5 = 0.75 s have passed, and taking off the 0.5 s delay leaves 0.25 s played.
    EXPECT_NEAR(source->PlaybackSeconds(), 0.25, 1e-3);
}

TEST_F(AudioSourceTest, AudioSource_PauseHoldsThePlaceMuteGoesOnSilently) {
    AudioSource* source = MakeSource(second.get());
    source->Play();
    Seconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Seconds(0.5);
    EXPECT_NEAR(source->PlaybackSeconds(), 0.3, 1e-3);
    // Pausing keeps the voice alive on the backend and marks it paused; a stop would have erased
    // it from the map.
    ASSERT_EQ(backend->live.size(), 1u);
    EXPECT_TRUE(backend->live.begin()->second.paused);
    source->UnPause();
    source->mute = true;
    Seconds(0.2);
    EXPECT_TRUE(source->IsPlaying());
    // 0.3 s before the pause plus 0.2 s muted make 0.5 s: paused time does not count, muted time
    // does.
    EXPECT_NEAR(source->PlaybackSeconds(), 0.5, 1e-3);
    EXPECT_FLOAT_EQ(backend->live.begin()->second.gain, 0);
    EXPECT_FALSE(backend->live.begin()->second.paused);
}

TEST_F(AudioSourceTest, AudioSource_DisablingStopsAndADisabledSourceDoesNotPlay) {
    AudioSource* source = MakeSource(second.get(), "Radio");
    source->Play();
    Frames(1);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // Checked with no frame in between, so disabling has to stop the voice at once.
    EXPECT_TRUE(backend->live.empty());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Logged().Contains("Can not play a disabled audio source"));

    // Set while the source is disabled, so the sound that follows comes from enabling it and not
    // from the refused Play.
    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying()) << "play on awake plays whenever it is enabled";
}

TEST_F(AudioSourceTest, AudioSource_OneShotPlaysBesideTheClip) {
    AudioSource* source = MakeSource(second.get());
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    source->PlayOneShot(blip.get(), 0.5f);
    Frames(1);
    ASSERT_EQ(backend->live.size(), 2u);
    // The map is ordered by voice id, so its last entry is the highest id, here the one shot. Its
    // gain is the source's volume times the shot's own: 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(backend->live.rbegin()->second.gain, 0.25f);
    // Longer than the 0.2 s blip, so the looping clip's voice is the one left.
    Seconds(0.3);
    EXPECT_EQ(backend->live.size(), 1u);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_TRUE(backend->live.empty());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AudioSource_NoClipIsLogged) {
    AudioSource* source = MakeSource(nullptr, "Empty");
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    // One message from Play and one from PlayOneShot.
    EXPECT_EQ(Logged().Count("has no clip"), 2);
}

TEST_F(AudioSourceTest, AudioSource_PlacesReachTheBackend) {
    auto* ears = Create("Camera");
    ears->AddComponent<AudioListener>();
    ears->transform->SetPosition({0, 2, -5});
    AudioSource* source = MakeSource(second.get());
    source->spatialBlend = 1;
    source->Play();
    // Moved after Play, so the backend sees this place only if it is read in the frame that
    // follows and not at the call.
    source->transform->SetPosition({3, 0, 0});
    Frames(1);
    ASSERT_EQ(backend->live.size(), 1u);
    const AudioVoice& voice = backend->live.begin()->second;
    EXPECT_TRUE(voice.position == Vector3(3, 0, 0));
    EXPECT_FLOAT_EQ(voice.spatialBlend, 1);
    EXPECT_EQ(voice.clip, second.get());
    EXPECT_TRUE(backend->listener == Vector3(0, 2, -5));
}

TEST_F(AudioSourceTest, AudioSource_SeekingRestartsTheVoiceAtThatPlace) {
    AudioSource* source = MakeSource(second.get());
    source->Play();
    // No frame is stepped before the check: the seek itself must give the backend a voice that
    // begins at 0.75 s.
    source->SetPlaybackSeconds(0.75f);
    ASSERT_EQ(backend->live.size(), 1u);
    EXPECT_DOUBLE_EQ(backend->live.begin()->second.timeSeconds, 0.75);
    // 0.25 s of the clip is left, so 0.35 s carries it past the end.
    Seconds(0.35);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AudioSource_SettingsComeFromContent) {
    // Called for its folder, sound copies and world; the sound groups play no part, so an empty
    // object will do.
    UseContent("{}");
    // The prefab has to be on disk before the Load below asks for it.
    std::ofstream(ContentDir() + "/Resources/Speaker.prefab.json") << R"({
      "name": "Speaker",
      "components": [ { "type": "AudioSource", "clip": {"asset": "Audio/beep"}, "volume": 0.5, "pitch": 2,
                        "loop": true, "mute": false, "playOnAwake": true, "spatialBlend": 1,
                        "minDistance": 2, "maxDistance": 40 } ]
    })";
    auto* copy = Instantiate(Resources::Load<GameObject>("Speaker"));
    ASSERT_NE(copy, nullptr);
    auto* source = copy->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying()) << "plays on awake";
    Frames(1);
    ASSERT_EQ(backend->live.size(), 1u);
    const AudioVoice& voice = backend->live.begin()->second;
    // Loading the path again must give the very pointer the voice holds, so one clip is shared by
    // its users.
    EXPECT_EQ(voice.clip, Resources::Load<AudioClip>("Audio/beep"));
    EXPECT_FLOAT_EQ(voice.gain, 0.5f);
    EXPECT_FLOAT_EQ(voice.pitch, 2);
    EXPECT_TRUE(voice.loop);
    EXPECT_FLOAT_EQ(voice.spatialBlend, 1);
    EXPECT_FLOAT_EQ(voice.minDistance, 2);
    EXPECT_FLOAT_EQ(voice.maxDistance, 40);
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace
