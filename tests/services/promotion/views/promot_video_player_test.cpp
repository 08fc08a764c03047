#include "services/promotion/views/promot_video_player.h"

#include <gtest/gtest.h>

#include "engine/media/video_player.h"
#include "engine/ui/raw_image.h"
#include "tests/support/scene_fixture.h"

namespace {

class PromotVideoPlayerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::VideoPlayer::decodeWhenHeadless = true;
        auto* object = Create("Video");
        media = object->AddComponent<engine::VideoPlayer>();
        media->playOnAwake = false;
        picture = Create("Picture")->AddComponent<engine::RawImage>();
        available = Create("Available");
        unavailable = Create("Unavailable");
        auto* states = Create("States")->AddComponent<Lumora::PromotVideoPlayerStates>();
        states->availableItems = {available};
        states->unAvailableItems = {unavailable};
        player = object->AddComponent<Lumora::PromotVideoPlayer>();
        player->videoCtrl = media;
        player->videoRawImage = picture;
        player->playerState = {states};
    }
    void TearDown() override {
        engine::VideoPlayer::decodeWhenHeadless = false;
        SceneFixture::TearDown();
    }
    std::string Clip() const { return testing_support::SourceDir() + "/content/StreamingAssets/bars.mp4"; }

    engine::VideoPlayer* media = nullptr;
    engine::RawImage* picture = nullptr;
    engine::GameObject* available = nullptr;
    engine::GameObject* unavailable = nullptr;
    Lumora::PromotVideoPlayer* player = nullptr;
};

TEST_F(PromotVideoPlayerTest, ShowsTheFramesOfTheFileItIsGivenAndBlackWithout) {
    Step();
    ASSERT_NE(picture->texture.Get(), nullptr);
    EXPECT_EQ(picture->texture->GetPixel(0, 0), (engine::Color32{0, 0, 0, 255}));
    EXPECT_FALSE(available->ActiveSelf());
    EXPECT_TRUE(unavailable->ActiveSelf());

    player->SetVideoFilePath(Clip());
    Step(3);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(media->url, "file://" + Clip());
    EXPECT_EQ(picture->texture.Get(), media->texture());
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_FALSE(unavailable->ActiveSelf());

    player->SetVideoFilePath("");
    Step();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(picture->texture->Name(), "BlackTexture");
    EXPECT_FALSE(available->ActiveSelf());
}

TEST_F(PromotVideoPlayerTest, MuteReachesEveryTrackOfTheNextVideo) {
    player->SetMuteState(true);
    player->SetVideoFilePath(testing_support::SourceDir() + "/content/StreamingAssets/sample.mp4");
    Step();
    EXPECT_TRUE(Lumora::PromotVideoPlayer::GetMute(media));
    player->SetMuteState(false);
    EXPECT_FALSE(Lumora::PromotVideoPlayer::GetMute(media));
}

}  // namespace
