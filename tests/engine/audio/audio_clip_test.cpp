// Sound assets: the header read at load, the samples on demand, broken files.
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

using AudioClipTest = testing_support::SceneFixture;

// Checks sound clips from three origins: loaded by resource path, read straight from a file, and
// made in code. The first test compares rate, length and sample count with a table, the second
// expects null for a file that is no sound and for an absent path, and the third checks the
// arithmetic of a made clip.
TEST_F(AudioClipTest, AudioClip_LoadsTheShapeAndOnDemandTheSamples) {
    struct Case {
        const char* path;
        int frequency;
        float seconds;
    };
    const Case cases[] = {
        {"Audio/beep", 22050, 0.25f}, {"Audio/click_01", 22050, 0.04f}, {"Audio/music_loop", 11025, 2.0f}};
    for (const auto& c : cases) {
        auto* clip = Resources::Load<AudioClip>(c.path);
        ASSERT_NE(clip, nullptr) << c.path;
        EXPECT_EQ(clip->Channels(), 1) << c.path;
        EXPECT_EQ(clip->Frequency(), c.frequency) << c.path;
        EXPECT_NEAR(clip->Length(), c.seconds, 1e-3f) << c.path;
        // These sounds are mono, so samples and frames are equal in number.
        EXPECT_EQ(clip->SampleData().size(), static_cast<size_t>(clip->Frames())) << c.path;
    }
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/beep")->Name(), "beep");
}

TEST_F(AudioClipTest, AudioClip_BrokenOrMissingFileGivesNone) {
    std::string folder = testing_support::MakeTempDir("missions-clip");
    std::string broken = folder + "/broken.wav";
    std::ofstream(broken) << "RIFF not really a sound";
    EXPECT_EQ(AudioClip::FromFile(broken), nullptr);
    EXPECT_TRUE(Logged().Contains("Sound file could not be read: " + broken));
    // The broken file's message stays in the log, so the count of 1 below proves this read added
    // none.
    EXPECT_EQ(AudioClip::FromFile(folder + "/absent.ogg", true), nullptr);
    EXPECT_EQ(Logged().Count("Sound file could not be read"), 1) << "quiet reads log nothing";
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/no_such_sound"), nullptr);
    std::filesystem::remove_all(folder);
}

TEST_F(AudioClipTest, AudioClip_MadeInCodeIsSilenceOfThatShape) {
    auto clip = AudioClip::Create("tone", 22050, 2, 44100);
    // 22050 frames at 44100 per second last 0.5 s, while 2 channels double the stored samples to
    // 44100.
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(clip->SampleData().size(), 44100u);
    EXPECT_TRUE(clip->FilePath().empty());
}

}  // namespace
