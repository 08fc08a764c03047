/*
 * Keeps the sound and music switches as stored volumes and carries each change to the registered
 * plain sources. A setter writes the volume first, then walks the lists in the per-world Shared
 * record; a source registered later takes its mute from the stored value. Update compares the
 * freeze state with the one last applied and mutes or unmutes the freeze list when it changes.
 * Init binds the toggles, and refreshing them does not notify, so a refresh never comes back as a
 * switch change.
 */
#include "framework/core/sound_setting.h"

#include <algorithm>

#include "engine/audio/playlist_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "framework/core/notification_center.h"
#include "framework/core/time_manager.h"

ENGINE_REGISTER(SoundSetting)
void SoundSetting::Reflect(engine::TypeBuilder<SoundSetting>& t) {
    t.Field("debugLog", &SoundSetting::debugLog)
        .Field("addChangeEventListener", &SoundSetting::addChangeEventListener)
        .Field("music", &SoundSetting::music)
        .Field("sound", &SoundSetting::sound)
        .Method("OnSound", &SoundSetting::OnSound)
        .Method("OnMusic", &SoundSetting::OnMusic)
        .Method("OnSoundToggle", &SoundSetting::OnSoundToggle)
        .Method("OnMusicToggle", &SoundSetting::OnMusicToggle)
        .Method("OnBack", &SoundSetting::OnBack)
        .Method("FreshState", &SoundSetting::FreshState)
        .Method("ForceAllFreshState", &SoundSetting::ForceAllFreshState);
}

namespace {
// The static fallback lets the function return a reference that stays valid when no scene is
// active.
const std::string& ActiveSceneName() {
    static const std::string kNone;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active ? active->Name() : kNone;
}
}  // namespace

SoundSetting::Shared& SoundSetting::Statics() { return engine::World::Current().Extension<Shared>(); }

bool SoundSetting::MixerMuted() {
    auto stored = engine::AudioManager::PersistentMixerVolume();
    // A stored 0.5 counts as sound on; the next SetMixerMuted(false) replaces it with 1.
    return stored && *stored == 0;
}

void SoundSetting::SetMixerMuted(bool muted) {
    engine::AudioManager::SetPersistentMixerVolume(muted ? 0.0f : 1.0f);
    Shared& s = Statics();
    ToggleMute(s.additionSoundList, muted);
    // Switching sound on during a freeze leaves the freeze list muted until play resumes.
    if (muted || !IsTimeFreeze()) ToggleMute(s.additionSoundMuteInTimeFreezeList, muted);
}

bool SoundSetting::MusicMuted() {
    auto stored = engine::AudioManager::PersistentMusicVolume();
    return stored && *stored == 0;
}

void SoundSetting::SetMusicMuted(bool muted) {
    engine::AudioManager::SetPersistentMusicVolume(muted ? 0.0f : 1.0f);
    ToggleMute(Statics().additionMusicList, muted);
    if (muted) engine::AudioManager::PauseAllPlaylists();
    else engine::AudioManager::ResumeAllPlaylists();
}

bool SoundSetting::IsTimeFreeze() { return TimeManager::IsTimeFreeze(); }

void SoundSetting::PlaySound(const std::string& sType, float volume, std::optional<float> pitch, float delay) {
    if (sType.empty()) return;
    engine::AudioManager::PlaySound(sType, volume, pitch, delay);
}

// The explicit pitch of 1 replaces the variation's own, which PlaySound keeps when no pitch is
// given.
void SoundSetting::PlaySoundDelay(const std::string& sType, float delay) { PlaySound(sType, 1, 1.0f, delay); }

void SoundSetting::PlaySound(const std::string& sType, engine::Vector3, engine::Transform* parent, float volume,
                             float pitch, float delay) {
    if (sType.empty()) return;
    engine::AudioManager::PlaySound3DAtTransform(sType, parent, volume, pitch, delay);
}

engine::AudioSource* SoundSetting::PlaySoundWithReturn(const std::string& sType, float pitch) {
    if (sType.empty()) return nullptr;
    return engine::AudioManager::PlaySound(sType, 1, pitch);
}

void SoundSetting::StopSound(const std::string& sType) {
    if (!sType.empty()) engine::AudioManager::StopAllOfSound(sType);
}

void SoundSetting::FadeOutAllOfSound(const std::string& sType, float fadeTime) {
    if (!sType.empty()) engine::AudioManager::FadeOutAllOfSound(sType, fadeTime);
}

