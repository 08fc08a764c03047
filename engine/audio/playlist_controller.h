#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_config.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class AudioSource;

enum class PlaylistState { Stopped, Playing, Paused };

// The audio manager's one music player: plays the songs of one named playlist in order, round
// and round (a playlist of one song loops it), at the song's volume times the persistent music
// volume. The manager makes it, on a child object with its own audio source.
class PlaylistController : public Behaviour {
    ENGINE_COMPONENT(PlaylistController, Behaviour)
public:
    // Starts the playlist from its first song, even when it is the one playing; an empty name does
    // nothing, an unknown one logs a line and changes nothing.
    void StartPlaylist(const std::string& playlistName);
    // Plays the song of that name from the current playlist (carrying on from it afterwards);
    // false when it has none.
    bool PlaySong(const std::string& songName);
    // Pause while playing, resume while paused, stop from any state.
    void Pause();
    void Resume();
    void Stop();

    PlaylistState State() const { return state_; }
    bool IsPlaying() const { return state_ == PlaylistState::Playing; }
    // The playlist last started (kept after a stop); empty before any.
    const std::string& CurrentPlaylistName() const { return playlistName_; }
    // The song playing or paused; empty when stopped.
    std::string CurrentSongName() const;
    AudioSource* Source() const { return source_.Get(); }

    void Update() override;

    // Engine internals: what the manager read from its content, and the source to play through.
    void Configure(std::vector<PlaylistConfig> playlists, AudioSource* source);

private:
    const PlaylistConfig* Current() const;
    // Plays the song at `index` of the current playlist, or the next playable one after it.
    bool PlayFrom(size_t index);
    float SongVolume() const;

    std::vector<PlaylistConfig> playlists_;
    Ref<AudioSource> source_;
    std::string playlistName_;
    size_t songIndex_ = 0;
    PlaylistState state_ = PlaylistState::Stopped;
};

}  // namespace engine
