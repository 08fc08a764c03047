/*
 * Shows one video in a raw image and fits pictures to an area. Setting a path goes through
 * PlayVideo, which starts or stops the player, while the per-frame FreshState picks between the
 * video's current texture and a black one and passes the path's presence on to the state
 * components. Mute is remembered here and pushed to the audio sources of the player's tracks. The
 * aspect component runs separately: each update it reads the source texture's size, computes a
 * fitted size and writes it to the picture's rect.
 */
#include "services/promotion/views/promot_video_player.h"

#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "services/promotion/net/promot_debug.h"

ENGINE_REGISTER_AS(Lumora::PromotVideoPlayerStates, "PromotVideoPlayerStates")
void Lumora::PromotVideoPlayerStates::Reflect(engine::TypeBuilder<PromotVideoPlayerStates>& t) {
    t.Field("availableBehaviours", &PromotVideoPlayerStates::availableBehaviours)
        .Field("unAvailableBehaviours", &PromotVideoPlayerStates::unAvailableBehaviours)
        .Field("availableItems", &PromotVideoPlayerStates::availableItems)
        .Field("unAvailableItems", &PromotVideoPlayerStates::unAvailableItems);
}

ENGINE_REGISTER_AS(Lumora::PromotVideoPlayer, "PromotVideoPlayer")
void Lumora::PromotVideoPlayer::Reflect(engine::TypeBuilder<PromotVideoPlayer>& t) {
    t.Field("loadFaceAnimation", &PromotVideoPlayer::loadFaceAnimation)
        .Field("videoRawImage", &PromotVideoPlayer::videoRawImage)
        .Field("videoCtrl", &PromotVideoPlayer::videoCtrl)
        .Field("playerState", &PromotVideoPlayer::playerState)
        .Method("SetVideoFilePath", &PromotVideoPlayer::SetVideoFilePath)
        .Method("PlayVideo", &PromotVideoPlayer::PlayVideo);
}

ENGINE_REGISTER_AS(Lumora::PromotVideoAspectAdjust, "PromotVideoAspectAdjust")
void Lumora::PromotVideoAspectAdjust::Reflect(engine::TypeBuilder<PromotVideoAspectAdjust>& t) {
    // The read-only fields are results of FreshImageSize, shown for inspection rather than for
    // setting.
    t.Field("adjustType", &PromotVideoAspectAdjust::adjustType)
        .Field("videoSourceSize", &PromotVideoAspectAdjust::videoSourceSize, engine::ReadOnlyAttribute{})
        .Field("sizeScale", &PromotVideoAspectAdjust::sizeScale, engine::ReadOnlyAttribute{})
        .Field("targetSize", &PromotVideoAspectAdjust::targetSize, engine::ReadOnlyAttribute{})
        .Field("limitAreaRect", &PromotVideoAspectAdjust::limitAreaRect)
        .Field("videoPlayer", &PromotVideoAspectAdjust::videoPlayer)
        .Field("videoImage", &PromotVideoAspectAdjust::videoImage)
        .Field("spriteImage", &PromotVideoAspectAdjust::spriteImage);
}

