// The promotion's video player over the committed test clips, and the fitting rules of the video
// picture.
#include "services/promotion/views/promot_video_player.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/scene_fixture.h"

namespace {

using namespace Lumora;
using Fit = PromotVideoAspectAdjust::AspectAdjustType;

std::string Clip(const std::string& name) { return testing_support::SourceDir() + "/content/Resources/Videos/" + name; }

// The area is 300 x 300 and the source 640 x 360, so the width scale is 300 / 640 = 0.46875 and
// the height scale 300 / 360 = 0.8333. Inside takes the smaller, outside the larger, and the
// in-between type their mean, 0.651. NoScaling answers with the area itself.
TEST(PromotVideoAspectAdjust, FitsASourceToItsArea) {
    struct Case {
        Fit type;
        engine::Vector2 expected;
    };
    const Case kCases[] = {
        {Fit::NoScaling, {300, 300}},         {Fit::FitInside, {300, 169}},  {Fit::FitOutside, {534, 300}},
        {Fit::FitVertically, {534, 300}},     {Fit::FitHorizontally, {300, 169}},
        {Fit::FitBetweenInsideAndOutSide, {417, 235}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Results are rounded up to whole units: 168.75 becomes 169, 533.33 becomes 534 and
        // 234.375 becomes 235. That is why the sizes can be compared exactly.
        engine::Vector2 size = PromotVideoAspectAdjust::FitSize(c.type, {300, 300}, {640, 360});
        EXPECT_EQ(size.x, c.expected.x);
        EXPECT_EQ(size.y, c.expected.y);
    }
    float scale = 0;
    // The optional last argument receives the scale before any rounding.
    PromotVideoAspectAdjust::FitSize(Fit::FitInside, {300, 300}, {640, 360}, &scale);
    EXPECT_FLOAT_EQ(scale, 0.46875f);
}

// Wires a player to a video controller, a picture and one pair of state objects. The picture and
// the state objects are separate scene objects, so the tests can watch them while the player runs.
class PromotVideoPlayerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::VideoPlayer::decodeWhenHeadless = true;  // this test looks at the pictures
        auto* object = Create("Video");
        // Kept inactive until the references below are set, so the player finds its controller and
        // picture when it starts.
        object->SetActive(false);
        picture = Create("Picture")->AddComponent<engine::RawImage>();
        available = Create("Available");
        unavailable = Create("Unavailable");
        engine::VideoPlayer* ctrl = object->AddComponent<engine::VideoPlayer>();
        // Counts how often a clip reaches its end, which shows both that it ended and that it did
        // not run twice.
        ctrl->AddLoopPointReached([this](engine::VideoPlayer*) { ++ends; });
        auto* states = object->AddComponent<PromotVideoPlayerStates>();
        states->availableItems = {available};
        states->unAvailableItems = {unavailable};
        player = object->AddComponent<PromotVideoPlayer>();
        player->videoCtrl = ctrl;
        player->videoRawImage = picture;
        player->playerState = {states};
        object->SetActive(true);
    }
    void TearDown() override {
        // The flag is static and would otherwise carry over into later tests.
        engine::VideoPlayer::decodeWhenHeadless = false;
        SceneFixture::TearDown();
    }
    PromotVideoPlayer* player = nullptr;
    engine::RawImage* picture = nullptr;
    engine::GameObject* available = nullptr;
    engine::GameObject* unavailable = nullptr;
    int ends = 0;
};

