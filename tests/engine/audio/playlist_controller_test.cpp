// The one playlist controller: start by name, state and current name, pause, resume and stop,
// songs in order, the persistent music volume.
#include "engine/audio/playlist_controller.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_fixture.h"

using namespace engine;

namespace {

// Runs the playlist controller handed out by the audio manager on two small playlists, one with a
// single song and one with two short ones. The fixture builds the manager afresh for each test,
// which then starts a playlist by name and reads back state, song name and the audio source's
// volume and position, stepping frames where time matters. Starting and choosing songs goes
// straight to the controller, while pause, resume, stop and the music volume go through the
// manager's static calls.
constexpr const char* kPlaylists = R"({
  "soundGroups": {},
  "playlists": {
    "Cover":  [ { "name": "Theme", "clip": "Audio/music_loop", "volume": 0.5 } ],
    "InGame": [ { "name": "First", "clip": "Audio/beep" }, { "name": "Second", "clip": "Audio/click_01", "volume": 0.4 } ]
  }
})";

class PlaylistControllerTest : public audiotest::AudioFixture {
protected:
    // The controller is asked for through the manager, so the manager is added first. A null
    // controller ends the set-up with a fatal failure, and the test body is then not run.
    void SetUp() override {
        AudioFixture::SetUp();
        UseContent(kPlaylists);
        Create("SoundManager")->AddComponent<AudioManager>();
        playlist = AudioManager::OnlyPlaylistController();
        ASSERT_NE(playlist, nullptr);
    }
    PlaylistController* playlist = nullptr;
};

TEST_F(PlaylistControllerTest, Playlist_StartPauseResumeStop) {
    EXPECT_EQ(playlist->State(), PlaylistState::Stopped);
    EXPECT_EQ(playlist->CurrentPlaylistName(), "");
    playlist->StartPlaylist("Cover");
    EXPECT_EQ(playlist->State(), PlaylistState::Playing);
    EXPECT_EQ(playlist->CurrentPlaylistName(), "Cover");
    EXPECT_EQ(playlist->CurrentSongName(), "Theme");
    EXPECT_TRUE(playlist->Source()->IsPlaying());
    EXPECT_TRUE(playlist->Source()->loop) << "a playlist of one song loops it";
    EXPECT_FLOAT_EQ(playlist->Source()->volume, 0.5f);

    AudioManager::PauseAllPlaylists();
    EXPECT_EQ(playlist->State(), PlaylistState::Paused);
    EXPECT_TRUE(playlist->Source()->IsPaused());
    // The position at the pause serves both halves: five frames must leave it alone while paused,
    // and five more must move it on after the resume.
    float at = playlist->Source()->PlaybackSeconds();
    Frames(5);
    EXPECT_FLOAT_EQ(playlist->Source()->PlaybackSeconds(), at);
    AudioManager::ResumeAllPlaylists();
    EXPECT_EQ(playlist->State(), PlaylistState::Playing);
    Frames(5);
    EXPECT_GT(playlist->Source()->PlaybackSeconds(), at);

    AudioManager::StopAllPlaylists();
    EXPECT_EQ(playlist->State(), PlaylistState::Stopped);
    EXPECT_FALSE(playlist->Source()->IsPlaying());
    EXPECT_EQ(playlist->CurrentPlaylistName(), "Cover") << "the name of the last one started stays";
    EXPECT_EQ(playlist->CurrentSongName(), "");
    AudioManager::ResumeAllPlaylists();
    EXPECT_EQ(playlist->State(), PlaylistState::Stopped) << "resume does not start a stopped playlist";
}

TEST_F(PlaylistControllerTest, Playlist_SongsFollowInOrderRoundAndRound) {
    playlist->StartPlaylist("InGame");
    EXPECT_EQ(playlist->CurrentSongName(), "First");
    EXPECT_FALSE(playlist->Source()->loop);
    StepSeconds(0.35, kFrame);  // the first song is a quarter second long
    EXPECT_EQ(playlist->CurrentSongName(), "Second");
    EXPECT_FLOAT_EQ(playlist->Source()->volume, 0.4f);
    // The click ends within this 0.1 s, and after the last song the list begins again without the
    // state leaving Playing.
    StepSeconds(0.1, kFrame);
    EXPECT_EQ(playlist->CurrentSongName(), "First");
    EXPECT_EQ(playlist->State(), PlaylistState::Playing);

    EXPECT_TRUE(playlist->PlaySong("Second"));
    EXPECT_EQ(playlist->CurrentSongName(), "Second");
    EXPECT_FALSE(playlist->PlaySong("Theme")) << "not in this playlist";
}

TEST_F(PlaylistControllerTest, Playlist_SwitchingAndUnknownNames) {
    playlist->StartPlaylist("Cover");
    playlist->StartPlaylist("InGame");
    EXPECT_EQ(playlist->CurrentPlaylistName(), "InGame");
    // An empty name is passed over silently, an unknown one is logged, and neither disturbs the
    // playlist already running.
    playlist->StartPlaylist("");
    EXPECT_TRUE(Logged().Entries().empty());
    playlist->StartPlaylist("Nope");
    EXPECT_TRUE(Logged().Contains("Playlist not found: Nope"));
    EXPECT_EQ(playlist->CurrentPlaylistName(), "InGame");
    EXPECT_EQ(playlist->State(), PlaylistState::Playing);
}

TEST_F(PlaylistControllerTest, Playlist_FollowsTheMusicVolumeNotTheMixer) {
    playlist->StartPlaylist("Cover");
    AudioManager::SetPersistentMixerVolume(0);
    AudioManager::SetPersistentMusicVolume(0.5f);
    Frames(1);
    // The song's volume times the music volume: 0.5 * 0.5 = 0.25. Had the mixer volume of 0
    // counted, this would be 0.
    EXPECT_FLOAT_EQ(playlist->Source()->volume, 0.25f);
    AudioManager::SetPersistentMusicVolume(0);
    Frames(1);
    EXPECT_FLOAT_EQ(playlist->Source()->volume, 0);
    // A music volume of 0 only silences the song; the playlist is neither paused nor stopped by
    // it.
    EXPECT_EQ(playlist->State(), PlaylistState::Playing);
}

}  // namespace
