#include "services/promotion/views/promot_video_player.h"

#include "engine/core/reflection.h"
#include "engine/media/video_player.h"
#include "engine/ui/raw_image.h"
#include "framework/ui/color_aniamtion.h"

namespace Lumora {

ENGINE_REGISTER(PromotVideoPlayerStates)
void PromotVideoPlayerStates::Reflect(engine::TypeBuilder<PromotVideoPlayerStates>& t) {
    t.Field("availableBehaviours", &PromotVideoPlayerStates::availableBehaviours)
        .Field("unAvailableBehaviours", &PromotVideoPlayerStates::unAvailableBehaviours)
        .Field("availableItems", &PromotVideoPlayerStates::availableItems)
        .Field("unAvailableItems", &PromotVideoPlayerStates::unAvailableItems);
}

void PromotVideoPlayerStates::SetTargetState(bool available) {
    auto enable = [](std::vector<engine::Ref<engine::Behaviour>>& list, bool on) {
        for (auto& each : list)
            if (each && each->Enabled() != on) each->SetEnabled(on);
    };
    auto activate = [](std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
        for (auto& each : list)
            if (each && each->ActiveSelf() != on) each->SetActive(on);
    };
    enable(availableBehaviours, available);
    enable(unAvailableBehaviours, !available);
    activate(availableItems, available);
    activate(unAvailableItems, !available);
}

ENGINE_REGISTER(PromotVideoPlayer)
void PromotVideoPlayer::Reflect(engine::TypeBuilder<PromotVideoPlayer>& t) {
    t.Field("_mute", &PromotVideoPlayer::_mute)
        .Field("preVideoFilePath", &PromotVideoPlayer::preVideoFilePath)
        .Field("videoFilePath", &PromotVideoPlayer::videoFilePath)
        .Field("loadFaceAnimation", &PromotVideoPlayer::loadFaceAnimation)
        .Field("videoRawImage", &PromotVideoPlayer::videoRawImage)
        .Field("videoCtrl", &PromotVideoPlayer::videoCtrl)
        .Field("playerState", &PromotVideoPlayer::playerState)
        .Method("SetVideoFilePath", &PromotVideoPlayer::SetVideoFilePath)
        .Method("PlayVideo", &PromotVideoPlayer::PlayVideo);
}

void PromotVideoPlayer::SetMute(engine::VideoPlayer* videoPlayer, bool flag) {
    if (!videoPlayer) return;
    for (int track = 0; track < videoPlayer->audioTrackCount(); ++track) videoPlayer->SetDirectAudioMute(track, flag);
}

bool PromotVideoPlayer::GetMute(const engine::VideoPlayer* videoPlayer) {
    return videoPlayer && videoPlayer->audioTrackCount() > 0 && videoPlayer->GetDirectAudioMute(0);
}

void PromotVideoPlayer::SetMuteState(bool value) {
    _mute = value;
    SetMute(videoCtrl.Get(), value);
}

void PromotVideoPlayer::FreshMuteState() { SetMute(videoCtrl.Get(), _mute); }

bool PromotVideoPlayer::isPlaying() const { return videoCtrl && videoCtrl->isPlaying(); }

void PromotVideoPlayer::Awake() {
    FreshMuteState();
    if (Enabled()) {
        if (videoCtrl && !videoCtrl->playOnAwake) videoCtrl->playOnAwake = true;
        FreshState();
    }
}

void PromotVideoPlayer::SetTexture(engine::Texture2D* texture) {
    if (videoRawImage && videoRawImage->texture.Get() != texture) videoRawImage->SetTexture(texture);
}

void PromotVideoPlayer::FreshState() {
    if (!empty_VideoTexture) {
        empty_VideoTexture = std::make_unique<engine::Texture2D>(2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) empty_VideoTexture->SetPixel(x, y, engine::Color32{0, 0, 0, 255});
        empty_VideoTexture->SetName("BlackTexture");
    }
    engine::Texture2D* frame = videoCtrl ? videoCtrl->texture() : nullptr;
    SetTexture(!videoFilePath.empty() && isPlaying() && frame ? frame : empty_VideoTexture.get());
    for (auto& state : playerState)
        if (state) state->SetTargetState(!videoFilePath.empty());
}

void PromotVideoPlayer::SetVideoFilePath(const std::string& path) {
    videoFilePath = path;
    PlayVideo();
}

void PromotVideoPlayer::PlayVideo() {
    FreshState();
    if (videoFilePath.empty()) {
        preVideoFilePath = videoFilePath;
        if (videoCtrl) videoCtrl->Stop();
        SetTexture(empty_VideoTexture.get());
        return;
    }
    if (videoFilePath == preVideoFilePath) return;
    if (loadFaceAnimation) loadFaceAnimation->StartTween();
    SetTexture(empty_VideoTexture.get());
    if (videoCtrl) {
        videoCtrl->Stop();
        videoCtrl->url = "file://" + videoFilePath;
        videoCtrl->Play();
        FreshMuteState();
    }
    preVideoFilePath = videoFilePath;
}

}  // namespace Lumora
