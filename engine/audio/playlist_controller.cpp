/*
 * Steps one audio source through the songs of a named playlist. StartPlaylist and PlaySong choose
 * an index, and PlayFrom turns it into a playing clip. Update keeps the volume current and moves
 * on when the source falls silent while state_ is Playing. Configure has to supply the playlists
 * and the source before a song can start.
 */
#include "engine/audio/playlist_controller.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER(PlaylistController)
void PlaylistController::Reflect(TypeBuilder<PlaylistController>& t) {
    t.Method("StartPlaylist", &PlaylistController::StartPlaylist)
        .Method("Pause", &PlaylistController::Pause)
        .Method("Resume", &PlaylistController::Resume)
        .Method("Stop", &PlaylistController::Stop);
}

void PlaylistController::Configure(std::vector<PlaylistConfig> playlists, AudioSource* source) {
    playlists_ = std::move(playlists);
    source_ = source;
}

const PlaylistConfig* PlaylistController::Current() const {
    // With two playlists of the same name the first one wins. The pointer returned leads into
    // playlists_, so it must not be kept across Configure.
    for (auto& playlist : playlists_)
        if (playlist.name == playlistName_) return &playlist;
    return nullptr;
}

float PlaylistController::SongVolume() const {
    const PlaylistConfig* playlist = Current();
    // Without a current song the song's share is 1, and so is the music volume when none is
    // stored. A song at 0.8 under a music volume of 0.5 plays at 0.4.
    float song = playlist && songIndex_ < playlist->songs.size() ? playlist->songs[songIndex_].volume : 1;
    return song * AudioManager::PersistentMusicVolume().value_or(1);
}

void PlaylistController::StartPlaylist(const std::string& playlistName) {
    if (playlistName.empty()) return;
    bool known = false;
    for (auto& playlist : playlists_) known = known || playlist.name == playlistName;
    if (!known) {
        Log::Warning("Playlist not found: " + playlistName, this);
        return;
    }
    // The name is set only once it is known to exist, and before PlayFrom, which finds the
    // playlist through it.
    playlistName_ = playlistName;
    PlayFrom(0);
}

bool PlaylistController::PlaySong(const std::string& songName) {
    const PlaylistConfig* playlist = Current();
    if (!playlist) return false;
    for (size_t i = 0; i < playlist->songs.size(); ++i)
        if (playlist->songs[i].name == songName) return PlayFrom(i);
    return false;
}

bool PlaylistController::PlayFrom(size_t index) {
    const PlaylistConfig* playlist = Current();
    AudioSource* source = source_.Get();
    if (source && playlist && !playlist->songs.empty()) {
        size_t count = playlist->songs.size();
        for (size_t tried = 0; tried < count; ++tried) {
            // The index may lie past the end: after the last of three songs Update asks for 3,
            // which gives 0, then 1 and 2 if clips fail to load. Each song is tried once at most.
            size_t i = (index + tried) % count;
            auto* clip = Resources::Load<AudioClip>(playlist->songs[i].clip);
            if (!clip) continue;
            // Set before the volume, since SongVolume reads the song at songIndex_.
            songIndex_ = i;
            source->clip = clip;
            // A lone song loops in the source itself; with more songs the source must fall silent
            // for Update to see the end.
            source->loop = count == 1;
            source->volume = SongVolume();
            source->Play();
            state_ = source->IsPlaying() ? PlaylistState::Playing : PlaylistState::Stopped;
            return state_ == PlaylistState::Playing;
        }
        Log::Warning("Playlist " + playlistName_ + " has no song that can be played", this);
    }
    if (source) source->Stop();
    state_ = PlaylistState::Stopped;
    return false;
}

void PlaylistController::Pause() {
    if (state_ != PlaylistState::Playing) return;
    if (auto* source = source_.Get()) source->Pause();
    // Leaving Playing keeps Update from taking the paused source for a finished song and skipping
    // ahead.
    state_ = PlaylistState::Paused;
}

void PlaylistController::Resume() {
    if (state_ != PlaylistState::Paused) return;
    if (auto* source = source_.Get()) source->UnPause();
    state_ = PlaylistState::Playing;
}

void PlaylistController::Stop() {
    if (auto* source = source_.Get()) source->Stop();
    state_ = PlaylistState::Stopped;
}

std::string PlaylistController::CurrentSongName() const {
    const PlaylistConfig* playlist = Current();
    if (state_ == PlaylistState::Stopped || !playlist || songIndex_ >= playlist->songs.size()) return {};
    return playlist->songs[songIndex_].name;
}

void PlaylistController::Update() {
    AudioSource* source = source_.Get();
    if (!source || state_ == PlaylistState::Stopped) return;
    source->volume = SongVolume();
    if (state_ == PlaylistState::Playing && !source->IsPlaying()) PlayFrom(songIndex_ + 1);
}

}  // namespace engine
