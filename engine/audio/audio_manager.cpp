/*
 * Plays the configured sound groups and holds a playlist controller. Awake builds child objects
 * from the config: one for each group and, below it, one with an AudioSource for each variation
 * whose clip loads. Play picks a source and records its base volume, fade and follow target in the
 * Variation; Update then rewrites the source's volume and position from that record each frame.
 * Calls made without a manager at hand go through Instance, which gives the newest enabled one of
 * the current world. Stored volumes live in Prefs, apart from any manager.
 */
#include "engine/audio/audio_manager.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/playlist_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// The enabled managers of a world, oldest first; the newest live one is the instance.
struct AudioManagers {
    // An entry can turn null while listed; Instance skips such entries, and OnEnable and OnDisable
    // erase them.
    std::vector<Ref<AudioManager>> enabled;
};

// By reference: the mixer volume is read every frame, and a key made from the literal each time
// would be a heap allocation a frame.
std::optional<float> StoredVolume(const std::string& key) {
    // An empty result tells a volume that was never stored from a stored 0, so callers can choose
    // their own default.
    if (!Prefs::HasKey(key)) return std::nullopt;
    return std::clamp(Prefs::GetFloat(key, 1), 0.0f, 1.0f);
}

GameObject* MakeChild(const std::string& name, Transform* parent) {
    GameObject* child = GameObject::Create(name, parent->gameObject->GetScene());
    child->transform->SetParent(parent, false);
    return child;
}

}  // namespace

ENGINE_REGISTER(AudioManager)
void AudioManager::Reflect(TypeBuilder<AudioManager>& t) {
    t.Field("configResource", &AudioManager::configResource);
}

