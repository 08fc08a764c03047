/*
 * Holds the enabled sources and listeners of a world and drives them once a frame. LateFrame first
 * tells the backend where the listener is and then advances each source, so that voices are placed
 * against this frame's listener. The backend sits outside any world and is shared by all of them.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {

std::shared_ptr<AudioBackend>& CurrentBackend() {
    // Starts as the null backend, and SetBackend never stores an empty pointer, so Backend can
    // dereference it unchecked.
    static std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
    return backend;
}

// A source listed twice would be advanced twice a frame and run through its clip at double speed.
template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    if (std::none_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.Get() == item; }))
        list.emplace_back(item);
}

}  // namespace

AudioSystem::AudioSystem() {
    World::Current().AddSystem(this);
}

AudioSystem::~AudioSystem() {
    // The world may already be gone when this runs, and then there is no list to leave.
    if (World::Exists()) World::Current().RemoveSystem(this);
}

AudioSystem& AudioSystem::Get() {
    return World::Current().Extension<AudioSystem>();
}

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> backend) {
    CurrentBackend() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

AudioBackend& AudioSystem::Backend() {
    return *CurrentBackend();
}

void AudioSystem::LateFrame() {
    AudioBackend& backend = Backend();
    // The first listener that is active counts and the rest are ignored. With none, the backend
    // keeps the last values it was given.
    for (auto& listener : listeners_) {
        if (!listener || !listener->IsActiveAndEnabled()) continue;
        const Vector3 position = listener->transform->Position();
        const Vector3 velocity =
            listener.Get() == lastListener_.Get() && Time::deltaTime > 0 ? (position - lastListenerPosition_) / Time::deltaTime : Vector3{};
        lastListener_ = listener;
        lastListenerPosition_ = position;
        backend.SetListener(position, listener->transform->Rotation(), velocity);
        break;
    }
    // Advancing may stop sources whose owners then disable others: walk a copy (kept, so that a
    // frame allocates nothing).
    advancing_.assign(sources_.begin(), sources_.end());
    for (auto& source : advancing_)
        if (source) source->Advance(Time::unscaledDeltaTime, backend);
    advancing_.clear();
    // Destroyed objects leave empty references behind; they are removed only after the walk.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return s == nullptr; });
    std::erase_if(listeners_, [](const Ref<AudioListener>& l) { return l == nullptr; });
}

void AudioSystem::Register(AudioSource* source) {
    AddOnce(sources_, source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase_if(sources_, [source](const Ref<AudioSource>& s) { return s.Get() == source; });
}

void AudioSystem::RegisterListener(AudioListener* listener) {
    AddOnce(listeners_, listener);
}

void AudioSystem::UnregisterListener(AudioListener* listener) {
    std::erase_if(listeners_, [listener](const Ref<AudioListener>& l) { return l.Get() == listener; });
}

}  // namespace engine
