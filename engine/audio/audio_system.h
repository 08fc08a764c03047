#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine_system.h"
#include "engine/core/ref.h"

namespace engine {

class AudioListener;
class AudioSource;

// The sounds of one world: the enabled audio sources, advanced once a frame on real time after
// LateUpdate (so positions are final), and the backend they play through. Sound runs on real time:
// the game's time scale does not slow or stop it.
class AudioSystem final : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current world's.
    static AudioSystem& Get();
    // The device every world plays through; the null backend until a window backend sets its own
    // (none puts the null backend back).
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
    static AudioBackend& Backend();

    void LateFrame() override;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void RegisterListener(AudioListener* listener);
    void UnregisterListener(AudioListener* listener);
    std::uint64_t NextVoiceId() { return ++lastVoiceId_; }

private:
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioSource>> advancing_;
    std::vector<Ref<AudioListener>> listeners_;
    // The listener heard last frame and where it stood, for its velocity.
    Ref<AudioListener> lastListener_;
    Vector3 lastListenerPosition_;
    std::uint64_t lastVoiceId_ = 0;
};

}  // namespace engine
