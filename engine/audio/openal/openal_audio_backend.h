#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/openal/openal_sample_queue.h"
#include "engine/audio/openal/openal_stream.h"
#include "engine/core/ref.h"

namespace engine {

class AudioClip;

// The sound device through OpenAL Soft. Each voice is an OpenAL source; short clips play from one
// buffer made once per clip, long ones (music) stream from their file through a few buffers that
// are refilled every frame, and pushed streams (a video's sound) queue what they are handed. Voices placed in the world are heard relative to the listener (the
// listener's space turned into OpenAL's right-handed one); flat voices sit on the listener.
// With ALSOFT_DRIVERS=null it runs without a sound card.
class OpenAlAudioBackend final : public AudioBackend {
public:
    // None (and a log line) when no device opens.
    static std::shared_ptr<OpenAlAudioBackend> Open(const std::string& deviceName = "");
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    void Start(const AudioVoice& voice) override;
    void Update(const AudioVoice& voice) override;
    void Stop(std::uint64_t voiceId) override;
    void StartStream(const AudioVoice& voice, int channels, int frequency) override;
    void QueueStream(std::uint64_t voiceId, const std::int16_t* samples, std::size_t frames) override;
    std::int64_t StreamUnheardFrames(std::uint64_t voiceId) const override;
    void SetListener(const Vector3& position, const Quaternion& rotation) override;

    // What OpenAL holds, for tests and figures: the voices with a source, whether one is audible
    // (playing, not paused), streamed (from a file or pushed), and where OpenAL places it (listener space, -z ahead).
    std::vector<std::uint64_t> VoiceIds() const;
    bool IsVoicePlaying(std::uint64_t voiceId) const;
    bool IsVoicePaused(std::uint64_t voiceId) const;
    bool IsVoiceStreamed(std::uint64_t voiceId) const;
    Vector3 VoicePosition(std::uint64_t voiceId) const;
    std::string DeviceName() const;

    // Clips longer than this stream from their file instead of loading whole.
    static constexpr float kStreamSeconds = 8;

private:
    OpenAlAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    struct Voice {
        ALuint source = 0;
        std::unique_ptr<OpenAlStream> stream;
        std::unique_ptr<OpenAlSampleQueue> pushed;
        bool placed = false;
        bool paused = false;
    };
    struct ClipBuffer {
        Ref<AudioClip> clip;
        ALuint buffer = 0;
    };
    // The whole-clip buffer of `clip` (mono when it must be placed in the world); 0 when the clip
    // has no samples.
    ALuint BufferFor(AudioClip& clip, bool mono);
    // A new source for voice `id`, listener-relative; false (logged) when OpenAL gives none.
    bool MakeSource(Voice& voice, const std::string& what);
    void Apply(Voice& voice, const AudioVoice& state);
    void ForgetGoneClips();

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::uint64_t, Voice> voices_;
    std::map<std::pair<const AudioClip*, bool>, ClipBuffer> buffers_;
    Vector3 listenerPosition_;
    Quaternion listenerRotation_;
};

}  // namespace engine
