/*
 * Controls a page of promoted games: whether enough is loaded to show it, how long to wait for
 * that, and which callback the caller gets when it closes. InitWithCheckTimeout starts the wait
 * with the items hidden, ShowAndCheck stores the callbacks and lets the page proceed, and Update
 * then shows the items or closes. waitForOtherAction holds Update back between those two calls and
 * after closing. The start-up grace and the remembered readiness are shared through the engine's
 * world.
 */
#include "services/promotion/promot_more_games_list.h"

#include <algorithm>
#include <exception>

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/core/persistent_instance.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_settings.h"
#include "services/promotion/promotion_resources.h"
#include "services/promotion/views/promot_canvas_orientation.h"

ENGINE_REGISTER_AS(Lumora::PromotMoreGamesList, "PromotMoreGamesList")
void Lumora::PromotMoreGamesList::Reflect(engine::TypeBuilder<PromotMoreGamesList>& t) {
    // InitWithCheckTimeout is overloaded, so a lambda picks the version without arguments and
    // ignores the value passed in.
    t.Field("gameTitles", &PromotMoreGamesList::gameTitles)
        .Field("destroyToClose", &PromotMoreGamesList::destroyToClose)
        .Field("timeFreezer", &PromotMoreGamesList::timeFreezer)
        .Field("hideItemDelay", &PromotMoreGamesList::hideItemDelay)
        .Field("rootItem", &PromotMoreGamesList::rootItem)
        .Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout)
        .Field("requireResourceReady", &PromotMoreGamesList::requireResourceReady)
        .Field("landscapeResourceReadyConfig", &PromotMoreGamesList::landscapeResourceReadyConfig)
        .Field("portraitResourceReadyConfig", &PromotMoreGamesList::portraitResourceReadyConfig)
        .Method("InitWithCheckTimeout", [](PromotMoreGamesList& self, const engine::Variant&) { self.InitWithCheckTimeout(); })
        .Method("CloseGameList", &PromotMoreGamesList::CloseGameList);
}

void Lumora::PromotMoreGamesList::ResourceReadyConfig::Reflect(engine::RecordBuilder<ResourceReadyConfig>& r) {
    r.Field("gameCount", &ResourceReadyConfig::gameCount).Field("resourceTypes", &ResourceReadyConfig::resourceTypes);
}

namespace Lumora {
namespace {

// Class-wide, but per run of the world: once ready since the promoted list came, and the start-up
// grace during which outside queries answer without testing.
struct PageClassState {
    // While set, ResourceCondition is not asked again; a test that finds the list not loaded
    // clears it.
    bool cachePreReadyToShow = false;
    float minWaitForInit = 2;
    long loweredAtFrame = -1;
};

PageClassState& ClassState() { return engine::World::Current().Extension<PageClassState>(); }

}  // namespace

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    if (!instance) CreateSingletonObject<PromotMoreGamesList>("PromotMoreGamesList");
    return instance.Get();
}

void PromotMoreGamesList::Awake() { ClaimPersistentInstance(instance, this); }

void PromotMoreGamesList::Start() {
    std::string product = engine::Application::ProductName();
    for (const auto& title : gameTitles)
        if (title) title->text = product;
}

// Update and readyToShow both call this, so the frame number keeps one frame from counting twice.
// With frames of 0.5 s the 2 seconds go 1.5, 1, 0.5, 0, -0.5, and the grace ends on the fifth
// frame, since only a value below zero ends it.
void PromotMoreGamesList::LowerStartUpGrace() {
    PageClassState& state = ClassState();
    // Once a frame, however often the page is asked within it.
    if (state.minWaitForInit < 0 || state.loweredAtFrame == engine::Time::frameCount) return;
    state.loweredAtFrame = engine::Time::frameCount;
    state.minWaitForInit -= engine::Time::unscaledDeltaTime;
}

// During the grace this returns the last known result; Update and InitWithCheckTimeout test
// without regard to it. A true result is not tested again here.
bool PromotMoreGamesList::readyToShow() {
    LowerStartUpGrace();
    if (!readyToShow_ && ClassState().minWaitForInit < 0) CheckGameListReadyToShow();
    return readyToShow_;
}

bool PromotMoreGamesList::CheckGameListReadyToShow() {
    PageClassState& state = ClassState();
    LumoraManagers* promotion = LumoraManagers::Instance();  // the first test makes the manager
    bool ready = false;
    if (promotion && promotion->hasLoadPromotGameList()) {
        // A page without its items has nothing to show, so it never stands in for an interstitial.
        ready = rootItem && (state.cachePreReadyToShow || ResourceCondition());
    } else {
        state.cachePreReadyToShow = false;
    }
    readyToShow_ = ready;
    if (ready) state.cachePreReadyToShow = true;
    return ready;
}

// Each usable config must hold; with none, the condition is met.
bool PromotMoreGamesList::ResourceCondition() {
    if (!requireResourceReady) return true;
    LumoraManagers* promotion = LumoraManagers::Instance();
    if (!promotion) return false;
    const auto& configs = PromotCanvasOrientation::IsLandscape() ? landscapeResourceReadyConfig : portraitResourceReadyConfig;
    for (const auto& config : configs) {
        if (config.gameCount < 1 || config.resourceTypes.empty()) continue;
        // No more games are asked for than are promoted: a config of 6 with 4 promoted games tests
        // 4.
        int count = std::min(config.gameCount, promotion->promotGamesCount());
        if (!promotion->IsPromotResourceReady(count, config.resourceTypes)) return false;
    }
    return true;
}

