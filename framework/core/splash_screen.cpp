/*
 * Plays the logos while the next scene loads in the background, and lets that scene take over once
 * both are ready. Awake starts the logos and schedules the LoadScene coroutine; hasFinishLogo is
 * the signal between them, set when the logo sequence completes or by ChangeScene. The loaded
 * scene is held back until ReleaseActivation, reached either directly or through the callbacks of
 * the more-games page. CheckShowAd then asks for an interstitial if one is still wanted.
 */
#include "framework/core/splash_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "framework/core/app_services.h"
#include "framework/core/time_manager.h"

ENGINE_REGISTER(SplashScreen)
void SplashScreen::Reflect(engine::TypeBuilder<SplashScreen>& t) {
    t.Field("menuAnalyticsName", &SplashScreen::menuAnalyticsName)
        .Field("showPromotMoreGameList", &SplashScreen::showPromotMoreGameList)
        .Field("showSplashLoadingAd", &SplashScreen::showSplashLoadingAd)
        .Field("additionPreloadSceneDelay", &SplashScreen::additionPreloadSceneDelay)
        .Field("preloadScene", &SplashScreen::preloadScene)
        .Field("firstStartUpScene", &SplashScreen::firstStartUpScene)
        .Field("prefsKey_hasStartUpBefore", &SplashScreen::prefsKey_hasStartUpBefore)
        .Field("splashImage", &SplashScreen::splashImage)
        .Field("splashAnims", &SplashScreen::splashAnims)
        .Field("hasFinishLogo", &SplashScreen::hasFinishLogo)
        .Method("Load_Scene", &SplashScreen::Load_Scene)
        .Method("CheckShowAd", &SplashScreen::CheckShowAd)
        .Method("ChangeScene", &SplashScreen::ChangeScene);
}

void SplashScreen::SplashImage::Reflect(engine::RecordBuilder<SplashImage>& b) {
    b.Field("splashSprite", &SplashImage::splashSprite)
        .Field("initColor", &SplashImage::initColor)
        .Field("showColor", &SplashImage::showColor)
        .Field("showDuration", &SplashImage::showDuration)
        .Field("keepDuration", &SplashImage::keepDuration)
        .Field("hideDuration", &SplashImage::hideDuration)
        .Field("hideColor", &SplashImage::hideColor)
        .Field("useScale", &SplashImage::useScale);
}

// Only a stored 1 counts as started before; a missing key reads as 0, the first start.
bool SplashScreen::HasStartUpBefore() const { return engine::Prefs::GetInt(prefsKey_hasStartUpBefore, 0) == 1; }

void SplashScreen::SetHasStartUpBefore(bool value) { engine::Prefs::SetInt(prefsKey_hasStartUpBefore, value ? 1 : 0); }

