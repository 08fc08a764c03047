/*
 * Runs the tabs of the more-games window, with one page in the centre and the others parked at the
 * side. InitTapWindows parks the pages and opens the first one without a slide; a press goes
 * through OnTapClick to ChangeToTap, which slides the old page out and the new one in. currentTap_
 * remembers the open tap, and inTweeningTweens holds the slides still running so that the next
 * change can finish them first.
 */
#include "services/promotion/views/promot_moregames.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "services/promotion/net/promot_debug.h"

ENGINE_REGISTER_AS(Lumora::PromotMoregames, "PromotMoregames")
void Lumora::PromotMoregames::Reflect(engine::TypeBuilder<PromotMoregames>& t) {
    // The name currentTap maps to startTap_, the tab to open first, and not to currentTap_, the
    // run-time pointer into taps.
    t.Field("destroyToClose", &PromotMoregames::destroyToClose)
        .Field("hideTweenType", &PromotMoregames::hideTweenType)
        .Field("showTweenType", &PromotMoregames::showTweenType)
        .Field("tweenDuration", &PromotMoregames::tweenDuration)
        .Field("leftSideHideTransform", &PromotMoregames::leftSideHideTransform)
        .Field("centerShowTransform", &PromotMoregames::centerShowTransform)
        .Field("rightSideHideTransform", &PromotMoregames::rightSideHideTransform)
        .Field("currentTap", &PromotMoregames::startTap_)
        .Field("taps", &PromotMoregames::taps)
        .Method("OnTapClick",
                [](PromotMoregames& self, const engine::Variant& button) {
                    self.OnTapClick(button.AsObject<PromotMoregameTapButton>());
                })
        .Method("Close", &PromotMoregames::Close)
        .Method("CaculateScrollContentSize", &PromotMoregames::CaculateScrollContentSize);
}

void Lumora::PromotMoregamesTap::Reflect(engine::RecordBuilder<PromotMoregamesTap>& r) {
    r.Field("tapIndex", &PromotMoregamesTap::tapIndex)
        .Field("disactiveInHide", &PromotMoregamesTap::disactiveInHide)
        .Field("tapButton", &PromotMoregamesTap::tapButton)
        .Field("tapWindow", &PromotMoregamesTap::tapWindow)
        .Field("scrollList", &PromotMoregamesTap::scrollList);
}