TEST_F(PromotVideoPlayerTest, PlaysACachedVideoIntoThePictureToItsEnd) {
    Step();
    ASSERT_NE(picture->texture, nullptr);
    // Before a video is set the picture shows a black texture. The pointer is kept to tell video
    // frames from it, and to see the same texture return at the end.
    engine::Texture2D* black = picture->texture.Get();
    EXPECT_EQ(black->GetPixel(0, 0).r, 0);
    EXPECT_FALSE(available->ActiveSelf());
    EXPECT_TRUE(unavailable->ActiveSelf());
    player->SetVideoFilePath(Clip("bars.mp4"));
    engine::Time::timeScale = 0;  // a paused game's video still plays
    // The clip must still run after this half second and be over after the further 0.7 below, so
    // its length lies between 0.5 and 1.2 seconds.
    StepSeconds(0.5);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_FALSE(unavailable->ActiveSelf());
    ASSERT_NE(picture->texture.Get(), black);
    std::set<int> shades;  // colour bars, not a blank frame
    // Takes 16 samples along one row and packs coarse red and blue into one number: red 255 with
    // blue 0 gives 7 * 64 = 448, red 0 with blue 255 gives 7. Dividing by 32 first keeps small
    // coding differences from counting as new shades.
    for (int x = 5; x < 320; x += 20) shades.insert(picture->texture->GetPixel(x, 40).r / 32 * 64 + picture->texture->GetPixel(x, 40).b / 32);
    EXPECT_GT(shades.size(), 3u);
    player->SetVideoFilePath(Clip("bars.mp4"));  // the same path: nothing starts over
    StepSeconds(0.7);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(picture->texture.Get(), black);
    player->SetVideoFilePath("");
    Step();
    EXPECT_TRUE(unavailable->ActiveSelf());
}

TEST_F(PromotVideoPlayerTest, MuteActsOnTheSoundTracksAudioSources) {
    engine::VideoPlayer* ctrl = player->videoCtrl.Get();
    auto* source = ctrl->gameObject->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    // The source is bound to track 0, the track whose muting and delivered frames are checked
    // below.
    ctrl->SetTargetAudioSource(0, source);
    struct Case {
        std::string file;
        bool muted;  // what GetMute answers after SetMute(true)
    };
    const Case kCases[] = {
        {Clip("sample.mp4"), true},
        {Clip("bars.mp4"), true},
        {testing_support::SourceDir() + "/tests/engine/media/clips/silent.mp4", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        // The cases share one source, so a mute left from the case before would spoil the silent
        // clip's result, which must stay false.
        source->mute = false;
        player->SetVideoFilePath(c.file);
        Step();
        PromotVideoPlayer::SetMute(ctrl, true);
        EXPECT_EQ(PromotVideoPlayer::GetMute(ctrl), c.muted);
        EXPECT_EQ(source->mute, c.muted) << "only a track the video has is muted";
        PromotVideoPlayer::SetMute(ctrl, false);
        EXPECT_FALSE(PromotVideoPlayer::GetMute(ctrl));
    }
    player->SetVideoFilePath(Clip("sample.mp4"));
    // Muting through the player comes before the step here, so it has to hold for a video that was
    // only just set.
    player->mute(true);
    Step();
    EXPECT_TRUE(source->mute);
    // The count of delivered frames must stand still over the next 0.2 seconds; the mute flag
    // alone would not prove that no sound is passed on.
    const std::int64_t heard = ctrl->deliveredAudioFrames(0);
    StepSeconds(0.2);
    EXPECT_EQ(ctrl->deliveredAudioFrames(0), heard) << "a muted video delivers no sound";

    ctrl->audioOutputMode = engine::VideoAudioOutputMode::Direct;
    // In Direct mode neither call reaches the audio source: it stays muted from before, GetMute
    // answers false all the same, and each of the two calls logs one error.
    PromotVideoPlayer::SetMute(ctrl, false);
    EXPECT_TRUE(source->mute);
    EXPECT_FALSE(PromotVideoPlayer::GetMute(ctrl));
    EXPECT_EQ(Logged().Count("Video -> Error videoCtrl.audioOutputMode of Direct"), 2);
    EXPECT_FALSE(PromotVideoPlayer::GetMute(nullptr));
    EXPECT_TRUE(Logged().Contains(" -> Null videoCtrl gameobject "));
}

}  // namespace