void SplashScreen::Awake() {
    AppServices& services = AppServices::Get();
    services.InitMoreGamesListWithCheckTimeout();
    // The list page is never shown on the very first start.
    if (!HasStartUpBefore()) showPromotMoreGameList = false;
    services.BringUpAdvertising();
    TimeManager::SetScale(1);
    engine::Ref<SplashScreen> self(this);
    ShowLogo([self] {
        if (self) self->hasFinishLogo = true;
    });
    // One logo gives a delay of 1 second, three give 0.1. ShowLogo has already reset hasFinishLogo
    // by now, so LoadScene cannot read a stale value.
    Invoke("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

// Loads nothing itself: it ends the wait for the logos, and LoadScene moves on once the scene is
// loaded.
void SplashScreen::ChangeScene() { hasFinishLogo = true; }

engine::GameObject* SplashScreen::CopyObj(engine::GameObject* obj, engine::Transform* parent) {
    if (!obj) return nullptr;
    engine::GameObject* copy = engine::Instantiate(obj, parent);
    // The template may be inactive, so the copy is activated explicitly; its local scale and
    // position are then matched to the template's.
    copy->SetActive(true);
    copy->transform->SetLocalScale(obj->transform->LocalScale());
    copy->transform->SetLocalPosition(obj->transform->LocalPosition());
    return copy;
}

void SplashScreen::ShowLogo(std::function<void()> callback) {
    // Reset before the early exit below, where the callback runs inside this call and sets it to
    // true again.
    hasFinishLogo = false;
    if (splashAnims.empty() || !splashImage) {
        if (!splashAnims.empty()) engine::Log::Error("SplashScreen has logos but no splashImage template", this);
        if (callback) callback();
        return;
    }
    engine::Sequence main = engine::Tweens::NewSequence().SetTarget(this);
    engine::Sequence scale = engine::Tweens::NewSequence().SetTarget(this);
    engine::GameObject* templateObject = splashImage->gameObject;
    for (size_t i = 0; i < splashAnims.size(); ++i) {
        const SplashImage& logo = splashAnims[i];
        // All copies are made up front at the template's place. Each waits in its initColor until
        // its part of the main sequence begins.
        engine::GameObject* copy = CopyObj(templateObject, templateObject->transform->Parent());
        auto* image = copy->GetComponent<engine::Image>();
        image->SetSprite(logo.splashSprite.Get());
        image->SetColor(logo.initColor);
        engine::Sequence one = engine::Tweens::NewSequence();
        one.Append(engine::Tweens::ColorTo(image, logo.showColor, logo.showDuration)).AppendInterval(logo.keepDuration);
        // The last logo stays shown.
        if (logo.hideDuration > 0 && i + 1 < splashAnims.size())
            one.Append(engine::Tweens::ColorTo(image, logo.hideColor, logo.hideDuration));
        if (logo.useScale) {
            engine::Vector3 grown = copy->transform->LocalScale() * 1.1f;
            // The growth spans the logo's whole time: show 0.5, keep 1 and hide 0.5 give one tween
            // of 2 seconds. The hide time counts even for the last logo, which does not fade out.
            scale.Append(engine::Tweens::Scale(copy->transform, grown,
                                               logo.showDuration + logo.keepDuration + logo.hideDuration));
        }
        main.Append(one);
    }
    main.OnComplete([callback] {
        if (callback) callback();
    });
}

void SplashScreen::Load_Scene() { StartCoroutine(LoadScene()); }

engine::Routine SplashScreen::LoadScene() {
    AppServices::Get().LogEventCount(menuAnalyticsName + " display times {0}");

    if (!preloadScene.empty()) {
        auto preload = engine::SceneManager::LoadSceneAsync(preloadScene, engine::LoadSceneMode::Additive);
        // The loader reads the file at the end of this frame; a scene it cannot read is skipped.
        co_await engine::NextFrame{};
        if (!preload->failed) {
            while (preload->progress < 0.8f && !preload->failed) co_await engine::WaitForSeconds{1};
            // Reached at a progress of 0.8 or when the preload fails on the way; the extra delay
            // applies in both cases.
            co_await engine::WaitForSeconds{additionPreloadSceneDelay};
        }
    }

    // A first start goes to its own scene, if one is named, and drops the loading ad; otherwise
    // scene 1 is loaded.
    if (!firstStartUpScene.empty() && !HasStartUpBefore()) {
        if (showSplashLoadingAd) {
            showSplashLoadingAd = false;
            engine::Log::Info("diable showSplashLoadingAd while directly enter " + firstStartUpScene);
        }
        async = engine::SceneManager::LoadSceneAsync(firstStartUpScene);
    } else {
        async = engine::SceneManager::LoadSceneAsync(1);
    }
    // Stored only after the choice above has read it; set earlier, it would send a first start to
    // scene 1.
    SetHasStartUpBefore(true);
    // Set before the coroutine next yields, so the scene cannot take over early. The loop below
    // accepts 0.9 as loaded, since activation is still held back.
    async->allowSceneActivation = false;

    while (async->progress < 0.9f && !async->isDone) co_await engine::NextFrame{};
    while (!hasFinishLogo) co_await engine::NextFrame{};

    if (showPromotMoreGameList) {
        engine::Ref<SplashScreen> self(this);
        // The callbacks may run after this coroutine has ended, so they hold a Ref and test it.
        // The first releases the scene directly, the second through CheckShowAd.
        AppServices::Get().ShowMoreGamesListAndCheckAfterTimeout(
            [self] {
                if (!self) return;
                self->ReleaseActivation();
                AppServices::Get().LogEventCount(self->menuAnalyticsName + " house-ad page popup times {0}");
            },
            [self] {
                if (self) self->CheckShowAd(true);
            });
        // From here the callbacks decide; going on would release the scene without waiting for the
        // page.
        co_return;
    }
    ReleaseActivation();
    co_await engine::WaitForEndOfFrame{};
    CheckShowAd(false);
}

void SplashScreen::ReleaseActivation() {
    // CheckShowAd can be called by name before any load has started, when there is nothing to
    // release.
    if (async) async->allowSceneActivation = true;
}

void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
    // The page's second callback relies on this release. After a direct release it only sets the
    // same flag again.
    ReleaseActivation();
    if (showSplashLoadingAd) AppServices::Get().ShowInterstitialAdByCheckAllAdTypes(ignoreMoreGameList, menuAnalyticsName, true);
}
