#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A sound asset: its shape read from the file header (length, channels, frequency), its samples
// read on demand. Loaded by Resources::Load<AudioClip>("Audio/click") from .wav or .ogg files.
class AudioClip : public Object {
public:
    // Reads the header of a sound file; none when it cannot be read (with a log line unless
    // `quiet`).
    static std::unique_ptr<AudioClip> FromFile(const std::string& path, bool quiet = false);
    // A clip of silence with that shape, made in code.
    static std::unique_ptr<AudioClip> Create(const std::string& name, int frames, int channels,
                                             int frequency);

    float Length() const {
        return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0;
    }
    // Sample frames (one sample per channel each).
    int Frames() const { return frames_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // The file it came from; empty for clips made in code.
    const std::string& FilePath() const { return filePath_; }

    // Interleaved 16-bit samples, read from the file on the first call; empty when the file can
    // no longer be read (logged once).
    const std::vector<std::int16_t>& SampleData();

private:
    std::string filePath_;
    int frames_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    std::vector<std::int16_t> samples_;
    bool samplesRead_ = false;
};

}  // namespace engine
