#pragma once
#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

// Samples pushed as they are decoded (a video's sound) onto a source: each hand-over becomes one
// buffer queued behind the others; buffers that have played are taken back and used again.
class OpenAlSampleQueue {
public:
    OpenAlSampleQueue(int channels, int frequency) : channels_(channels), frequency_(frequency) {}
    // The source must have let go of the buffers (AL_BUFFER 0) before.
    ~OpenAlSampleQueue();
    OpenAlSampleQueue(const OpenAlSampleQueue&) = delete;
    OpenAlSampleQueue& operator=(const OpenAlSampleQueue&) = delete;

    void Queue(ALuint source, const std::int16_t* samples, std::size_t frames, bool paused);
    // Takes back what has played.
    void Pump(ALuint source);
    // Frames queued and not heard yet.
    std::int64_t Unheard(ALuint source) const;

private:
    int channels_;
    int frequency_;
    std::vector<ALuint> spare_;
    std::deque<std::pair<ALuint, std::size_t>> queued_;  // buffer and its frames, in play order
};

}  // namespace engine
