#include "levels/car_park_game_rule.h"

#include "engine/audio/audio_manager.h"
#include "engine/audio/playlist_controller.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(CarParkGameRule)
void CarParkGameRule::Reflect(engine::TypeBuilder<CarParkGameRule>& t) {
    t.Field("followCamera", &CarParkGameRule::followCamera)
        .Field("gameState", &CarParkGameRule::gameState)
        .Field("musicList", &CarParkGameRule::musicList)
        .Method("PlayNextMuisc", &CarParkGameRule::PlayNextMuisc);
}

void CarParkGameRule::Awake() {
    single = this;
    LevelRuleLink::Register(this);
    if (!followCamera) followCamera = engine::FindObjectOfType<SmoothFollow>();
}

void CarParkGameRule::OnDestroy() { LevelRuleLink::Unregister(this); }

std::string CarParkGameRule::PlayNextMuisc() {
    ++nowMusicIndex;
    engine::PlaylistController* playlist = engine::AudioManager::OnlyPlaylistController();
    if (nowMusicIndex >= 0 && nowMusicIndex < static_cast<int>(musicList.size())) {
        const std::string& track = musicList[static_cast<size_t>(nowMusicIndex)];
        if (playlist) {
            if (nowMusicIndex == 0) playlist->StartPlaylist("InGame");
            playlist->PlaySong(track);
        }
        return track;
    }
    if (playlist) playlist->Stop();
    nowMusicIndex = -1;
    return "";
}
