/*
 * Plays real clips through VideoPlayer in a headless scene and checks its picture position,
 * events, sound and log lines. The fixture installs a counting audio backend in place of a device,
 * so sound is judged by the number of sample frames that reach an open voice. Tests make a player,
 * set it up, call Play and then advance the scene with Step or StepSeconds. Picture decoding is a
 * static switch that is off by default, so tests that look at pixels turn it on and TearDown turns
 * it off.
 */
#include "engine/media/video_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/settings.h"
#include "tests/support/scene_fixture.h"

namespace {

// The null device, counting the sample frames each streamed voice is handed.
class CountingBackend final : public engine::AudioBackend {
public:
    void Start(const engine::AudioVoice&) override {}
    void Update(const engine::AudioVoice& voice) override { paused[voice.id] = voice.paused; }
    // The voice leaves `open` but stays in `paused`, so `open` is the map that tells whether a
    // voice still exists.
    void Stop(std::uint64_t id) override { open.erase(id); }
    void SetListener(const engine::Vector3&, const engine::Quaternion&) override {}
    void StartStream(const engine::AudioVoice& voice, int, int frequency) override { open[voice.id] = frequency; }
    void QueueStream(std::uint64_t id, const std::int16_t*, std::size_t frames) override {
        // Frames queued for a voice that was never started or has been stopped are not counted.
        if (open.count(id)) total += static_cast<std::int64_t>(frames);
    }
    std::map<std::uint64_t, int> open;  // voice and its rate
    std::map<std::uint64_t, bool> paused;
    // Summed over all voices and not reset when one stops, so tests compare it with a value taken
    // earlier.
    std::int64_t total = 0;
};

class VideoPlayerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A new backend for each test, so its counts start from zero.
        backend = std::make_shared<CountingBackend>();
        engine::AudioSystem::SetBackend(backend);
    }
    void TearDown() override {
        // The switch is static and would otherwise carry over into the next test. The backend is
        // removed after the base teardown, so it is still there while the scene is taken down.
        engine::VideoPlayer::decodeWhenHeadless = false;
        SceneFixture::TearDown();
        engine::AudioSystem::SetBackend(nullptr);
    }
    engine::VideoPlayer* MakePlayer(const std::string& file) {
        auto* player = Create("Video")->AddComponent<engine::VideoPlayer>();
        // Lets a test change the url, mode or callbacks before it calls Play itself.
        player->playOnAwake = false;
        player->url = "file://" + testing_support::SourceDir() + "/content/Resources/Videos/" + file;
        return player;
    }
    // A player whose first track plays at an audio source on its own object.
    engine::VideoPlayer* MakeHeardPlayer(const std::string& file) {
        auto* player = MakePlayer(file);
        // `source` holds the latest one made; a second call in the same test replaces it.
        source = player->gameObject->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        player->SetTargetAudioSource(0, source);
        return player;
    }
    std::shared_ptr<CountingBackend> backend;
    engine::AudioSource* source = nullptr;
};

std::string TestClip(const std::string& name) {
    return "file://" + testing_support::SourceDir() + "/tests/engine/media/clips/" + name;
}

TEST_F(VideoPlayerTest, PlaysToTheEndOnTheUnscaledClockAndSaysSo) {
    auto* player = MakePlayer("sample.mp4");
    int ends = 0;
    player->AddLoopPointReached([&](engine::VideoPlayer*) { ++ends; });
    player->Play();
    // No step has run since Play, so the file must have been opened within the call.
    ASSERT_TRUE(player->isPrepared());
    EXPECT_EQ(player->frameCount(), 50);
    EXPECT_EQ(player->width(), 320);
    EXPECT_EQ(player->audioTrackCount(), 1);
    StepSeconds(1.0);
    // The clip runs at 25 frames a second, so one second lands on frame 25, give or take one.
    EXPECT_NEAR(player->frame(), 25, 1);
    EXPECT_EQ(player->texture(), nullptr) << "headless runs decode no pictures by default";
    // 1.0 + 1.2 = 2.2 s goes past the clip's 50 / 25 = 2 s. The end is reported once, and the last
    // picture, index 49, stays current.
    StepSeconds(1.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 49);
}

TEST_F(VideoPlayerTest, DecodesPicturesWhenAsked_AndLoopsAtSpeed) {
    engine::VideoPlayer::decodeWhenHeadless = true;
    auto* player = MakePlayer("bars.mp4");
    player->isLooping = true;
    player->playbackSpeed = 2;
    int ends = 0;
    player->AddLoopPointReached([&](engine::VideoPlayer*) { ++ends; });
    player->Play();
    Step(3);
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(player->texture()->Width(), 320);
    // Colour bars: the leftmost bar is a light grey, not black.
    engine::Color32 left = player->texture()->GetPixel(10, 40);
    EXPECT_GT(left.r, 150);
    // At speed 2 these 1.1 s and the three steps before them cover more than 2.2 s of video,
    // enough for two ends. A looping player reports each end and keeps playing.
    StepSeconds(1.1);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, PauseStopAndMute) {
    auto* player = MakePlayer("sample.mp4");
    player->Play();
    StepSeconds(0.5);
    player->Pause();
    std::int64_t held = player->frame();
    StepSeconds(0.5);
    EXPECT_EQ(player->frame(), held);
    EXPECT_TRUE(player->isPaused());
    player->SetDirectAudioMute(0, true);
    EXPECT_TRUE(player->GetDirectAudioMute(0));
    player->Stop();
    // Unlike Pause, which keeps its frame, Stop gives up the position and the prepared file.
    EXPECT_EQ(player->frame(), -1);
    EXPECT_FALSE(player->isPrepared());
}

