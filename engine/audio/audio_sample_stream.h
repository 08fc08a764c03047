#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/ref.h"

namespace engine {

class AudioSource;

// Sound handed to the device as it is decoded (a video's), rather than played from a clip: heard
// at an audio source (its volume, mute, place) or, without one, flat at full volume. Samples are
// interleaved 16-bit frames of the shape it was opened with.
class AudioSampleStream {
public:
    AudioSampleStream() = default;
    ~AudioSampleStream() { Close(); }
    AudioSampleStream(const AudioSampleStream&) = delete;
    AudioSampleStream& operator=(const AudioSampleStream&) = delete;

    void Open(AudioSource* source, int channels, int frequency);
    // Silences the voice; what was queued and not heard is dropped.
    void Close();
    bool IsOpen() const { return voice_ != 0; }
    // The source it was opened at (none for a flat one, or once that source is gone).
    AudioSource* Source() const { return source_.Get(); }
    bool HasSource() const { return hadSource_; }

    // Hands `frames` frames from `samples` to the device.
    void Queue(const std::int16_t* samples, std::size_t frames);
    // Once a frame: the source's volume and place, `pitch`, and whether it is paused or muted.
    void Refresh(float pitch, bool paused, bool muted);
    // Seconds queued and not heard yet; below 0 when the device keeps no clock of its own.
    double UnheardSeconds() const;

private:
    Ref<AudioSource> source_;
    bool hadSource_ = false;
    std::uint64_t voice_ = 0;
    int channels_ = 0, frequency_ = 0;
};

}  // namespace engine
