#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class ColorAniamtion;
namespace engine {
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace Lumora {

// Objects and components that follow whether a promoted video is set.
class PromotVideoPlayerStates : public engine::Behaviour {
    ENGINE_COMPONENT(PromotVideoPlayerStates, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::Behaviour>> availableBehaviours;
    std::vector<engine::Ref<engine::Behaviour>> unAvailableBehaviours;
    std::vector<engine::Ref<engine::GameObject>> availableItems;
    std::vector<engine::Ref<engine::GameObject>> unAvailableItems;

    // Each flag is written only when it differs.
    void SetTargetState(bool available);
};

// Plays one cached video file through the engine's video player into a raw image, black while
// nothing plays, with a mute switch for its sound tracks.
class PromotVideoPlayer : public engine::Behaviour {
    ENGINE_COMPONENT(PromotVideoPlayer, engine::Behaviour)
public:
    engine::Ref<ColorAniamtion> loadFaceAnimation;
    engine::Ref<engine::RawImage> videoRawImage;
    engine::Ref<engine::VideoPlayer> videoCtrl;
    std::vector<engine::Ref<PromotVideoPlayerStates>> playerState;

    bool mute() const { return _mute; }
    void SetMuteState(bool value);
    void FreshMuteState();
    bool isPlaying() const;
    // A local file path; empty for none.
    void SetVideoFilePath(const std::string& path);
    const std::string& VideoFilePath() const { return videoFilePath; }
    void PlayVideo();
    void FreshState();
    void SetTexture(engine::Texture2D* texture);

    static void SetMute(engine::VideoPlayer* videoPlayer, bool flag);
    static bool GetMute(const engine::VideoPlayer* videoPlayer);

    void Awake() override;
    void Update() override { FreshState(); }

private:
    bool _mute = false;
    std::string preVideoFilePath;
    std::string videoFilePath;
    std::unique_ptr<engine::Texture2D> empty_VideoTexture;
};

}  // namespace Lumora
