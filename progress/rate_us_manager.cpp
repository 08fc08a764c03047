/*
 * Runs the pop-up from its start to its own destruction. Start prompts unless the never choice is
 * stored; once the fade in ends, the buttons are connected and game time stops. Each answer goes
 * through HidePopup, which starts time again, fades out and destroys the object tree. Both fades
 * follow game time, so the scale has to be 1 before either begins.
 */
#include "progress/rate_us_manager.h"

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "framework/core/time_manager.h"
#include "engine/device/url_opener.h"

ENGINE_REGISTER(RateUsManager)
void RateUsManager::Reflect(engine::TypeBuilder<RateUsManager>& t) {
    t.Field("btnYes", &RateUsManager::btnYes)
        .Field("btnLater", &RateUsManager::btnLater)
        .Field("btnNever", &RateUsManager::btnNever)
        .Field("popupCanvasGroup", &RateUsManager::popupCanvasGroup)
        .Field("NeverShow", &RateUsManager::NeverShow)
        .Field("NumberOfLevelPlayedToShowRateUs", &RateUsManager::NumberOfLevelPlayedToShowRateUs)
        .Field("iOSURL", &RateUsManager::iOSURL)
        .Field("ANDROIDURL", &RateUsManager::ANDROIDURL)
        .Method("PromptPopup", &RateUsManager::PromptPopup)
        .Method("HidePopup", &RateUsManager::HidePopup)
        .Method("OnClickedYes", &RateUsManager::OnClickedYes)
        .Method("OnClickedLater", &RateUsManager::OnClickedLater)
        .Method("OnClickedNever", &RateUsManager::OnClickedNever);
}

void RateUsManager::Awake() {
    if (popupCanvasGroup) popupCanvasGroup->SetAlpha(0);
    // The group is switched off before HidePopup, whose fade starts at full alpha and would
    // otherwise be seen. HidePopup is still needed, as it destroys the object.
    if (engine::Prefs::GetInt(NeverShow, 0) == 1) {
        if (popupCanvasGroup) popupCanvasGroup->gameObject->SetActive(false);
        HidePopup();
    }
}

void RateUsManager::Start() {
    // The address is filled in after the prompt has begun; the listeners are connected only when
    // the fade ends, so they find it set.
    if (engine::Prefs::GetInt(NeverShow, 0) == 0) PromptPopup();
    std::string package = GetpackageName();
    engine::Log::Info("GetpackageName():" + package);
    ANDROIDURL = "https://play.google.com/store/apps/details?id=" + package;
}

std::string RateUsManager::GetpackageName() {
    if (std::string(engine::Application::Platform()) == "Android") return engine::Application::kIdentifier;
    return "Error: the package name is only known on Android";
}

void RateUsManager::PromptPopup() {
    TimeManager::SetScale(1);
    if (popupCanvasGroup) {
        popupCanvasGroup->SetAlpha(0);
        popupCanvasGroup->gameObject->SetActive(true);
    }
    // The fade can outlive this component, so its completion holds a reference and checks it.
    engine::Ref<RateUsManager> self(this);
    StartFade(0, 1, kShowSeconds, [self] {
        if (!self) return;
        self->AddButtonListeners();
        // Pausing has to wait for the end of the fade: at scale 0 the fade would stand still and
        // the buttons would never be connected.
        TimeManager::SetScale(0);
    });
}

void RateUsManager::HidePopup() {
    TimeManager::SetScale(1);
    engine::Ref<RateUsManager> self(this);
    StartFade(1, 0, kHideSeconds, [self] {
        if (!self) return;
        self->RemoveButtonListeners();
        // Destroys from the root down, so the whole canvas goes and not just this component's
        // object.
        engine::Destroy(self->transform->Root()->gameObject);
    });
}

void RateUsManager::OnClickedYes() {
    engine::UrlOpener::Open(ANDROIDURL);
    HidePopup();
}

void RateUsManager::OnClickedLater() { HidePopup(); }

void RateUsManager::OnClickedNever() {
    // Awake and Start of the next pop-up read this key, so the choice has to be stored before this
    // one goes.
    engine::Prefs::SetInt(NeverShow, 1);
    engine::Prefs::Save();
    HidePopup();
}

void RateUsManager::StartFade(float from, float to, float seconds, std::function<void()> done) {
    if (!popupCanvasGroup) {
        // Without the pop-up's group the steps still come after the fade's time.
        engine::Tweens::DelayedCall(seconds, [done = std::move(done)] { if (done) done(); });
        return;
    }
    // A new fade replaces the one under way, whose completion is dropped.
    engine::Tweens::Kill(popupCanvasGroup.Get());
    // A fade that replaces another starts from its own value, not from where the old one stood:
    // hiding at alpha 0.4 jumps to 1 first.
    popupCanvasGroup->SetAlpha(from);
    engine::Tweens::Fade(popupCanvasGroup.Get(), to, seconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(false)
        .OnComplete(std::move(done));
}

// The listener ids are kept because RemoveButtonListeners needs them; a button that is not set is
// skipped in both.
void RateUsManager::AddButtonListeners() {
    engine::Ref<RateUsManager> self(this);
    if (btnYes) yesListener_ = btnYes->onClick.AddListener([self] { if (self) self->OnClickedYes(); });
    if (btnLater) laterListener_ = btnLater->onClick.AddListener([self] { if (self) self->OnClickedLater(); });
    if (btnNever) neverListener_ = btnNever->onClick.AddListener([self] { if (self) self->OnClickedNever(); });
}

void RateUsManager::RemoveButtonListeners() {
    if (btnYes) btnYes->onClick.RemoveListener(yesListener_);
    if (btnLater) btnLater->onClick.RemoveListener(laterListener_);
    if (btnNever) btnNever->onClick.RemoveListener(neverListener_);
}
