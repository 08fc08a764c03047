#pragma once
#include <AL/al.h>
#include <sndfile.h>

#include <array>
#include <memory>
#include <string>

namespace engine {

// A long sound (music) played from its file: a few buffers of a quarter second each, queued on
// the source and refilled as they play, wrapping to the start when the voice loops.
class OpenAlStream {
public:
    // None when the file cannot be read; `mono` mixes the channels down (for sounds placed in
    // the world).
    static std::unique_ptr<OpenAlStream> Open(const std::string& path, bool mono);
    ~OpenAlStream();
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;

    // Queues the buffers from `seconds` into the file on `source` (which must have none).
    void Begin(ALuint source, double seconds, bool loop);
    // Refills and requeues the buffers that played; plays on if the source ran dry meanwhile.
    void Pump(ALuint source, bool loop, bool paused);
    bool Finished() const { return finished_; }

private:
    OpenAlStream() = default;
    // Decodes the next piece into `buffer`; false at the end of a stream that does not loop.
    bool Fill(ALuint buffer, bool loop);

    static constexpr int kBuffers = 4;
    SNDFILE* file_ = nullptr;
    SF_INFO info_{};
    bool mono_ = false;
    bool finished_ = false;
    std::array<ALuint, kBuffers> buffers_{};
};

}  // namespace engine