namespace Lumora {

// The result points into taps and currentTap_ keeps it, so the vector must not be resized or
// reassigned while a tap is open.
const PromotMoregamesTap* PromotMoregamesTap::GetTapByButton(const std::vector<PromotMoregamesTap>& taps,
                                                             const PromotMoregameTapButton* button) {
    for (const auto& tap : taps)
        if (tap.tapButton.Get() == button) return &tap;
    return nullptr;
}

void PromotMoregames::InitTapWindows() {
    if (taps.empty()) {
        PromotDebug::LogError("Error Tap Window Count", this);
        return;
    }
    // startTap_ is matched by its button, since currentTap_ needs the address of an element of
    // taps. Without a button the first tap opens; a button found in no tap gives null, which parks
    // every page and opens none.
    const PromotMoregamesTap* start =
        startTap_.tapButton ? PromotMoregamesTap::GetTapByButton(taps, startTap_.tapButton.Get()) : &taps.front();
    InitTapWindows(start);
}

void PromotMoregames::InitTapWindows(const PromotMoregamesTap* initTap) {
    for (const auto& tap : taps)
        if (&tap != initTap && tap.tapWindow) Park(tap);
    ChangeToTap(initTap, true);
}

void PromotMoregames::Park(const PromotMoregamesTap& tap) {
    if (!tap.tapWindow) return;
    tap.tapWindow->SetAnchoredPosition(leftSideHidePosition());
    if (tap.disactiveInHide && tap.tapWindow->gameObject->ActiveSelf()) tap.tapWindow->gameObject->SetActive(false);
}

void PromotMoregames::ChangeToTap(const PromotMoregamesTap* nextTap, bool withoutTween) {
    if (!nextTap) return;
    // Comes before the same-tap test, so pressing the open tab still refreshes its scroll content.
    nextTap->CaculateScrollContentSize();
    const PromotMoregamesTap* previous = currentTap_;
    currentTap_ = nextTap;
    if (nextTap == previous) return;
    for (const auto& tap : taps) tap.SetButtonStateView(tap.tapButton == nextTap->tapButton);
    // A slide still running ends where it was going before the new ones start.
    std::vector<engine::Tweener> running = inTweeningTweens;
    // The loop runs over a copy because the completion callback set in TweenTap erases from
    // inTweeningTweens.
    for (auto& tween : running) tween.Complete();
    inTweeningTweens.clear();
    // Activation has to follow the completions above: if this page was still sliding out,
    // finishing that slide may deactivate it.
    if (engine::RectTransform* page = nextTap->tapWindow.Get()) {
        page->SetAsLastSibling();
        if (!page->gameObject->ActiveSelf()) page->gameObject->SetActive(true);
    }
    if (withoutTween) {
        if (previous) Park(*previous);
        if (nextTap->tapWindow) nextTap->tapWindow->SetAnchoredPosition(centerShowPosition());
        return;
    }
    // Going from tapIndex 0 to 2 is forward: the old page leaves to the left and the new one
    // enters from the right. From 2 to 0 both directions are reversed. Equal indexes, or no
    // previous tap, count as forward.
    bool forward = !previous || nextTap->tapIndex >= previous->tapIndex;
    if (previous)
        TweenTap(*previous, centerShowPosition(), forward ? leftSideHidePosition() : rightSideHidePosition(),
                 hideTweenType, previous->disactiveInHide);
    TweenTap(*nextTap, forward ? rightSideHidePosition() : leftSideHidePosition(), centerShowPosition(), showTweenType,
             false);
}

void PromotMoregames::TweenTap(const PromotMoregamesTap& tap, engine::Vector2 initValue, engine::Vector2 endValue,
                               engine::Ease ease, bool disactiveInComplete) {
    engine::RectTransform* page = tap.tapWindow.Get();
    if (!page) return;
    page->SetAnchoredPosition(initValue);
    engine::Tweener tween = engine::Tweens::AnchorPos(page, endValue, tweenDuration).SetUpdate(true).SetTarget(page);
    if (ease != engine::Ease::Unset) tween.SetEase(ease);
    // The callback runs later, so it tests its references to the window and the page before using
    // them. It finds its own entry by the core pointer, since positions in the list shift as other
    // slides end.
    engine::Ref<PromotMoregames> self = this;
    engine::Ref<engine::RectTransform> pageRef = page;
    const void* core = tween.Core();
    tween.OnComplete([self, pageRef, core, disactiveInComplete] {
        if (self) std::erase_if(self->inTweeningTweens, [core](const engine::Tweener& t) { return t.Core() == core; });
        if (disactiveInComplete && pageRef) pageRef->gameObject->SetActive(false);
    });
    inTweeningTweens.push_back(tween);
}

void PromotMoregames::OnTapClick(PromotMoregameTapButton* tapButton) {
    const PromotMoregamesTap* tap = PromotMoregamesTap::GetTapByButton(taps, tapButton);
    if (!tap) {
        PromotDebug::LogError("Cann't Find Target TapWindow", this);
        return;
    }
    ChangeToTap(tap, false);
}

void PromotMoregames::Close() {
    if (destroyToClose) engine::Destroy(gameObject);
    else gameObject->SetActive(false);
}

// Covers all taps at once, whereas ChangeToTap refreshes just the one being opened.
void PromotMoregames::CaculateScrollContentSize() {
    for (const auto& tap : taps) tap.CaculateScrollContentSize();
}

}  // namespace Lumora