void SoundSetting::PlayMusic(const std::string& playlistName, float delayTime, bool ignoreTimeScale) {
    if (playlistName.empty()) return;
    if (delayTime <= 0) {
        StartPlaylist(playlistName);
        return;
    }
    // The name is captured by value because the caller's string may be gone when the delay ends.
    // StartPlaylist is static, so the call needs no live component.
    engine::Tweens::DelayedCall(delayTime, [playlistName] { StartPlaylist(playlistName); }, ignoreTimeScale);
}

void SoundSetting::StartPlaylist(const std::string& playlistName) {
    engine::PlaylistController* controller = engine::AudioManager::OnlyPlaylistController();
    if (!controller) return;
    // An idle controller is started even when it still names this playlist. The second check then
    // switches a controller that names a different one.
    if (!controller->IsPlaying()) controller->StartPlaylist(playlistName);
    if (controller->CurrentPlaylistName() != playlistName) controller->StartPlaylist(playlistName);
}

void SoundSetting::PauseMusic() { engine::AudioManager::PauseAllPlaylists(); }
void SoundSetting::ResumeMusic() { engine::AudioManager::ResumeAllPlaylists(); }
void SoundSetting::StopMusic() { engine::AudioManager::StopAllPlaylists(); }

void SoundSetting::AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze) {
    // The freeze list follows the freeze only while some component's Update runs, so the
    // persistent checker must exist even in a scene without a settings panel.
    CheckTimeFreezeCheckerManager();
    Shared& s = Statics();
    AddToList(muteInTimeFreeze ? s.additionSoundMuteInTimeFreezeList : s.additionSoundList, audio, MixerMuted());
}

void SoundSetting::AdditionSoundAudio(const std::vector<engine::AudioSource*>& audios, bool muteInTimeFreeze) {
    CheckTimeFreezeCheckerManager();
    Shared& s = Statics();
    AddToList(muteInTimeFreeze ? s.additionSoundMuteInTimeFreezeList : s.additionSoundList, audios, MixerMuted());
}

void SoundSetting::AdditionMusicAudio(engine::AudioSource* audio) {
    AddToList(Statics().additionMusicList, audio, MusicMuted());
}

void SoundSetting::AdditionMusicAudio(const std::vector<engine::AudioSource*>& audios) {
    AddToList(Statics().additionMusicList, audios, MusicMuted());
}

namespace {
void ApplyMute(engine::AudioSource& source, bool mute) {
    // Playback is touched only when the flag changes, so applying the same state again, as after a
    // scene change, does not pause or resume anything.
    if (source.mute == mute) return;
    source.mute = mute;
    if (mute && source.IsPlaying()) source.Pause();
    else if (!mute && !source.IsPlaying()) source.UnPause();
}
}  // namespace

void SoundSetting::ToggleMute(SourceList& list, bool mute) {
    for (auto& source : list)
        if (source) ApplyMute(*source, mute);
}

void SoundSetting::ToggleMute(const std::vector<engine::AudioSource*>& list, bool mute) {
    for (auto* source : list)
        if (source) ApplyMute(*source, mute);
}

void SoundSetting::AddToList(SourceList& list, engine::AudioSource* item, bool mute) {
    RemoveNullElement(list);
    // A source already listed keeps its present mute here, unlike in the overload for several
    // sources, so registering it again does not undo a freeze mute.
    if (!item || std::find(list.begin(), list.end(), engine::Ref<engine::AudioSource>(item)) != list.end()) return;
    list.emplace_back(item);
    item->mute = mute;
}

void SoundSetting::AddToList(SourceList& list, const std::vector<engine::AudioSource*>& items, bool mute) {
    RemoveNullElement(list);
    // The search also sees entries added earlier in this loop, so a source given twice is listed
    // once. Null entries are skipped here and in ToggleMute.
    for (auto* item : items)
        if (item && std::find(list.begin(), list.end(), engine::Ref<engine::AudioSource>(item)) == list.end())
            list.emplace_back(item);
    ToggleMute(items, mute);
}

void SoundSetting::RemoveNullElement(SourceList& list) {
    // Drops the entries whose source is gone and keeps the order of the rest.
    std::erase_if(list, [](const auto& source) { return source == nullptr; });
}

void SoundSetting::CheckTimeFreezeCheckerManager() {
    Shared& s = Statics();
    if (s.TimeFreezeChecker) return;
    // Registered before it wakes, so that its own start finds the checker in place.
    auto* object = engine::GameObject::Create("SoundsTimeFreezeChecker");
    // The object is inactive while the component is added, which holds back Awake until
    // SetActive(true). Awake calls Init, and Init calls this method again; with TimeFreezeChecker
    // already set, that nested call returns at once instead of creating another object.
    object->SetActive(false);
    s.TimeFreezeChecker = object->AddComponent<SoundSetting>();
    engine::DontDestroyOnLoad(object);
    object->SetActive(true);
}

