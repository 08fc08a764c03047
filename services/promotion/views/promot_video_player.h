#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/video_player.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/ui/color_aniamtion.h"

namespace Lumora {

// Objects and components that follow whether a short video is set.
class PromotVideoPlayerStates : public engine::Behaviour {
    ENGINE_COMPONENT(PromotVideoPlayerStates, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::Behaviour>> availableBehaviours;
    std::vector<engine::Ref<engine::Behaviour>> unAvailableBehaviours;
    std::vector<engine::Ref<engine::GameObject>> availableItems;
    std::vector<engine::Ref<engine::GameObject>> unAvailableItems;

    void SetTargetState(bool available);
};

// Plays one cached short video of a promoted game into a raw image: black while nothing plays, the
// frames once the player has them; a new path starts over, the same path again changes nothing,
// an empty path stops.
class PromotVideoPlayer : public engine::Behaviour {
    ENGINE_COMPONENT(PromotVideoPlayer, engine::Behaviour)
public:
    PromotVideoPlayer();
    ~PromotVideoPlayer() override;

    // Restarted whenever a new video starts loading (a pulse over the picture while it loads).
    engine::Ref<ColorAniamtion> loadFaceAnimation;
    engine::Ref<engine::RawImage> videoRawImage;
    engine::Ref<engine::VideoPlayer> videoCtrl;
    std::vector<engine::Ref<PromotVideoPlayerStates>> playerState;

    bool mute() const { return mute_; }
    void mute(bool value);
    void FreshMuteState() { SetMute(videoCtrl.Get(), mute_); }
    bool isPlaying() const { return videoCtrl && videoCtrl->isPlaying(); }
    void SetVideoFilePath(const std::string& path);
    void PlayVideo();
    void FreshState();
    void SetTexture(engine::Texture2D* texture);
    const std::string& VideoFilePath() const { return videoFilePath; }
    static void SetMute(engine::VideoPlayer* player, bool flag);
    static bool GetMute(engine::VideoPlayer* player);

    void Awake() override;
    void Update() override { FreshState(); }

private:
    bool mute_ = false;
    std::string preVideoFilePath;
    std::string videoFilePath;
    std::unique_ptr<engine::Texture2D> empty_VideoTexture;
};

// Sizes the picture of a video (or an image) to its area by one of six fitting rules.
class PromotVideoAspectAdjust : public engine::Behaviour {
    ENGINE_COMPONENT(PromotVideoAspectAdjust, engine::Behaviour)
public:
    enum class AspectAdjustType : int {
        NoScaling = 0, FitVertically = 1, FitHorizontally = 2, FitInside = 3, FitOutside = 4, FitBetweenInsideAndOutSide = 5
    };
    AspectAdjustType adjustType = AspectAdjustType::NoScaling;
    engine::Vector2 limitAreaSize{96, 96};
    engine::Vector2 videoSourceSize{100, 100};
    engine::Vector3 sizeScale{1, 1, 0};
    engine::Vector2 targetSize{100, 100};
    engine::Ref<engine::GameObject> limitAreaRect;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RawImage> videoImage;
    engine::Ref<engine::Image> spriteImage;

    // The size for a source in an area by the rule.
    static engine::Vector2 FitSize(AspectAdjustType type, engine::Vector2 area, engine::Vector2 source, float* chosenScale = nullptr);
    void FreshImageSize();
    engine::Texture2D* sourceTexture() const;
    void Update() override { FreshImageSize(); }
};

}  // namespace Lumora
