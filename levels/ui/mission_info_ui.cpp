/*
 * Shows queued messages one at a time on a single sliding banner. A message passes from the queue
 * to the text and marks, the banner slides in, waits, slides out, and its end callback starts the
 * next one. The isCanUse flag is the lock: it is cleared when a message goes up and set again only
 * once the banner has been hidden.
 */
#include "levels/ui/mission_info_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER(MissionInfoUI)
void MissionInfoUI::Reflect(engine::TypeBuilder<MissionInfoUI>& t) {
    t.Field("keepTime", &MissionInfoUI::keepTime)
        .Field("isCanUse", &MissionInfoUI::isCanUse)
        .Field("showPosition", &MissionInfoUI::showPosition)
        .Field("hidePosition", &MissionInfoUI::hidePosition)
        .Field("SuccessImage", &MissionInfoUI::SuccessImage)
        .Field("FailImage", &MissionInfoUI::FailImage)
        .Field("infoText", &MissionInfoUI::infoText)
        .Method("Show", &MissionInfoUI::Show)
        .Method("HideBar", &MissionInfoUI::HideBar)
        .Method("HideOver", &MissionInfoUI::HideOver)
        .Method("SetShowPosition", &MissionInfoUI::SetShowPosition)
        .Method("SetHidePosition", &MissionInfoUI::SetHidePosition);
}

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kWidthPerCharacter = 6.5f;
constexpr float kWidthPadding = 50;
constexpr float kHeight = 32.5f;

}  // namespace

// Starts the banner at its hidden place, so the first message has somewhere to slide in from.
void MissionInfoUI::Awake() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) rect->SetAnchoredPosition(hidePosition);
}

void MissionInfoUI::ShowInfo(const std::string& info, bool isSuccess) {
    infoList.push_back({isSuccess, info});
    Show();
}

// Does nothing while a message is up or the queue is empty, so it can be called at any moment.
void MissionInfoUI::Show() {
    if (!isCanUse || infoList.empty()) return;
    const MissionInfoData& data = infoList.front();
    if (infoText) infoText->SetText(data.info);
    if (SuccessImage) SuccessImage->SetEnabled(data.isSuccess);
    if (FailImage) FailImage->SetEnabled(!data.isSuccess);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
        // The width grows with the string's length in bytes: 20 bytes give 20 * 6.5 + 50 = 180.
        rect->SetSizeDelta({static_cast<float>(data.info.size()) * kWidthPerCharacter + kWidthPadding, kHeight});
        engine::Tweens::AnchorPos(rect, showPosition, kSlideSeconds);
    }
    // The wait runs from the start of the slide in, so a keepTime of 2 leaves about 1.5 seconds at
    // rest.
    Invoke("HideBar", keepTime);
    // The entry is removed only now because data refers to it until this point.
    infoList.pop_front();
    isCanUse = false;
}

void MissionInfoUI::HideBar() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform);
    // Without a rectangle there is no slide to wait for, so the lock is released at once and the
    // queue keeps moving.
    if (!rect) {
        HideOver();
        return;
    }
    // The callback holds a Ref and tests it, as the banner may be destroyed during the slide.
    engine::Ref<MissionInfoUI> self(this);
    engine::Tweens::AnchorPos(rect, hidePosition, kSlideSeconds).OnComplete([self] {
        if (self) self->HideOver();
    });
}

void MissionInfoUI::HideOver() {
    isCanUse = true;
    Show();
}

void MissionInfoUI::SetShowPosition() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) showPosition = rect->anchoredPosition;
}

void MissionInfoUI::SetHidePosition() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) hidePosition = rect->anchoredPosition;
}
