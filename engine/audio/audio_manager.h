#pragma once
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_config.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class AudioSource;
class PlaylistController;
class Transform;

// The audio manager: named sound groups and one playlist controller, read from a JSON resource
// (AudioConfig). A scene holds it on one object; it makes a child object per group with an audio
// source per variation, and a "PlaylistController" child. The static operations act on the
// current instance (the last one enabled that still lives), which may be absent: then they do
// nothing (plays log a line). Empty names are ignored everywhere.
//
// Volumes: a variation plays at group volume x variation volume x the volume percentage given
// (1 = full) x the persistent mixer volume; songs at song volume x the persistent music volume.
// The persistent volumes live in the preference store and may be absent (then they count as 1).
// Fades and delays run on real time, as sound does.
class AudioManager : public Behaviour {
    ENGINE_COMPONENT(AudioManager, Behaviour)
public:
    // The resource with the sound groups and playlists.
    std::string configResource = "Audio/sound_groups";

    static constexpr const char* kMixerVolumeKey = "PersistentMixerVolume";
    static constexpr const char* kMusicVolumeKey = "PersistentMusicVolume";

    static AudioManager* Instance();

    // Plays one variation of the group (an idle one at random, else the one that started
    // earliest) after `delaySeconds`, flat; `pitch` replaces the variation's own. Returns the
    // variation's source, none when nothing plays.
    static AudioSource* PlaySound(const std::string& group, float volumePercentage = 1,
                                  std::optional<float> pitch = std::nullopt, float delaySeconds = 0);
    // The same, placed in the world at `at` and following it while it plays.
    static AudioSource* PlaySound3DAtTransform(const std::string& group, Transform* at,
                                               float volumePercentage = 1,
                                               std::optional<float> pitch = std::nullopt,
                                               float delaySeconds = 0);
    static void StopAllOfSound(const std::string& group);
    // Lowers every playing variation of the group to silence over `fadeSeconds`, then stops it.
    static void FadeOutAllOfSound(const std::string& group, float fadeSeconds);
    // The group's sources that are playing (or waiting out a delay).
    static std::vector<AudioSource*> PlayingSourcesOf(const std::string& group);

    static PlaylistController* OnlyPlaylistController();
    static void PauseAllPlaylists();
    static void ResumeAllPlaylists();
    static void StopAllPlaylists();

    // Stored volumes, 0..1; none when never stored.
    static std::optional<float> PersistentMixerVolume();
    static void SetPersistentMixerVolume(float volume);
    static std::optional<float> PersistentMusicVolume();
    static void SetPersistentMusicVolume(float volume);

    const AudioConfig& Config() const { return config_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Variation {
        Ref<AudioSource> source;
        float volume = 1;
        float pitch = 1;
        float playVolume = 1;  // group x variation x percentage of the current play
        float fade = 1;
        float fadePerSecond = 0;
        Ref<Transform> follow;
        int playCount = 0;  // order of plays, to take the oldest when every variation is busy
    };
    struct Group {
        std::string name;
        float volume = 1;
        std::vector<Variation> variations;
    };

    static AudioManager* Current(const std::string& forWhat);
    Group* FindGroup(const std::string& name);
    AudioSource* Play(const std::string& group, Transform* at, float volumePercentage,
                      std::optional<float> pitch, float delaySeconds);
    void BuildGroups();

    AudioConfig config_;
    std::vector<Group> groups_;
    Ref<PlaylistController> playlist_;
    int plays_ = 0;
    bool built_ = false;
    std::minstd_rand random_{20240611};  // its own, so sounds never shift the game's random draws
};

}  // namespace engine