TEST_F(VideoPlayerTest, TheToneReachesItsSourceOnlyWhilePlayingAndHeard) {
    auto* player = MakeHeardPlayer("sample.mp4");
    player->Play();
    StepSeconds(0.5);
    ASSERT_EQ(backend->open.size(), 1u);
    const int rate = backend->open.begin()->second;
    EXPECT_EQ(rate, 44100);
    // Half a second is 22050 sample frames, with 882 allowed either way. Handing the whole track
    // over at once would fail here.
    EXPECT_NEAR(backend->total, 0.5 * rate, 0.02 * rate) << "consumed at the picture's pace";
    EXPECT_EQ(player->deliveredAudioFrames(0), backend->total);

    struct Case {
        const char* name;
        std::function<void()> silence, resume;
    };
    // Each row starts with sound playing, because the row before it ended with its own resume.
    // Play serves both to continue after Pause and to begin again after Stop.
    const Case kCases[] = {
        {"paused", [&] { player->Pause(); }, [&] { player->Play(); }},
        {"muted", [&] { source->mute = true; }, [&] { source->mute = false; }},
        {"its source disabled", [&] { source->SetEnabled(false); }, [&] { source->SetEnabled(true); }},
        {"stopped", [&] { player->Stop(); }, [&] { player->Play(); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        c.silence();
        // Taken straight after the silencing call with no step between, so even one more buffer
        // queued later shows up.
        std::int64_t before = backend->total;
        StepSeconds(0.3);
        EXPECT_EQ(backend->total, before);
        c.resume();
        StepSeconds(0.3);
        EXPECT_NEAR(backend->total - before, 0.3 * rate, 0.02 * rate);
    }
    ASSERT_FALSE(backend->open.empty());
    // Read again after the table, because stopping and restarting in its last row may have opened
    // another voice.
    const std::uint64_t voice = backend->open.begin()->first;
    player->Pause();
    Step();
    EXPECT_TRUE(backend->paused[voice]) << "the device is told of the pause";
    player->Play();
    Step();
    EXPECT_FALSE(backend->paused[voice]);
    player->SetEnabled(false);
    // There is no Step before this check: disabling must reach the device at once, whereas Pause
    // and Play above are given a frame to do so.
    EXPECT_TRUE(backend->paused[voice]) << "a disabled player holds its sound";
    player->SetEnabled(true);
    Step();
    EXPECT_FALSE(backend->paused[voice]);
    player->Stop();
    EXPECT_TRUE(backend->open.empty()) << "a stop silences the voice";
}

TEST_F(VideoPlayerTest, OutputModes_NoneDecodesNoSound_DirectPlaysFlatWithItsOwnMute) {
    auto* none = MakeHeardPlayer("sample.mp4");
    none->audioOutputMode = engine::VideoAudioOutputMode::None;
    none->Play();
    StepSeconds(0.3);
    EXPECT_TRUE(backend->open.empty());
    EXPECT_EQ(none->audioTime(0), 0);
    // Stopped so that the voice and frame counts below belong to the second player alone.
    none->Stop();

    // This player has no audio source, so the one open voice comes from Direct mode itself.
    auto* direct = MakePlayer("sample.mp4");
    direct->audioOutputMode = engine::VideoAudioOutputMode::Direct;
    direct->Play();
    StepSeconds(0.3);
    EXPECT_EQ(backend->open.size(), 1u);
    std::int64_t heard = backend->total;
    EXPECT_GT(heard, 0);
    direct->SetDirectAudioMute(0, true);
    StepSeconds(0.3);
    EXPECT_EQ(backend->total, heard);
    // The track's clock must keep running while muted, or the sound would come back late when
    // unmuted.
    EXPECT_NEAR(direct->audioTime(0), direct->time(), 0.05) << "a muted track is decoded and dropped in step";
}

TEST_F(VideoPlayerTest, PictureAndSoundKeepInStepThroughSpeedChangesAndLoops) {
    auto* player = MakeHeardPlayer("sample.mp4");
    player->isLooping = true;
    int loops = 0;
    player->AddLoopPointReached([&](engine::VideoPlayer*) { ++loops; });
    player->Play();
    // Steps of 1/30 s do not line up with pictures of 1/25 s, so the two clocks are compared at
    // changing offsets.
    const double frame = 1.0 / 30.0;
    double mediaSeconds = 0, worst = 0;
    for (int i = 0; i < 300; ++i) {
        if (i == 90) player->playbackSpeed = 2;
        if (i == 180) player->playbackSpeed = 0.5f;
        // Added after the speed change and before the step, so the sum uses the speed the step
        // will run at. In all it is 3 + 6 + 2 = 11 s of video.
        mediaSeconds += frame * player->playbackSpeed;
        Step(1, frame);
        // The picture's time is rebuilt from its frame number, independently of the player's own
        // clock.
        const double picture = player->frame() / 25.0;
        worst = std::max(worst, std::fabs(picture - player->audioTime(0)));
    }
    EXPECT_GE(loops, 3);
    EXPECT_LT(worst, 0.1) << "picture and sound apart by " << worst << " s at most";
    const double delivered = static_cast<double>(backend->total) / 44100;
    // 11 s should deliver about 485100 frames, within 4410. Sound lost or repeated at each loop
    // would add up past that.
    EXPECT_NEAR(delivered, mediaSeconds, 0.1) << "every second of the picture had its second of sound";
}

TEST_F(VideoPlayerTest, ADamagedSoundTrackIsSaidOnceAndThePicturePlaysOn) {
    engine::VideoPlayer::decodeWhenHeadless = true;
    auto* player = MakeHeardPlayer("sample.mp4");
    player->url = TestClip("damaged_sound.mp4");
    player->Play();
    StepSeconds(0.5);
    player->Stop();
    // The second Play meets the same damage, yet the counts below stay at 1: the message is not
    // repeated when the same file is started again.
    player->Play();
    StepSeconds(0.5);
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_GE(player->frame(), 10);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(Logged().Count("; the picture plays on"), 1);
    EXPECT_EQ(Logged().Count("VideoPlayer: the sound of " + player->url.substr(7) + " cannot be decoded ("), 1);
    EXPECT_EQ(player->deliveredAudioFrames(0), 0);

    auto* silent = MakeHeardPlayer("sample.mp4");
    silent->url = TestClip("silent.mp4");
    silent->Play();
    StepSeconds(0.5);
    EXPECT_EQ(silent->audioTrackCount(), 0);
    EXPECT_GE(silent->frame(), 10) << "a video without sound plays as before";
    // Still 1 after the second player: having no sound track is not reported as damage.
    EXPECT_EQ(Logged().Count("; the picture plays on"), 1);
}

TEST_F(VideoPlayerTest, ANewAddressWhilePlayingOpensTheNewFile) {
    auto* player = MakeHeardPlayer("sample.mp4");
    player->Play();
    StepSeconds(0.5);
    player->url = TestClip("silent.mp4");
    player->Play();
    // The clips differ in length and width, 25 and 64 against 50 and 320 for the first, which
    // shows that the new one is open. Play was called without Stop in between.
    EXPECT_EQ(player->frameCount(), 25);
    EXPECT_EQ(player->width(), 64);
    EXPECT_EQ(player->frame(), -1) << "from its start";
    EXPECT_TRUE(backend->open.empty()) << "the old file's sound went with it";
    StepSeconds(0.2);
    player->url = TestClip("missing.mp4");
    player->Play();
    // The failure must not leave the previous clip running behind an address that no longer
    // matches it.
    EXPECT_FALSE(player->isPlaying()) << "a new address that cannot be played stops the old file";
    EXPECT_FALSE(player->isPrepared());
}

TEST_F(VideoPlayerTest, AMissingFileLogsOnceAndDoesNotPlay) {
    auto* player = MakePlayer("missing.mp4");
    player->Play();
    // The second call fails in the same way but must not log again.
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(Logged().Count("VideoPlayer: cannot open"), 1);
}

TEST_F(VideoPlayerTest, WithoutTheDecodingModuleVideosFailAsAMissingFileDoes_SaidOnce) {
    // Points the module at a path that does not exist before the first Play, so loading it has to
    // fail.
    engine::Settings::Set("media.videoModule", testing_support::SourceDir() + "/no-such-folder/libvideo.so");
    // Two players on different files separate what is logged once for the module from what is
    // logged once by each player.
    auto* first = MakePlayer("sample.mp4");
    auto* second = MakePlayer("bars.mp4");
    first->Play();
    second->Play();
    StepSeconds(0.2);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPrepared());
    EXPECT_EQ(second->texture(), nullptr);
    EXPECT_EQ(Logged().Count("Videos do not play: the video decoding module"), 1);
    // The path appears in the one general line and in both players' own lines, 1 + 2 = 3.
    EXPECT_EQ(Logged().Count("no-such-folder/libvideo.so cannot be loaded"), 3) << "the module's line and each player's";
    EXPECT_EQ(Logged().Count("VideoPlayer: the video decoding module"), 2) << "each player says it once";
}

}  // namespace
