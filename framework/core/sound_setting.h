#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/toggle.h"

// The game's sound and music switches over the audio manager, kept in the audio manager's own
// persistent volumes (a stored 0 is off; nothing stored is on), and the plain audio sources the
// audio manager does not handle, muted in step with the switches (one list also while play is
// frozen, watched by the persistent object "SoundsTimeFreezeChecker"). The same component binds a
// settings panel's two toggles to the switches. The statics are also the game's facade for
// playing sounds and playlists by name.
class SoundSetting : public engine::Behaviour {
    ENGINE_COMPONENT(SoundSetting, engine::Behaviour)
public:
    using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

    // Sound off: the stored mixer volume is 0. Setting stores 0 or 1 and mutes the sound lists.
    static bool MixerMuted();
    static void SetMixerMuted(bool muted);
    // Music off: the stored music volume is 0. Setting stores 0 or 1, mutes the music list and
    // pauses or resumes the playlists.
    static bool MusicMuted();
    static void SetMusicMuted(bool muted);
    static bool IsTimeFreeze();

    // Plays the named group at `volume` (1 = full), with `pitch` (the variation's own when none),
    // after `delay` seconds. Empty names do nothing here and below.
    static void PlaySound(const std::string& sType, float volume = 1, std::optional<float> pitch = std::nullopt,
                          float delay = 0);
    static void PlaySoundDelay(const std::string& sType, float delay);
    // Plays the group as a 3D sound following `parent`; `position` is not used.
    static void PlaySound(const std::string& sType, engine::Vector3 position, engine::Transform* parent, float volume,
                          float pitch, float delay);
    // Plays the group at full volume with `pitch`; the source of the variation that plays, or none.
    static engine::AudioSource* PlaySoundWithReturn(const std::string& sType, float pitch);
    static void StopSound(const std::string& sType);
    static void FadeOutAllOfSound(const std::string& sType, float fadeTime);

    // Starts the playlist now, or after `delayTime` seconds (of real time when ignoreTimeScale).
    static void PlayMusic(const std::string& playlistName, float delayTime, bool ignoreTimeScale);
    // Starts the playlist unless that very playlist is playing; a playing one is never restarted.
    static void StartPlaylist(const std::string& playlistName);
    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();

    // Registers sources with the sound switch, and with the freeze state when muteInTimeFreeze.
    static void AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze);
    static void AdditionSoundAudio(const std::vector<engine::AudioSource*>& audios, bool muteInTimeFreeze);
    // Registers sources with the music switch.
    static void AdditionMusicAudio(engine::AudioSource* audio);
    static void AdditionMusicAudio(const std::vector<engine::AudioSource*>& audios);

    // Sets the mute flag of every live source that differs, pausing a playing source it mutes and
    // resuming a source it unmutes.
    static void ToggleMute(SourceList& list, bool mute);
    static void ToggleMute(const std::vector<engine::AudioSource*>& list, bool mute);
    // Adds a source not yet listed and sets its mute flag (without pausing it).
    static void AddToList(SourceList& list, engine::AudioSource* item, bool mute);
    // Adds the sources not yet listed, then applies ToggleMute to all of them.
    static void AddToList(SourceList& list, const std::vector<engine::AudioSource*>& items, bool mute);
    static void RemoveNullElement(SourceList& list);
    static void CheckTimeFreezeCheckerManager();
    static void CheckTimeScaleAdditionMixerMuted();

    // The run's lists and checker (kept per world: the application has one for the whole run).
    struct Shared {
        std::vector<engine::Ref<SoundSetting>> soundSettingList;
        SourceList additionSoundList;
        SourceList additionSoundMuteInTimeFreezeList;
        SourceList additionMusicList;
        bool preNotMuteTimeFreeze = false;
        engine::Ref<SoundSetting> TimeFreezeChecker;
    };
    static Shared& Statics();

    bool debugLog = false;
    bool addChangeEventListener = true;
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;
    engine::Ref<engine::AudioManager> audioManager;
    bool hasInit = false;
    std::string nowScene;

    void OnSound(bool ison);
    void OnMusic(bool ison);
    void OnSoundToggle();
    void OnMusicToggle();
    // Posts "OnPanelBack" on the bus.
    void OnBack();
    void Init();
    void FreshState();
    void FreshStaticList();
    void ForceAllFreshState();
    void CheckAudioManager();

    void Awake() override;
    void Update() override;

private:
    void Debug(const std::string& what, bool value) const;
};
