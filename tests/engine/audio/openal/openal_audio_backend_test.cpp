// Sound through OpenAL Soft for real, on its null driver: the audio manager's sounds reach an
// OpenAL source that plays and goes when the sound ends, WAV and OGG files play, long ones
// stream and loop, samples pushed as they are decoded queue on a source of their own, pause
// reaches the device, and placed sounds sit on the right side.
#include "engine/audio/openal/openal_audio_backend.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_sample_stream.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "tests/engine/audio/audio_fixture.h"

using namespace engine;

namespace {

// Writes a mono tone of `seconds` as a WAV or an OGG (Vorbis) file.
void WriteTone(const std::string& path, double seconds, bool ogg) {
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> samples(static_cast<size_t>(seconds * info.samplerate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(i * 0.05f);
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

class OpenAlAudioBackendTest : public audiotest::AudioFixture {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);
        AudioFixture::SetUp();
        UseContent(R"({ "soundGroups": { "Click": { "variations": [ "Audio/click_01" ] },
                                         "Music": { "loop": true, "variations": [ "Audio/long_tone" ] } } })");
        WriteTone(ContentDir() + "/Resources/Audio/long_tone.ogg", 10, true);
        WriteTone(ContentDir() + "/Resources/Audio/short_tone.wav", 0.5, false);
        openal = OpenAlAudioBackend::Open();
        ASSERT_NE(openal, nullptr);
        AudioSystem::SetBackend(openal);
        Create("Listener")->AddComponent<AudioListener>();
    }
    void TearDown() override {
        AudioFixture::TearDown();
        openal.reset();
    }
    std::string ContentDir() const { return World::Current().ContentDir(); }
    AudioSource* Speaker(const char* clip) {
        auto* source = Create(clip)->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = Resources::Load<AudioClip>(std::string("Audio/") + clip);
        return source;
    }

    std::shared_ptr<OpenAlAudioBackend> openal;
};

TEST_F(OpenAlAudioBackendTest, AudioManagerSoundPlaysOnAnOpenAlSourceUntilItEnds) {
    Create("Audio")->AddComponent<AudioManager>();
    Frames(1);
    AudioSource* source = AudioManager::PlaySound("Click");
    ASSERT_NE(source, nullptr);
    Step(1, 0.01);  // a click is over within a few of the usual frames
    EXPECT_EQ(AudioManager::PlayingSourcesOf("Click"), std::vector<AudioSource*>{source});
    auto voices = openal->VoiceIds();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(openal->IsVoicePlaying(voices[0]));
    EXPECT_FALSE(openal->IsVoiceStreamed(voices[0]));
    Frames(10);  // half a second: the click is long over
    EXPECT_TRUE(AudioManager::PlayingSourcesOf("Click").empty());
    EXPECT_TRUE(openal->VoiceIds().empty());
    for (const LogEntry& entry : Logged().Entries()) EXPECT_EQ(entry.level, LogLevel::Info) << entry.message;
}

TEST_F(OpenAlAudioBackendTest, LongOggStreamsAndLoopsWhileShortWavLoadsWhole) {
    AudioSource* music = Speaker("long_tone");
    AudioSource* blip = Speaker("short_tone");
    ASSERT_NE(music->clip, nullptr);
    ASSERT_NE(blip->clip, nullptr);
    EXPECT_NEAR(music->clip->Length(), 10, 0.01);
    music->loop = true;
    music->Play();
    blip->Play();
    Frames(1);
    ASSERT_EQ(openal->VoiceIds().size(), 2u);
    int streamed = 0;
    for (auto id : openal->VoiceIds()) {
        EXPECT_TRUE(openal->IsVoicePlaying(id));
        streamed += openal->IsVoiceStreamed(id);
    }
    EXPECT_EQ(streamed, 1);
    Frames(240);  // twelve seconds: past the end of the file, so it wrapped
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(blip->IsPlaying());
    ASSERT_EQ(openal->VoiceIds().size(), 1u);
    EXPECT_TRUE(openal->IsVoiceStreamed(openal->VoiceIds()[0]));
}

TEST_F(OpenAlAudioBackendTest, PauseAndStopReachTheDevice) {
    AudioSource* source = Speaker("short_tone");
    source->loop = true;
    source->Play();
    Frames(1);
    auto id = openal->VoiceIds().at(0);
    source->Pause();
    Frames(1);
    EXPECT_TRUE(openal->IsVoicePaused(id));
    source->UnPause();
    Frames(1);
    EXPECT_TRUE(openal->IsVoicePlaying(id));
    source->Stop();
    Frames(1);
    EXPECT_TRUE(openal->VoiceIds().empty());
}

TEST_F(OpenAlAudioBackendTest, PushedSamplesQueueOnAStreamedSourceThatPausesAndGoes) {
    AudioSampleStream stream;
    stream.Open(Speaker("short_tone"), 1, 22050);
    ASSERT_EQ(openal->VoiceIds().size(), 1u);
    auto id = openal->VoiceIds()[0];
    EXPECT_TRUE(openal->IsVoiceStreamed(id));
    EXPECT_FALSE(openal->IsVoicePlaying(id)) << "nothing to play before samples come";
    std::vector<std::int16_t> tone(11025);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
    stream.Queue(tone.data(), tone.size());
    stream.Queue(tone.data(), tone.size());
    EXPECT_TRUE(openal->IsVoicePlaying(id));
    const double unheard = stream.UnheardSeconds();
    EXPECT_GE(unheard, 0);
    EXPECT_LE(unheard, 1.0) << "the device keeps a clock of what it has played";
    stream.Refresh(1, true, false);
    EXPECT_TRUE(openal->IsVoicePaused(id));
    stream.Refresh(1, false, false);
    EXPECT_TRUE(openal->IsVoicePlaying(id));
    stream.Close();
    EXPECT_TRUE(openal->VoiceIds().empty());
}

TEST_F(OpenAlAudioBackendTest, PlacedSoundsAreHeardFromTheListenersPoint) {
    // The listener looks along +x; a sound at +x is ahead of it, one at +z on its left.
    GameObject* listener = GameObject::Find("Listener");
    listener->transform->SetEulerAngles({0, 90, 0});
    struct Case {
        Vector3 at;
        float blend;
        Vector3 heard;  // OpenAL's axes: x right, y up, -z ahead
    };
    const Case cases[] = {{{5, 0, 0}, 1, {0, 0, -5}}, {{0, 0, 3}, 1, {-3, 0, 0}}, {{0, 2, 0}, 0.5f, {0, 1, 0}},
                          {{7, 0, 0}, 0, {0, 0, 0}}};
    for (const Case& c : cases) {
        AudioSource* source = Speaker("short_tone");
        source->transform->SetPosition(c.at);
        source->spatialBlend = c.blend;
        source->Play();
        Frames(1);
        auto ids = openal->VoiceIds();
        ASSERT_EQ(ids.size(), 1u);
        EXPECT_LT(Vector3::Distance(openal->VoicePosition(ids[0]), c.heard), 1e-4f) << c.at.x << " " << c.at.z;
        source->Stop();
        Frames(1);
    }
}

}  // namespace
