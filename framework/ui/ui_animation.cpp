/*
 * Steps a sprite index on a timer and shows the matching sprite in an image. Update gathers time
 * and hands the next index to Play, which deals with wrapping, the end of a run, the image's size
 * and the callbacks of that frame. doPlay gates both of them, and _loop holds the repeats left.
 * Awake has to find the image before a frame can be shown.
 */
#include "framework/ui/ui_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/time_manager.h"
#include "framework/ui/real_time_wait.h"

ENGINE_REGISTER(UiAnimation)
void UiAnimation::Reflect(engine::TypeBuilder<UiAnimation>& t) {
    // PlayOnce is overloaded, so the cast below picks the form without arguments; a bare member
    // pointer would be ambiguous.
    t.Field("lSprites", &UiAnimation::lSprites)
        .Field("fSep", &UiAnimation::fSep)
        .Field("aotoPlay", &UiAnimation::aotoPlay)
        .Field("loop", &UiAnimation::loop)
        .Field("doPlay", &UiAnimation::doPlay)
        .Field("hideWhenStop", &UiAnimation::hideWhenStop)
        .Field("movieName", &UiAnimation::movieName)
        .Method("StartPlay", &UiAnimation::StartPlay)
        .Method("Puase", &UiAnimation::Puase)
        .Method("StopPlay", &UiAnimation::StopPlay)
        .Method("PlayOnce", static_cast<void (UiAnimation::*)()>(&UiAnimation::PlayOnce))
        .Method("Play", &UiAnimation::Play)
        .Method("SortSprite", &UiAnimation::SortSprite);
}

float UiAnimation::process() const {
    // The last of 5 frames gives 4 / 5 = 0.8, and an empty list gives 0 instead of a division by
    // zero.
    return FrameCount() == 0 ? 0.0f : static_cast<float>(curFrame) / static_cast<float>(FrameCount());
}

float UiAnimation::showerWidth() {
    if (!shower) return 0;
    engine::RectTransform* rect = shower->GetRectTransform();
    return rect ? rect->GetRect().width : 0;
}

float UiAnimation::showerHeight() {
    if (!shower) return 0;
    engine::RectTransform* rect = shower->GetRectTransform();
    return rect ? rect->GetRect().height : 0;
}

void UiAnimation::Awake() {
    shower = GetComponent<engine::Image>();
    // _loop is the countdown; Play refills it from loop when a run is over.
    _loop = loop;
    if (movieName.empty()) movieName = "movieName";
}

void UiAnimation::Start() {
    if (aotoPlay) StartPlay();
}

void UiAnimation::Update() {
    if (!doPlay) return;
    float frameTime =
        TimeManager::GetScale() != 0 ? engine::Time::deltaTime : engine::Time::unscaledDeltaTime;
    fDelta += frameTime;
    // The surplus is dropped and one update moves at most one frame: with fSep 0.05 and updates of
    // 0.02, the sum reaches 0.06 on the third update and starts again from 0.
    if (fDelta > fSep) {
        fDelta = 0;
        ++curFrame;
        Play(curFrame);
    }
}

void UiAnimation::ShowImage(bool on) {
    if (shower) shower->SetEnabled(on);
}

bool UiAnimation::CanShowFrames() {
    if (!lSprites.empty() && shower) return true;
    // Nothing to show: stand still instead of cycling over an empty list.
    doPlay = false;
    if (!reportedMissing_) {
        reportedMissing_ = true;
        engine::Log::Warning(
            std::string("UiAnimation: ") + (shower ? "no frames" : "no image") + " on " + Name(), this);
    }
    return false;
}

// Carries on from curFrame, so it resumes after Puase. doPlay has to be set before Play, which
// shows nothing without it.
void UiAnimation::StartPlay() {
    doPlay = true;
    ShowImage(true);
    Play(curFrame);
}

void UiAnimation::Puase() {
    doPlay = false;
}

void UiAnimation::StopPlay() {
    doPlay = false;
    if (hideWhenStop) ShowImage(false);
    if (finishAction) {
        // The callback may replace finishAction; run a copy.
        auto call = finishAction;
        call();
    }
}

void UiAnimation::PlayOnce(std::function<void()> backAction, bool finishShow) {
    // Lasts beyond this run: later stops also keep or hide the image by it.
    hideWhenStop = !finishShow;
    finishAction = std::move(backAction);
    doPlay = true;
    curFrame = 0;
    ShowImage(true);
    Play(0);
}

void UiAnimation::PlayOnce() {
    PlayOnce(true);
}

void UiAnimation::PlayOnce(bool autoDestory) {
    doPlay = true;
    loop = 1;
    ShowImage(true);
    curFrame = 0;
    Play(0);
    if (autoDestory) {
        engine::Ref<engine::GameObject> self(gameObject);
        // One pass of 10 frames at 0.05 gives a delay of 0.5 seconds.
        float delay = fSep * static_cast<float>(FrameCount());
        engine::Tweens::DelayedCall(
            delay,
            [self] {
                if (self) engine::Destroy(self.Get());
            },
            true);
    }
}

void UiAnimation::Play(int iFrame) {
    if (!CanShowFrames()) return;
    // With _loop at 2 the end of the list wraps twice, and the third time refills the countdown
    // and stops: three passes.
    if (iFrame >= FrameCount()) {
        if (_loop >= 1) {
            --_loop;
            iFrame = 0;
        } else {
            _loop = loop;
            StopPlay();
        }
    }
    if (!doPlay) return;
    engine::Sprite* sprite = lSprites[static_cast<size_t>(iFrame)].Get();
    shower->SetSprite(sprite);
    // Set before the callbacks run, so they read the frame being shown.
    curFrame = iFrame;
    if (engine::RectTransform* rect = shower->GetRectTransform()) rect->SetSizeDelta(shower->PreferredSize());
    auto found = dMovieEvents.find(iFrame);
    if (found == dMovieEvents.end()) return;
    // Callbacks may register or unregister others; walk a copy.
    auto calls = found->second;
    for (auto& call : calls) call();
}

void UiAnimation::RegistMovieEvent(int frame, delegateMovieEvent delEvent) {
    dMovieEvents[frame].push_back(std::move(delEvent));
}

void UiAnimation::UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent) {
    auto found = dMovieEvents.find(frame);
    if (found == dMovieEvents.end()) return;
    auto& list = found->second;
    // Matches the shared identity and removes one entry, so a handle registered twice needs two
    // calls.
    auto it = std::find(list.begin(), list.end(), delEvent);
    if (it != list.end()) list.erase(it);
}

void UiAnimation::SortSprite() {
    std::stable_sort(lSprites.begin(), lSprites.end(), [](const auto& a, const auto& b) {
        // Names compare as text, so "f10" sorts before "f2" unless numbers are padded; empty
        // references count as empty names and go first.
        std::string nameA = a ? a->Name() : std::string();
        std::string nameB = b ? b->Name() : std::string();
        return nameA < nameB;
    });
}

void UiAnimation::InvokeRealTime(const std::string& functionName, float delay) {
    StartCoroutine(DeliverAfterRealTime(functionName, delay));
}

// The name is taken by value because the coroutine may outlive the string given to InvokeRealTime.
engine::Routine UiAnimation::DeliverAfterRealTime(std::string functionName, float delay) {
    if (delay > 0) co_await WaitRealSeconds(delay);
    gameObject->SendMessage(functionName);
}

engine::Routine UiAnimation::WaitForRealSeconds(float time) {
    return WaitRealSeconds(time);
}