namespace Lumora {

// FreshState calls this every frame, so the helpers write only where the state differs and skip
// null entries. The unavailable lists are applied last, so an entry present in both lists ends in
// the state of the unavailable one.
void PromotVideoPlayerStates::SetTargetState(bool available) {
    auto enable = [](const std::vector<engine::Ref<engine::Behaviour>>& list, bool flag) {
        for (const auto& b : list)
            if (b && b->Enabled() != flag) b->SetEnabled(flag);
    };
    auto activate = [](const std::vector<engine::Ref<engine::GameObject>>& list, bool flag) {
        for (const auto& o : list)
            if (o && o->ActiveSelf() != flag) o->SetActive(flag);
    };
    enable(availableBehaviours, available);
    enable(unAvailableBehaviours, !available);
    activate(availableItems, available);
    activate(unAvailableItems, !available);
}

PromotVideoPlayer::PromotVideoPlayer() = default;
PromotVideoPlayer::~PromotVideoPlayer() = default;

void PromotVideoPlayer::Awake() {
    SetMute(videoCtrl.Get(), mute_);
    // Lets the video start by itself when its object becomes active, without a PlayVideo call.
    if (videoCtrl && !videoCtrl->playOnAwake) videoCtrl->playOnAwake = true;
    FreshState();
}

void PromotVideoPlayer::mute(bool value) {
    mute_ = value;
    SetMute(videoCtrl.Get(), value);
}

void PromotVideoPlayer::SetVideoFilePath(const std::string& path) {
    videoFilePath = path;
    PlayVideo();
}

// The states follow the path alone, not playback: while a video is still loading they already show
// as available, though the picture is black.
void PromotVideoPlayer::FreshState() {
    if (!empty_VideoTexture) {
        empty_VideoTexture = std::make_unique<engine::Texture2D>(2, 2);
        // The index walks the four pixels: 0 to 3 give (0,0), (1,0), (0,1), (1,1).
        for (int i = 0; i < 4; ++i) empty_VideoTexture->SetPixel(i % 2, i / 2, {0, 0, 0, 255});
    }
    engine::Texture2D* frame = videoCtrl ? videoCtrl->texture() : nullptr;
    SetTexture(!videoFilePath.empty() && isPlaying() && frame ? frame : empty_VideoTexture.get());
    for (const auto& state : playerState)
        if (state) state->SetTargetState(!videoFilePath.empty());
}

void PromotVideoPlayer::PlayVideo() {
    // Must come first: it creates the black texture that the lines below hand to the image.
    FreshState();
    if (videoFilePath.empty()) {
        // Forgets the last path, so setting the same video again after an empty path starts it
        // anew.
        preVideoFilePath = videoFilePath;
        if (videoCtrl) videoCtrl->Stop();
        SetTexture(empty_VideoTexture.get());
        return;
    }
    if (videoFilePath == preVideoFilePath) return;
    if (loadFaceAnimation) loadFaceAnimation->StartTween();
    // Hides the previous video's frame, which FreshState may have just put back because the old
    // video was still playing.
    SetTexture(empty_VideoTexture.get());
    if (videoCtrl) {
        videoCtrl->url = "file://" + videoFilePath;
        videoCtrl->Play();
    }
    preVideoFilePath = videoFilePath;
}

void PromotVideoPlayer::SetTexture(engine::Texture2D* texture) {
    // Called every frame, so the image is touched only when the texture really changes. The image
    // gets a plain pointer; the black texture stays owned by this component.
    if (videoRawImage && videoRawImage->texture.Get() != texture) videoRawImage->SetTexture(texture);
}

namespace {

// The modes whose mute this component can set: none (nothing to set) and audio sources.
bool MuteReachable(engine::VideoPlayer* player) {
    if (!player) {
        PromotDebug::LogError(" -> Null videoCtrl gameobject ");
        return false;
    }
    const auto mode = player->audioOutputMode;
    if (mode == engine::VideoAudioOutputMode::None || mode == engine::VideoAudioOutputMode::AudioSource) return true;
    engine::Log::Error(player->Name() + " -> Error videoCtrl.audioOutputMode of " +
                           engine::VideoAudioOutputModeName(mode),
                       player->gameObject);
    return false;
}

// The audio output of a track: its target source in audio-source mode, none otherwise.
engine::AudioSource* OutputOf(engine::VideoPlayer* player, int track) {
    return player->audioOutputMode == engine::VideoAudioOutputMode::AudioSource ? player->GetTargetAudioSource(track)
                                                                                 : nullptr;
}

}  // namespace

// Tracks without an audio source are skipped, so in the None mode this changes nothing and logs
// nothing.
void PromotVideoPlayer::SetMute(engine::VideoPlayer* player, bool flag) {
    if (!MuteReachable(player)) return;
    for (int track = 0; track < player->controlledAudioTrackCount(); ++track) {
        engine::AudioSource* output = OutputOf(player, track);
        if (output && output->mute != flag) output->mute = flag;
    }
}

// The first track that has an audio source answers for all of them. False can also mean that no
// source was found.
bool PromotVideoPlayer::GetMute(engine::VideoPlayer* player) {
    if (!MuteReachable(player)) return false;
    for (int track = 0; track < player->controlledAudioTrackCount(); ++track)
        if (engine::AudioSource* output = OutputOf(player, track)) return output->mute;
    return false;
}

// For an area of 200x100 and a source of 50x50, wide is 4 and high is 2: vertical and inside give
// 100x100, horizontal and outside 200x200, and the average of 3 gives 150x150. Sizes are rounded
// up, so a result may exceed the area by less than one unit.
engine::Vector2 PromotVideoAspectAdjust::FitSize(AspectAdjustType type, engine::Vector2 area, engine::Vector2 source,
                                                 float* chosenScale) {
    // Guards the divisions below; the area comes back unrounded and chosenScale is left untouched.
    if (source.x <= 0 || source.y <= 0) return area;
    float wide = area.x / source.x, high = area.y / source.y;
    float scale = 0;
    switch (type) {
        // Fills the area on both axes, ignoring the source's proportions. There is no single
        // scale, so chosenScale is not written.
        case AspectAdjustType::NoScaling: return {std::ceil(wide * source.x), std::ceil(source.y * high)};
        case AspectAdjustType::FitVertically: scale = high; break;
        case AspectAdjustType::FitHorizontally: scale = wide; break;
        case AspectAdjustType::FitInside: scale = std::min(wide, high); break;
        case AspectAdjustType::FitOutside: scale = std::max(wide, high); break;
        default: scale = (wide + high) / 2; break;
    }
    if (chosenScale) *chosenScale = scale;
    return {std::ceil(scale * source.x), std::ceil(source.y * scale)};
}

engine::Texture2D* PromotVideoAspectAdjust::sourceTexture() const {
    // A set player decides alone: while it has no texture the result is null, even if an image is
    // set too.
    if (videoPlayer) return videoPlayer->texture();
    if (videoImage) return videoImage->texture.Get();
    if (spriteImage && spriteImage->sprite) return spriteImage->sprite->texture.Get();
    return nullptr;
}

void PromotVideoAspectAdjust::FreshImageSize() {
    auto* area = limitAreaRect ? dynamic_cast<engine::RectTransform*>(limitAreaRect->transform) : nullptr;
    // Without a usable rect the last area size stays in force, 96x96 at first.
    if (area) limitAreaSize = {area->GetRect().width, area->GetRect().height};
    // With no texture yet, the previous source size is kept, so the picture does not change shape
    // between videos.
    if (engine::Texture2D* source = sourceTexture(); source && source->Width() > 0)
        videoSourceSize = {static_cast<float>(source->Width()), static_cast<float>(source->Height())};
    // x and y hold the separate ratios of area to source; z holds the one scale the rule chose, or
    // 1 when nothing was chosen.
    sizeScale = {limitAreaSize.x / videoSourceSize.x, limitAreaSize.y / videoSourceSize.y, 1};
    float chosen = 1;
    targetSize = FitSize(adjustType, limitAreaSize, videoSourceSize, &chosen);
    if (adjustType != AspectAdjustType::NoScaling) sizeScale.z = chosen;
    engine::GameObject* picture = videoImage ? videoImage->gameObject : spriteImage ? spriteImage->gameObject : nullptr;
    auto* rect = picture ? dynamic_cast<engine::RectTransform*>(picture->transform) : nullptr;
    // The computed sizes above are already updated even when there is no picture to resize.
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, targetSize.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, targetSize.y);
}

}  // namespace Lumora