void PromotMoreGamesList::InitWithCheckTimeout() {
    // With no promotion server there is nothing to wait for: the splash goes on at once.
    InitWithCheckTimeout(PromotSettings::HasServer() ? defaultMaxTimeout : 0);
}

// With zero or fewer seconds there is no wait and the object is switched off at once; otherwise it
// stays active so that Update can follow the time.
void PromotMoreGamesList::InitWithCheckTimeout(float seconds) {
    currentMaxTimeout = seconds;
    inCheckShowTimeoutCondition = seconds > 0;
    startCheckTime = engine::Time::realtimeSinceStartup;
    CheckGameListReadyToShow();
    // Until ShowAndCheck clears this, Update only tests and counts and neither shows nor closes
    // the page.
    waitForOtherAction = true;
    if (rootItem) rootItem->SetActive(false);
    gameObject->SetActive(inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheck(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback,
                                       bool forceTimeout) {
    // Stored first, because an unready page without a wait closes in this very call and needs the
    // failure callback. Callbacks left from an earlier call are replaced without being run.
    showSuccessCallback_ = std::move(showSuccessCallback);
    showFailCallback_ = std::move(showFailCallback);
    bool ready = readyToShow();
    waitForOtherAction = false;
    if (ready || forceTimeout) inCheckShowTimeoutCondition = false;
    if (!ready) {
        if (rootItem) rootItem->SetActive(false);
        gameObject->SetActive(inCheckShowTimeoutCondition);
        if (!inCheckShowTimeoutCondition) CloseGameList();
        return;
    }
    // Only the object is switched on here; Update shows the items.
    if (!gameObject->ActiveSelf()) gameObject->SetActive(true);
}

void PromotMoreGamesList::Update() {
    LowerStartUpGrace();
    if (!readyToShow_) CheckGameListReadyToShow();
    if (inCheckShowTimeoutCondition) {
        // Measured in real time, so a changed time scale does not stretch the wait: begun at 10
        // with a limit of 3, it ends at 13.
        currentCheckTime = engine::Time::realtimeSinceStartup;
        // A hair of slack, so that a wait of whole frames ends on its last frame.
        if (readyToShow_ || currentCheckTime >= startCheckTime + currentMaxTimeout - 1e-9) inCheckShowTimeoutCondition = false;
        else return;
    }
    if (waitForOtherAction) return;
    if (!readyToShow_) CloseGameList();
    else if (rootItem && !rootItem->ActiveSelf()) Display();
}

void PromotMoreGamesList::Display() {
    readyToShow_ = true;
    rootItem->SetActive(true);
    if (!gameObject->ActiveSelf()) gameObject->SetActive(true);
}

bool PromotMoreGamesList::InShowingPromotMoregameList() const {
    return gameObject->ActiveSelf() && rootItem && rootItem->ActiveSelf();
}

void PromotMoreGamesList::CloseGameList() {
    inCheckShowTimeoutCondition = false;
    bool wasReady = readyToShow_;
    // The chosen callback is moved out and both members are cleared before it runs, so a callback
    // that closes the page again does not run twice.
    std::function<void()> callback = wasReady ? std::move(showSuccessCallback_) : std::move(showFailCallback_);
    showSuccessCallback_ = nullptr;
    showFailCallback_ = nullptr;
    // A callback belongs to whoever asked; its failure must not stop the page from closing.
    try {
        if (callback) callback();
    } catch (const std::exception& error) {
        PromotDebug::LogError(std::string(" Close Game List") + (wasReady ? " Success" : " Fail ") +
                                  " Callback Exception : " + error.what(),
                              this);
    } catch (...) {
        PromotDebug::LogError(std::string(" Close Game List") + (wasReady ? " Success" : " Fail ") +
                                  " Callback Exception : unknown",
                              this);
    }
    waitForOtherAction = true;
    if (timeFreezer) timeFreezer->UnFreezeTime();
    // The delay needs an object active in the hierarchy to carry the routine; without one the
    // items are hidden at once.
    if (wasReady && hideItemDelay > 0 && gameObject->ActiveInHierarchy()) StartCoroutine(HideItemLater(hideItemDelay, wasReady));
    else HideItem(wasReady);
}

engine::Routine PromotMoreGamesList::HideItemLater(float seconds, bool wasReady) {
    co_await engine::WaitForSecondsRealtime{seconds};
    HideItem(wasReady);
}

void PromotMoreGamesList::HideItem(bool wasReady) {
    // The delay serves the first ready close only; later ones hide at once.
    if (wasReady) hideItemDelay = 0;
    if (rootItem) rootItem->SetActive(false);
    // A page closed unready is only switched off, even with destroyToClose, so it can be asked
    // again.
    if (destroyToClose && wasReady) engine::Destroy(gameObject);
    else gameObject->SetActive(false);
}

}  // namespace Lumora
