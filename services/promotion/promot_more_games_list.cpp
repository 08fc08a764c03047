#include "services/promotion/promot_more_games_list.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/core/persistent_instance.h"
#include "framework/core/time_manager.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/net/promot_settings.h"
#include "services/promotion/promotion_resources.h"

ENGINE_REGISTER_AS(Lumora::PromotMoreGamesList, "PromotMoreGamesList")
void Lumora::PromotMoreGamesList::Reflect(engine::TypeBuilder<PromotMoreGamesList>& t) {
    t.Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout)
        .Field("hideDelaySeconds", &PromotMoreGamesList::hideDelaySeconds)
        .Field("itemRoot", &PromotMoreGamesList::itemRoot)
        .Method("InitWithCheckTimeout", &PromotMoreGamesList::InitWithCheckTimeout)
        .Method("OnClose", &PromotMoreGamesList::OnClose);
}

namespace Lumora {

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    if (!instance) CreateSingletonObject<PromotMoreGamesList>("PromotMoreGamesList");
    return instance.Get();
}

void PromotMoreGamesList::Awake() {
    ClaimPersistentInstance(instance, this);
}

void PromotMoreGamesList::InitWithCheckTimeout() {
    // With no promotion server there is nothing to wait for: the splash goes on at once.
    float timeout = PromotSettings::HasServer() ? defaultMaxTimeout : 0;
    waiting = timeout > 0;
    waitEndsAt = engine::Time::realtimeSinceStartup + timeout;
    IsReady();  // the first test makes the promotion manager
    if (itemRoot) itemRoot->SetActive(false);
    gameObject->SetActive(true);
}

bool PromotMoreGamesList::IsReady() const {
    LumoraManagers* promotion = LumoraManagers::Instance();
    // A page without its items has nothing to show, so it never stands in for an interstitial.
    return promotion && promotion->hasLoadPromotGameList() && itemRoot;
}

bool PromotMoreGamesList::InShowingPromotMoregameList() const {
    return gameObject->ActiveInHierarchy() && itemRoot && itemRoot->ActiveInHierarchy();
}

void PromotMoreGamesList::ShowAndCheckAfterTimeout(std::function<void()> showSuccessCallback,
                                                   std::function<void()> showFailCallback) {
    successCallback = std::move(showSuccessCallback);
    failCallback = std::move(showFailCallback);
    showRequested = true;
    if (IsReady() && itemRoot) Display();
    else if (!waiting) Close(false);
}

void PromotMoreGamesList::Update() {
    if (waiting && engine::Time::realtimeSinceStartup >= waitEndsAt - 1e-9) waiting = false;
    if (!showRequested || shown) return;
    if (IsReady() && itemRoot) Display();
    else if (!waiting) Close(false);
}

void PromotMoreGamesList::Display() {
    shown = true;
    waiting = false;
    itemRoot->SetActive(true);
    TimeManager::FreezeTime(gameObject);
}

void PromotMoreGamesList::OnClose() {
    if (shown) Close(true);
}

void PromotMoreGamesList::Close(bool wasShown) {
    showRequested = false;
    shown = false;
    std::function<void()> callback = wasShown ? std::move(successCallback) : std::move(failCallback);
    successCallback = nullptr;
    failCallback = nullptr;
    // A callback belongs to whoever asked; its failure must not stop the page from closing.
    try {
        if (callback) callback();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("More games list callback failed: ") + error.what(), this);
    } catch (...) {
        engine::Log::Error("More games list callback failed", this);
    }
    TimeManager::UnFreezeTime(gameObject);
    if (wasShown && hideDelaySeconds > 0) StartCoroutine(HideItemsLater(hideDelaySeconds));
    else if (itemRoot) itemRoot->SetActive(false);
}

engine::Routine PromotMoreGamesList::HideItemsLater(float delaySeconds) {
    co_await engine::WaitForSecondsRealtime{delaySeconds};
    if (itemRoot) itemRoot->SetActive(false);
}

}  // namespace Lumora