// Acts only on a change against the shared preNotMuteTimeFreeze, so when several components update
// in one frame the first does the work. With sound off it returns without recording the change. If
// a freeze starts with sound off, the flag stays false; once sound is switched on during the
// freeze, the next update finds false against true, records it and keeps the list muted, and the
// update after play resumes unmutes it.
void SoundSetting::CheckTimeScaleAdditionMixerMuted() {
    Shared& s = Statics();
    bool frozen = IsTimeFreeze();
    if (s.preNotMuteTimeFreeze == frozen || MixerMuted()) return;
    s.preNotMuteTimeFreeze = frozen;
    ToggleMute(s.additionSoundMuteInTimeFreezeList, frozen);
}

void SoundSetting::Awake() {
    // Lists the component for ForceAllFreshState. The checker is listed too, but it has no toggles
    // to refresh.
    Statics().soundSettingList.emplace_back(this);
    Init();
}

void SoundSetting::Init() {
    // A second call must not add the toggle listeners again, or one click would run the switch
    // twice.
    if (hasInit) return;
    hasInit = true;
    CheckTimeFreezeCheckerManager();
    // The listeners hold a Ref and test it because a toggle can outlive this component.
    engine::Ref<SoundSetting> self(this);
    if (sound && addChangeEventListener)
        sound->onValueChanged.AddListener([self](bool ison) {
            if (self) self->OnSound(ison);
        });
    if (music && addChangeEventListener)
        music->onValueChanged.AddListener([self](bool ison) {
            if (self) self->OnMusic(ison);
        });
    FreshState();
    FreshStaticList();
}

void SoundSetting::Update() {
    CheckTimeScaleAdditionMixerMuted();
    CheckAudioManager();
}

void SoundSetting::CheckAudioManager() {
    // Checked every frame, so the name is only copied when the scene has changed.
    const std::string& active = ActiveSceneName();
    // nowScene starts empty, so the first update in a named scene goes on to the lookup below.
    if (active == nowScene) return;
    nowScene = active;
    // While the manager found earlier still exists, a scene change needs no lookup and no new
    // application of the switches.
    if (audioManager) return;
    audioManager = engine::AudioManager::Instance();
    // A new scene's audio manager and the source lists follow the stored switches.
    SetMusicMuted(MusicMuted());
    // Writing a switch back to its own state still has an effect: the setters also mute the lists
    // and, for music, pause or resume the playlists.
    SetMixerMuted(MixerMuted());
}

void SoundSetting::FreshState() {
    if (sound) {
        // The toggle shows the opposite of the muted state. Setting it with notification would
        // call OnSound and run the setter again.
        sound->SetIsOnWithoutNotify(!MixerMuted());
        Debug("sound toggle", sound->IsOn());
    }
    if (music) {
        music->SetIsOnWithoutNotify(!MusicMuted());
        Debug("music toggle", music->IsOn());
    }
}

void SoundSetting::FreshStaticList() {
    Shared& s = Statics();
    RemoveNullElement(s.additionSoundList);
    RemoveNullElement(s.additionSoundMuteInTimeFreezeList);
    RemoveNullElement(s.additionMusicList);
}

void SoundSetting::OnSound(bool ison) {
    SetMixerMuted(!ison);
    Debug("MixerMuted", !ison);
}

void SoundSetting::OnMusic(bool ison) {
    SetMusicMuted(!ison);
    Debug("MusicMuted", !ison);
}

// Flips the stored state without needing a toggle's value. No toggle caused the change, so those
// of all listed components are refreshed afterwards.
void SoundSetting::OnSoundToggle() {
    SetMixerMuted(!MixerMuted());
    ForceAllFreshState();
}

void SoundSetting::OnMusicToggle() {
    SetMusicMuted(!MusicMuted());
    ForceAllFreshState();
}

void SoundSetting::ForceAllFreshState() {
    auto& list = Statics().soundSettingList;
    std::erase_if(list, [](const auto& setting) { return setting == nullptr; });
    // Walks a copy, so a change to the shared list during a refresh cannot invalidate the loop,
    // and tests each entry again in case its component has gone meanwhile.
    for (auto& setting : std::vector<engine::Ref<SoundSetting>>(list))
        if (setting) setting->FreshState();
}

void SoundSetting::OnBack() { NotificationCenter::DefaultCenter()->PostNotification(this, "OnPanelBack"); }

void SoundSetting::Debug(const std::string& what, bool value) const {
    // The trace is written at error level, but only for components with debugLog set.
    if (!debugLog) return;
    engine::Log::Error(gameObject->Name() + " " + what + " = " + (value ? "True" : "False") + " at " +
                           std::to_string(engine::Time::realtimeSinceStartup),
                       this);
}
