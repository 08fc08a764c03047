#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_sample_stream.h"
#include "engine/media/video_decoder.h"

namespace engine {

class AudioSource;

// Where one sound track of a video is heard: at `source`, or flat when `flat`; nowhere (its
// sound decoded and dropped, so that it keeps in step) when neither. A muted track is dropped too.
struct VideoTrackOutput {
    AudioSource* source = nullptr;
    bool flat = false;
    bool muted = false;
};

// The sound tracks of a playing video: each decoded up to where the picture stands and handed to
// its output. On a device that keeps its own clock the sound is decoded a little ahead and the
// picture follows what has been heard; on one that does not (the null device of headless runs
// and tests) it is consumed exactly at the picture's pace.
class VideoSound {
public:
    // Seconds decoded ahead of the picture for a device with a clock.
    static constexpr double kLeadSeconds = 0.25;

    // The decoder's tracks, or none when its sound was left out.
    void Open(const VideoDecoder& decoder, bool sound);
    void Close();
    // Back to the first sample, after the decoder was rewound; what is queued plays out.
    void Rewind();
    // Decodes every track up to `seconds` into the file and delivers it to `outputs(track)`.
    void Feed(VideoDecoder& decoder, double seconds, const std::function<VideoTrackOutput(int)>& outputs);
    // Once a frame: speed, pause and the outputs' volume and place.
    void Refresh(float speed, bool paused);
    // Where in the file the sound now heard stands, when a device clock tells it and it is within
    // reach of `steppedSeconds` (the time the picture would take without it).
    bool Clock(double steppedSeconds, double& seconds) const;
    // The reason the first track that could not be decoded gave, once; empty otherwise.
    std::string TakeFailure();

    std::int64_t DeliveredFrames(int track) const;
    double DecodedSeconds(int track) const;

private:
    struct Track {
        AudioSampleStream stream;
        std::vector<std::int16_t> pending;
        std::size_t used = 0;  // samples of `pending` already delivered or dropped
        std::int64_t position = 0;  // frames since the first
        std::int64_t delivered = 0;
        int channels = 0, frequency = 0;
        bool muted = false;
        bool ended = false, failed = false;
    };
    void Route(Track& track, const VideoTrackOutput& output);
    void FeedTrack(VideoDecoder& decoder, int index, double seconds, bool audible);

    std::vector<std::unique_ptr<Track>> tracks_;
    std::string failure_;
};

}  // namespace engine