AudioManager* AudioManager::Instance() {
    if (!World::Exists()) return nullptr;
    auto& managers = World::Current().Extension<AudioManagers>().enabled;
    // OnEnable appends, so the newest is at the back. If A and then B are enabled, B answers; once
    // B is disabled, A does again.
    for (auto it = managers.rbegin(); it != managers.rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

AudioManager* AudioManager::Current(const std::string& forWhat) {
    // Used where a sound was asked for and its absence should be logged. The stop, fade and
    // playlist calls use Instance and stay silent.
    AudioManager* manager = Instance();
    if (!manager) Log::Warning("No audio manager in the scene; " + forWhat + " ignored");
    return manager;
}

void AudioManager::Awake() {
    BuildGroups();
}

void AudioManager::OnEnable() {
    auto& managers = World::Current().Extension<AudioManagers>().enabled;
    // Erasing itself first moves a manager that is already listed to the back instead of listing
    // it twice.
    std::erase_if(managers, [this](const Ref<AudioManager>& m) { return m == nullptr || m.Get() == this; });
    managers.emplace_back(this);
}

void AudioManager::OnDisable() {
    auto& managers = World::Current().Extension<AudioManagers>().enabled;
    std::erase_if(managers, [this](const Ref<AudioManager>& m) { return m == nullptr || m.Get() == this; });
}

void AudioManager::BuildGroups() {
    if (built_) return;
    // Set before loading, so a missing config also counts as built. The manager then has no groups
    // but still gets its playlist controller below.
    built_ = true;
    if (auto* text = Resources::Load<TextAsset>(configResource))
        config_ = AudioConfig::Parse(text->text, "Resources/" + configResource);
    for (const auto& groupConfig : config_.soundGroups) {
        GameObject* groupObject = MakeChild(groupConfig.name, transform);
        Group group{groupConfig.name, groupConfig.volume, {}};
        for (const auto& variationConfig : groupConfig.variations) {
            auto* clip = Resources::Load<AudioClip>(variationConfig.clip);
            // A variation without a clip gets no child object. Its group is kept even if none
            // remain, and Play then warns that nothing can play.
            if (!clip) continue;
            auto* source = MakeChild(clip->Name(), groupObject->transform)->AddComponent<AudioSource>();
            // Sources are started by Play, not by their own awakening.
            source->playOnAwake = false;
            source->clip = clip;
            source->loop = groupConfig.loop;
            Variation variation;
            variation.source = source;
            variation.volume = variationConfig.volume;
            variation.pitch = variationConfig.pitch;
            group.variations.push_back(variation);
        }
        groups_.push_back(std::move(group));
    }
    GameObject* musicObject = MakeChild("PlaylistController", transform);
    auto* music = musicObject->AddComponent<AudioSource>();
    music->playOnAwake = false;
    auto* controller = musicObject->AddComponent<PlaylistController>();
    controller->Configure(config_.playlists, music);
    playlist_ = controller;
}

// The pointer leads into groups_ and would dangle if that vector grew; BuildGroups fills it once.
AudioManager::Group* AudioManager::FindGroup(const std::string& name) {
    for (auto& group : groups_)
        if (group.name == name) return &group;
    return nullptr;
}

// Prefers a random idle variation and, when all are busy, takes over the one started longest ago.
// Returns null for an unknown group, for a group with no live source, and when the source is not
// playing after the start.
AudioSource* AudioManager::Play(const std::string& groupName, Transform* at, float volumePercentage,
                                std::optional<float> pitch, float delaySeconds) {
    Group* group = FindGroup(groupName);
    if (!group) {
        Log::Warning("Sound group not found: " + groupName, this);
        return nullptr;
    }
    std::vector<Variation*> idle;
    Variation* oldest = nullptr;
    for (auto& variation : group->variations) {
        AudioSource* source = variation.source.Get();
        if (!source) continue;
        if (!source->IsPlaying())
            idle.push_back(&variation);
        else if (!oldest || variation.playCount < oldest->playCount)
            oldest = &variation;
    }
    Variation* chosen = oldest;
    // The bounds of the distribution are inclusive, hence size - 1, which would wrap around on an
    // empty list without the test.
    if (!idle.empty()) chosen = idle[std::uniform_int_distribution<size_t>(0, idle.size() - 1)(random_)];
    if (!chosen) {
        Log::Warning("Sound group " + groupName + " has no variation that can play", this);
        return nullptr;
    }
    AudioSource* source = chosen->source.Get();
    // Leaves the mixer volume out, so that Update can apply its current value each frame. Group
    // 0.7, variation 0.8 and percentage 0.5 give 0.28; a mixer at 0.5 makes the source's volume
    // 0.14.
    chosen->playVolume = group->volume * chosen->volume * std::max(0.0f, volumePercentage);
    // Clears a fade left from the sound this variation played before; otherwise the new one would
    // go on fading and be stopped.
    chosen->fade = 1;
    chosen->fadePerSecond = 0;
    // A null `at` also matters here: it drops the earlier target, so Update does not move a flat
    // sound.
    chosen->follow = at;
    chosen->playCount = ++plays_;
    source->pitch = pitch.value_or(chosen->pitch);
    source->spatialBlend = at ? 1.0f : 0.0f;
    if (at) source->transform->SetPosition(at->Position());
    // Set before the start, so the sound does not begin at the volume of the previous one and wait
    // for Update to correct it.
    source->volume = chosen->playVolume * PersistentMixerVolume().value_or(1);
    source->PlayDelayed(delaySeconds);
    return source->IsPlaying() ? source : nullptr;
}

AudioSource* AudioManager::PlaySound(const std::string& group, float volumePercentage,
                                     std::optional<float> pitch, float delaySeconds) {
    // An empty name means no sound is wanted, so it returns before Current could warn.
    if (group.empty()) return nullptr;
    AudioManager* manager = Current("sound " + group);
    return manager ? manager->Play(group, nullptr, volumePercentage, pitch, delaySeconds) : nullptr;
}

AudioSource* AudioManager::PlaySound3DAtTransform(const std::string& group, Transform* at,
                                                  float volumePercentage, std::optional<float> pitch,
                                                  float delaySeconds) {
    if (group.empty()) return nullptr;
    if (!at) {
        Log::Warning("Sound " + group + " at a missing transform ignored");
        return nullptr;
    }
    AudioManager* manager = Current("sound " + group);
    return manager ? manager->Play(group, at, volumePercentage, pitch, delaySeconds) : nullptr;
}

void AudioManager::StopAllOfSound(const std::string& group) {
    AudioManager* manager = Instance();
    Group* found = manager && !group.empty() ? manager->FindGroup(group) : nullptr;
    if (!found) return;
    for (auto& variation : found->variations) {
        if (auto* source = variation.source.Get()) source->Stop();
        variation.fade = 1;
        variation.fadePerSecond = 0;
    }
}

void AudioManager::FadeOutAllOfSound(const std::string& group, float fadeSeconds) {
    // Zero or less means stop at once, and keeps the division below from dividing by zero.
    if (fadeSeconds <= 0) {
        StopAllOfSound(group);
        return;
    }
    AudioManager* manager = Instance();
    Group* found = manager && !group.empty() ? manager->FindGroup(group) : nullptr;
    if (!found) return;
    for (auto& variation : found->variations) {
        AudioSource* source = variation.source.Get();
        // The rate starts from the current fade, so a repeated call takes fadeSeconds from where
        // the sound is now: at 0.5 with 2 seconds, it falls by 0.25 a second.
        if (source && (source->IsPlaying() || source->IsPaused()))
            variation.fadePerSecond = variation.fade / fadeSeconds;
    }
}

std::vector<AudioSource*> AudioManager::PlayingSourcesOf(const std::string& group) {
    std::vector<AudioSource*> playing;
    AudioManager* manager = Instance();
    Group* found = manager && !group.empty() ? manager->FindGroup(group) : nullptr;
    if (!found) return playing;
    for (auto& variation : found->variations)
        if (auto* source = variation.source.Get(); source && source->IsPlaying()) playing.push_back(source);
    return playing;
}

void AudioManager::Update() {
    // Read once per frame for all groups, so a changed mixer volume reaches sounds that are
    // already playing.
    float mixer = PersistentMixerVolume().value_or(1);
    float seconds = Time::unscaledDeltaTime;
    for (auto& group : groups_) {
        for (auto& variation : group.variations) {
            AudioSource* source = variation.source.Get();
            if (!source) continue;
            // A sound that has ended gets its fade state reset, so no fade waits for the next one.
            if (!source->IsPlaying() && !source->IsPaused()) {
                variation.fade = 1;
                variation.fadePerSecond = 0;
                continue;
            }
            // A paused source keeps its fade where it stands and continues from there once it
            // plays again.
            if (variation.fadePerSecond > 0 && !source->IsPaused()) {
                variation.fade -= variation.fadePerSecond * seconds;
                if (variation.fade <= 0) {
                    source->Stop();
                    variation.fade = 1;
                    variation.fadePerSecond = 0;
                    // Skips the volume line below, which would otherwise write the full volume, as
                    // fade is back at 1.
                    continue;
                }
            }
            // If the target is gone, the sound plays on at its last position.
            if (Transform* follow = variation.follow.Get())
                source->transform->SetPosition(follow->Position());
            source->volume = variation.playVolume * variation.fade * mixer;
        }
    }
}

PlaylistController* AudioManager::OnlyPlaylistController() {
    AudioManager* manager = Instance();
    return manager ? manager->playlist_.Get() : nullptr;
}

void AudioManager::PauseAllPlaylists() {
    if (auto* controller = OnlyPlaylistController()) controller->Pause();
}

void AudioManager::ResumeAllPlaylists() {
    if (auto* controller = OnlyPlaylistController()) controller->Resume();
}

void AudioManager::StopAllPlaylists() {
    if (auto* controller = OnlyPlaylistController()) controller->Stop();
}

std::optional<float> AudioManager::PersistentMixerVolume() {
    // Static, so that the string is built on the first call and not every frame.
    static const std::string key = kMixerVolumeKey;
    return StoredVolume(key);
}

void AudioManager::SetPersistentMixerVolume(float volume) {
    Prefs::SetFloat(kMixerVolumeKey, std::clamp(volume, 0.0f, 1.0f));
}

std::optional<float> AudioManager::PersistentMusicVolume() {
    static const std::string key = kMusicVolumeKey;
    return StoredVolume(key);
}

void AudioManager::SetPersistentMusicVolume(float volume) {
    Prefs::SetFloat(kMusicVolumeKey, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace engine
