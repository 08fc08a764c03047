#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/media/video_decoder.h"
#include "engine/media/video_sound.h"

namespace engine {

class AudioSource;

// Where a video's sound goes: nowhere (not even decoded), to an audio source per track (its
// volume, mute and place), or flat straight to the device (muted by the player's own flags).
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2 };
const char* VideoAudioOutputModeName(VideoAudioOutputMode mode);

// Plays a local video file into a texture, and its sound tracks through `audioOutputMode`. The
// picture is timed on the unscaled clock times `playbackSpeed`, or follows the sound heard when
// the sound device keeps a clock; pause, stop, speed and loop act on both. Headless runs keep the
// clock, the frame number and the states without decoding pictures, unless `decodeWhenHeadless`
// asks for them (tests that look at pixels); their sound is decoded and consumed at the picture's
// pace. A sound track that cannot be decoded is said once and the picture plays on.
class VideoPlayer : public Behaviour {
    ENGINE_COMPONENT(VideoPlayer, Behaviour)
public:
    std::string url;  // a path, or "file://" and a path
    bool playOnAwake = true;
    bool isLooping = false;
    float playbackSpeed = 1;
    // Read when the file is opened.
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    // The audio source of each track in audio-source mode; a track without one is not heard.
    std::vector<Ref<AudioSource>> targetAudioSources;

    static inline bool decodeWhenHeadless = false;

    // Opens the file (Play does it when needed, and again when `url` has changed); false, logged
    // once per address, when it cannot.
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
    // The tracks the player drives: the file's once it is open, before that the target sources set.
    int controlledAudioTrackCount() const;
    AudioSource* GetTargetAudioSource(int track) const;
    void SetTargetAudioSource(int track, AudioSource* source);
    // The per-track mute flags of the direct mode.
    void SetDirectAudioMute(int track, bool mute);
    bool GetDirectAudioMute(int track) const;
    // Sample frames of a track handed to its output since the file was opened, and where in the
    // file its sound has been decoded to (seconds since the start, or since the last loop).
    std::int64_t deliveredAudioFrames(int track) const { return sound_.DeliveredFrames(track); }
    double audioTime(int track) const { return sound_.DecodedSeconds(track); }

    // Called with the player whenever the end of the video is reached (looping or not).
    int AddLoopPointReached(std::function<void(VideoPlayer*)> listener);
    void RemoveLoopPointReached(int id);

    void Start() override;
    void Update() override;
    // A disabled player holds its sound where it stands; enabled again, both go on.
    void OnDisable() override;

private:
    bool Decoding() const;
    void ShowNextFrame();
    std::string FilePath() const;
    VideoTrackOutput OutputOf(int track) const;
    void FeedSound(double seconds);

    VideoDecoder decoder_;
    VideoSound sound_;
    std::unique_ptr<Texture2D> texture_;
    std::vector<std::uint8_t> pixels_;
    std::vector<bool> mutes_;
    std::vector<std::pair<int, std::function<void(VideoPlayer*)>>> loopListeners_;
    int lastListenerId_ = 0;
    std::string failedUrl_;
    std::string failedSoundUrl_;
    std::string openedUrl_;
    std::int64_t frame_ = -1;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
