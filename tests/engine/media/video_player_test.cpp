#include "engine/media/video_player.h"

#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "tests/support/scene_fixture.h"

namespace {

class VideoPlayerTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        engine::VideoPlayer::decodeWhenHeadless = false;
        SceneFixture::TearDown();
    }
    engine::VideoPlayer* MakePlayer(const std::string& file) {
        auto* player = Create("Video")->AddComponent<engine::VideoPlayer>();
        player->playOnAwake = false;
        player->url = "file://" + testing_support::SourceDir() + "/content/Resources/Videos/" + file;
        return player;
    }
};

TEST_F(VideoPlayerTest, PlaysToTheEndOnTheUnscaledClockAndSaysSo) {
    auto* player = MakePlayer("sample.mp4");
    int ends = 0;
    player->AddLoopPointReached([&](engine::VideoPlayer*) { ++ends; });
    player->Play();
    ASSERT_TRUE(player->isPrepared());
    EXPECT_EQ(player->frameCount(), 50);
    EXPECT_EQ(player->width(), 320);
    EXPECT_EQ(player->audioTrackCount(), 1);
    StepSeconds(1.0);
    EXPECT_NEAR(player->frame(), 25, 1);
    EXPECT_EQ(player->texture(), nullptr) << "headless runs decode no pictures by default";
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
    EXPECT_EQ(player->frame(), -1);
    EXPECT_FALSE(player->isPrepared());
}

TEST_F(VideoPlayerTest, AMissingFileLogsOnceAndDoesNotPlay) {
    auto* player = MakePlayer("missing.mp4");
    player->Play();
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(Logged().Count("VideoPlayer: cannot open"), 1);
}

TEST_F(VideoPlayerTest, WithoutTheDecodingModuleVideosFailAsAMissingFileDoes_SaidOnce) {
    engine::Settings::Set("media.videoModule", testing_support::SourceDir() + "/no-such-folder/libvideo.so");
    auto* first = MakePlayer("sample.mp4");
    auto* second = MakePlayer("bars.mp4");
    first->Play();
    second->Play();
    StepSeconds(0.2);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPrepared());
    EXPECT_EQ(second->texture(), nullptr);
    EXPECT_EQ(Logged().Count("Videos do not play: the video decoding module"), 1);
    EXPECT_EQ(Logged().Count("no-such-folder/libvideo.so cannot be loaded"), 3) << "the module's line and each player's";
    EXPECT_EQ(Logged().Count("VideoPlayer: the video decoding module"), 2) << "each player says it once";
}

}  // namespace
