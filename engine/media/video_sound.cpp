/*
 * Decodes each sound track up to a requested time and either queues it on an output stream or
 * drops it. Feed first routes a track to its current output, then pulls pieces from the decoder
 * and keeps unused samples for the next call. A track's position counts dropped frames as well as
 * queued ones, so it marks a place in the file, from which Clock subtracts the unheard part to
 * tell what is playing now.
 */
#include "engine/media/video_sound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"

namespace engine {
namespace {

// Beyond this the device's clock is taken for stale (a sound that ran dry, a loop's tail).
constexpr double kClockReach = 0.5;

}  // namespace

void VideoSound::Open(const VideoDecoder& decoder, bool sound) {
    Close();
    for (int i = 0; sound && i < decoder.AudioTrackCount(); ++i) {
        auto track = std::make_unique<Track>();
        track->channels = decoder.AudioChannels(i);
        track->frequency = decoder.AudioFrequency(i);
        // Marked failed at once, so FeedTrack never divides by a channel count of zero.
        track->failed = track->channels <= 0 || track->frequency <= 0;
        tracks_.push_back(std::move(track));
    }
}

void VideoSound::Close() {
    tracks_.clear();
    failure_.clear();
}

// The failed flag and the delivered count survive a loop, and the streams stay open.
void VideoSound::Rewind() {
    for (auto& track : tracks_) {
        track->pending.clear();
        track->used = 0;
        track->position = 0;
        track->ended = false;
    }
}

void VideoSound::Route(Track& track, const VideoTrackOutput& output) {
    track.muted = output.muted;
    const bool wanted = output.source || output.flat;
    // A stream already on the right output is left alone, so it is reopened only when the output
    // changes.
    const bool same = track.stream.IsOpen() && track.stream.HasSource() == (output.source != nullptr) &&
                      track.stream.Source() == output.source;
    if (!wanted || track.failed) {
        track.stream.Close();
    } else if (!same) {
        track.stream.Open(output.source, track.channels, track.frequency);
    }
}

void VideoSound::FeedTrack(VideoDecoder& decoder, int index, double seconds, bool audible) {
    Track& track = *tracks_[static_cast<size_t>(index)];
    // A negative answer is taken to mean that the device keeps no clock. At 48000 Hz and 2 seconds
    // the target is frame 108000 with the lead, 96000 without it.
    const double lead = track.stream.UnheardSeconds() >= 0 ? kLeadSeconds : 0;
    const auto target = static_cast<std::int64_t>(std::llround((seconds + lead) * track.frequency));
    const auto channels = static_cast<size_t>(track.channels);
    while (track.position < target && !track.ended && !track.failed) {
        if (track.used >= track.pending.size()) {
            track.used = 0;
            std::string why;
            AudioDecodeResult result = decoder.NextAudio(index, track.pending, why);
            if (result == AudioDecodeResult::End) track.ended = true;
            if (result == AudioDecodeResult::Failed) {
                track.failed = true;
                if (failure_.empty()) failure_ = why;
                track.stream.Close();
            }
            // Goes back to the loop test, which stops on End or Failed and asks again if a piece
            // came empty.
            continue;
        }
        // Limited by what the piece still holds and by the distance to the target; the rest of the
        // piece waits in pending.
        const auto frames = static_cast<std::int64_t>(
            std::min<size_t>((track.pending.size() - track.used) / channels, static_cast<size_t>(target - track.position)));
        // A leftover shorter than one frame, such as a single sample of a stereo track, is thrown
        // away, since the loop could not advance past it.
        if (frames <= 0) {
            track.used = track.pending.size();
            continue;
        }
        if (audible) {
            track.stream.Queue(track.pending.data() + track.used, static_cast<size_t>(frames));
            track.delivered += frames;
        }
        // Moves on for dropped sound too, so a track unmuted later joins at the right place.
        track.used += static_cast<size_t>(frames) * channels;
        track.position += frames;
    }
}

void VideoSound::Feed(VideoDecoder& decoder, double seconds, const std::function<VideoTrackOutput(int)>& outputs) {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        Track& track = *tracks_[i];
        // Must come before FeedTrack, which reads the stream's state for its lead and for whether
        // to queue.
        Route(track, outputs(static_cast<int>(i)));
        FeedTrack(decoder, static_cast<int>(i), seconds, track.stream.IsOpen() && !track.muted);
    }
}

void VideoSound::Refresh(float speed, bool paused) {
    for (auto& track : tracks_) track->stream.Refresh(speed, paused, track->muted);
}

bool VideoSound::Clock(double steppedSeconds, double& seconds) const {
    for (auto& track : tracks_) {
        // A muted track's position advances without anything being queued, so it cannot tell what
        // is heard.
        if (!track->stream.IsOpen() || track->muted) continue;
        const double unheard = track->stream.UnheardSeconds();
        if (unheard <= 0) continue;
        // Decoded to frame 108000 at 48000 Hz is 2.25 seconds; with 0.25 unheard, the sound now
        // playing stands at 2.0.
        const double heard = static_cast<double>(track->position) / track->frequency - unheard;
        // Just after a loop the position restarts while old sound is still queued, so the result
        // can be negative or far off. Such a track is passed over and the next one tried.
        if (heard < 0 || std::fabs(heard - steppedSeconds) > kClockReach) continue;
        seconds = heard;
        return true;
    }
    return false;
}

std::string VideoSound::TakeFailure() {
    std::string failure;
    // The swap empties failure_, which also makes room for the reason of another track that fails
    // later.
    failure.swap(failure_);
    return failure;
}

std::int64_t VideoSound::DeliveredFrames(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[static_cast<size_t>(track)]->delivered
                                                                      : 0;
}

double VideoSound::DecodedSeconds(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return 0;
    const Track& t = *tracks_[static_cast<size_t>(track)];
    return static_cast<double>(t.position) / t.frequency;
}

}  // namespace engine
