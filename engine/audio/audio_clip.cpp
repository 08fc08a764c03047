/*
 * Reads sound files through libsndfile in two steps: FromFile opens a file for its header alone,
 * and SampleData opens it again for the samples when first asked. Clips from Create start with
 * their samples in place and need no file. The loader registers itself with Resources during
 * static initialization.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <filesystem>
#include <limits>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Closes the file however the read ends.
struct SoundFile {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    explicit SoundFile(const std::string& path) { file = sf_open(path.c_str(), SFM_READ, &info); }
    ~SoundFile() {
        if (file) sf_close(file);
    }
    // A copy would close the same handle twice.
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
};

// The constant exists for the side effect of its initializer. The loader reads quietly, so an
// unreadable file gives null without a log line.
const bool kAudioClipLoader = [] {
    Resources::RegisterLoader(
        typeid(AudioClip), {".wav", ".ogg"},
        [](const std::string& file) -> std::unique_ptr<Object> { return AudioClip::FromFile(file, true); });
    return true;
}();

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromFile(const std::string& path, bool quiet) {
    SoundFile sound(path);
    // The frame count is 64-bit in libsndfile but an int in the clip, so longer files are refused
    // rather than cut by the cast below.
    bool valid = sound.file && sound.info.channels > 0 && sound.info.samplerate > 0 &&
                 sound.info.frames >= 0 && sound.info.frames <= std::numeric_limits<int>::max();
    if (!valid) {
        if (!quiet)
            Log::Error("Sound file could not be read: " + path + " (" + sf_strerror(sound.file) + ")");
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::filesystem::path(path).stem().string());
    clip->filePath_ = path;
    clip->frames_ = static_cast<int>(sound.info.frames);
    clip->channels_ = sound.info.channels;
    clip->frequency_ = sound.info.samplerate;
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::Create(const std::string& name, int frames, int channels,
                                             int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(name);
    clip->frames_ = frames > 0 ? frames : 0;
    clip->channels_ = channels > 0 ? channels : 1;
    clip->frequency_ = frequency > 0 ? frequency : 44100;
    clip->samples_.assign(static_cast<size_t>(clip->frames_) * static_cast<size_t>(clip->channels_), 0);
    // Keeps SampleData from trying to open the empty path.
    clip->samplesRead_ = true;
    return clip;
}

const std::vector<std::int16_t>& AudioClip::SampleData() {
    if (samplesRead_) return samples_;
    // Set before the open, so a failure is not retried on later calls.
    samplesRead_ = true;
    SoundFile sound(filePath_);
    if (!sound.file) {
        Log::Error("Sound file could not be read: " + filePath_ + " (" + sf_strerror(nullptr) + ")");
        return samples_;
    }
    samples_.resize(static_cast<size_t>(sound.info.frames) * static_cast<size_t>(sound.info.channels));
    sf_count_t read = sf_readf_short(sound.file, samples_.data(), sound.info.frames);
    // The decoder may deliver fewer frames than the header promised. If 900 of 1000 stereo frames
    // arrive, 1800 samples remain.
    samples_.resize(static_cast<size_t>(read > 0 ? read : 0) * static_cast<size_t>(sound.info.channels));
    return samples_;
}

}  // namespace engine
