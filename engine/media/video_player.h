#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/media/video_decoder.h"

namespace engine {

// Plays a local video file into a texture, frame-timed on the unscaled clock times
// `playbackSpeed`. Headless runs keep the clock, the frame number and the states without
// decoding pictures, unless `decodeWhenHeadless` asks for them (tests that look at pixels).
// The sound tracks are counted and can be muted; their sound is not played.
class VideoPlayer : public Behaviour {
    ENGINE_COMPONENT(VideoPlayer, Behaviour)
public:
    std::string url;  // a path, or "file://" and a path
    bool playOnAwake = true;
    bool isLooping = false;
    float playbackSpeed = 1;

    static inline bool decodeWhenHeadless = false;

    // Opens the file (Play does it when needed); false, logged once per address, when it cannot.
    bool Prepare();
    void Play();
    void Pause();
    // Back to the start, nothing shown; the next Play opens the file again.
    void Stop();

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isPrepared() const { return decoder_.IsOpen(); }
    // The frame shown, -1 before the first.
    std::int64_t frame() const { return frame_; }
    std::int64_t frameCount() const { return decoder_.FrameCount(); }
    double time() const { return time_; }
    int width() const { return decoder_.Width(); }
    int height() const { return decoder_.Height(); }
    // The picture of the current frame; none before one was decoded.
    Texture2D* texture() const { return texture_.get(); }

    int audioTrackCount() const { return decoder_.AudioTrackCount(); }
    void SetDirectAudioMute(int track, bool mute);
    bool GetDirectAudioMute(int track) const;

    // Called with the player whenever the end of the video is reached (looping or not).
    int AddLoopPointReached(std::function<void(VideoPlayer*)> listener);
    void RemoveLoopPointReached(int id);

    void Start() override;
    void Update() override;

private:
    bool Decoding() const;
    void ShowNextFrame();
    std::string FilePath() const;

    VideoDecoder decoder_;
    std::unique_ptr<Texture2D> texture_;
    std::vector<std::uint8_t> pixels_;
    std::vector<bool> mutes_;
    std::vector<std::pair<int, std::function<void(VideoPlayer*)>>> loopListeners_;
    int lastListenerId_ = 0;
    std::string failedUrl_;
    std::int64_t frame_ = -1;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
