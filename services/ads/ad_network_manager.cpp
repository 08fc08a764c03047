/*
 * Drives banner, interstitial and rewarded-video ads through one object that outlives scene
 * changes. Awake claims the instance, initialises the service, registers the handlers and asks for
 * the first ads; after that, requests go out through the fetch and show methods and results come
 * back through the handlers. A banner counts as showing when it is wanted, loaded and not locked:
 * show and hide calls change the wish, load results change the loaded flag, and LockBanner and
 * UnLockBanner keep the list of objects holding it back. Update counts down the retries that
 * failed loads have scheduled.
 */
#include "services/ads/ad_network_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/ad_mediation.h"
#include "services/analytics/analytics_singleton.h"
#include "services/promotion/promotion_resources.h"

ENGINE_REGISTER(AdNetworkManager)
void AdNetworkManager::Reflect(engine::TypeBuilder<AdNetworkManager>& t) {
    t.Field("adEventsTemplate", &AdNetworkManager::adEventsTemplate)
        .Field("appKey", &AdNetworkManager::appKey)
        .Field("autoRefetchWhileFetchFail", &AdNetworkManager::autoRefetchWhileFetchFail)
        .Field("showDebugLog", &AdNetworkManager::showDebugLog)
        .Method("FetchAds", &AdNetworkManager::FetchAds)
        .Method("FetchIntrstitialAd", &AdNetworkManager::FetchIntrstitialAd)
        .Method("FetchBannerAd", &AdNetworkManager::FetchBannerAd)
        .Method("HideBannerAd", &AdNetworkManager::HideBannerAd)
        .Method("DestroyBannerAd", &AdNetworkManager::DestroyBannerAd)
        .Method("ShowInterstitialAds", &AdNetworkManager::ShowInterstitialAds)
        .Method("ShowInterstitialHouseAd", &AdNetworkManager::ShowInterstitialHouseAd)
        .Method("CompleteRewardVideo", &AdNetworkManager::CompleteRewardVideo)
        .Method("validateIntegration", &AdNetworkManager::validateIntegration);
}

ENGINE_REGISTER(MyAppStart)
void MyAppStart::Reflect(engine::TypeBuilder<MyAppStart>& t) {
    t.Field("uniqueUserId", &MyAppStart::uniqueUserId)
        .Field("appKey", &MyAppStart::appKey)
        .Field("setAdaptersDebug", &MyAppStart::setAdaptersDebug)
        .Method("validateIntegration", &MyAppStart::validateIntegration);
}

namespace {

const engine::SettingDefault kAppKey{"ads.appKey", "c4f1a9b7", "Application key handed to the ad-mediation service"};
const engine::SettingDefault kUserId{"ads.userId", "",
                                     "User id MyAppStart hands to the ad-mediation service; empty: the install id"};
const engine::SettingDefault kRetrySeconds{"ads.retrySeconds", 2.0,
                                           "First wait before a failed banner or interstitial load is asked for again",
                                           {1, 3600}};
const engine::SettingDefault kRetryMaxSeconds{"ads.retryMaxSeconds", 120.0, "Longest wait between failed-load retries",
                                              {1, 86400}};

const std::vector<std::string> kAdUnits = {"rewardedvideo", "interstitial", "banner"};

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// A key set on the component wins over the setting; both start-up classes resolve their key here.
std::string KeyOrSetting(const std::string& key) { return key.empty() ? engine::Settings::GetString("ads.appKey") : key; }

}  // namespace

AdNetworkManager::ClassState& AdNetworkManager::State() { return engine::World::Current().Extension<ClassState>(); }

// Looks for the wrapper in three steps: the remembered reference, an object already in the scenes,
// then a newly made one. Creation happens at most once per world because firstInit is cleared by
// either finding or making an instance. The result can therefore be null once that instance is
// gone, and callers have to check it.
AdNetworkManager* AdNetworkManager::Instance() {
    ClassState& state = State();
    if (!_instance) {
        if (auto* found = engine::FindObjectOfType<AdNetworkManager>()) {
            _instance = found;
            state.firstInit = false;
        }
        RenameInstance();
    }
    if (!_instance && state.firstInit) {
        // Cleared before the object is made, because start-up code of the new object can call
        // Instance() again through FetchBannerAd and IsBannerAdReady; with the flag still set,
        // that nested call could make a second one.
        state.firstInit = false;
        AdNetworkManager* made = Lumora::CreateSingletonObject<AdNetworkManager>(GetTargetName());
        // InitAdNetwork may already have recorded the new object, so the reference is filled only
        // if it is still empty.
        if (!_instance) _instance = made;
        RenameInstance();
    }
    return _instance.Get();
}

void AdNetworkManager::RenameInstance() {
    if (_instance) _instance->gameObject->SetName(GetTargetName());
}

void AdNetworkManager::Awake() {
    InitAdNetwork();
    FetchIntrstitialAd();
    FetchBannerAd();
}

void AdNetworkManager::InitAdNetwork() {
    // An object that Instance() recorded before its own Awake passes this test, since the
    // reference then points to itself. Any other object is a duplicate and is destroyed together
    // with its whole game object, leaving the service set up by the first.
    if (inited || (_instance && _instance.Get() != this)) {
        engine::Destroy(gameObject);
        return;
    }
    inited = true;
    _instance = this;
    engine::DontDestroyOnLoad(gameObject);
    if (auto* events = adEventsTemplate.Get()) {
        engine::GameObject* copy = engine::Instantiate(events);
        copy->transform->SetParent(transform, false);
    }
    engine::AdMediation& service = engine::AdMediation::Current();
    service.ShouldTrackNetworkState(true);
    service.GetAdvertiserId();
    Append("Engine version " + service.Version() + "; initialising the ad-mediation service");
    service.Init(KeyOrSetting(appKey), kAdUnits);
    AddListenerEvents();
    if (showDebugLog) service.SetAdaptersDebug(true);
}

// Connects the service's events to this wrapper. Most handlers only log; the ones that matter keep
// the loaded flag, reset or schedule retries, ask for the next interstitial and pay out the
// reward.
void AdNetworkManager::AddListenerEvents() {
    engine::Ref<AdNetworkManager> self(this);
    // Wraps a handler body so that it looks the wrapper up at the time of the event. The handlers
    // are stored in the service and may outlive this object; when the reference gives null, the
    // event is ignored instead of reaching a destroyed wrapper.
    auto on = [self](auto body) {
        return [self, body](auto&&... args) {
            if (AdNetworkManager* wrapper = self.Get()) body(*wrapper, args...);
        };
    };
    using Error = engine::AdMediation::Error;
    using Placement = engine::AdMediation::Placement;
    engine::AdMediation::Events& e = engine::AdMediation::Current().events;
    e.bannerLoaded = on([](AdNetworkManager& w) {
        w.Append("BannerAdLoadedEvent:" + GetOptionsInfo(State().preBannerShowOptions));
        State().bannerLoaded = true;
        // A success ends the back-off, so the next failure starts again from the first wait.
        w.bannerFailures_ = 0;
        // A lock can be taken while the load is still running, so the banner is hidden again on
        // arrival. It stays loaded and wanted, ready for UnLockBanner to show it.
        if (w.CheckIsLockBanner()) engine::AdMediation::Current().HideBanner();
    });
    e.bannerLoadFailed = on([](AdNetworkManager& w, const Error& error) {
        w.Append("BannerAdLoadFailedEvent, code: " + std::to_string(error.code) + ", description : " + error.description);
        State().bannerLoaded = false;
        if (w.autoRefetchWhileFetchFail) w.RetryLater(w.bannerRetryTimer_, w.bannerFailures_);
    });
    e.bannerClicked = on([](AdNetworkManager& w) { w.Append("BannerAdClickedEvent"); });
    e.bannerScreenPresented = on([](AdNetworkManager& w) { w.Append("BannerAdScreenPresentedEvent"); });
    e.bannerScreenDismissed = on([](AdNetworkManager& w) { w.Append("BannerAdScreenDismissedEvent"); });
    e.bannerLeftApplication = on([](AdNetworkManager& w) { w.Append("BannerAdLeftApplicationEvent"); });
    e.interstitialReady = on([](AdNetworkManager& w) {
        w.Append("InterstitialAdReadyEvent");
        w.interstitialFailures_ = 0;
    });
    e.interstitialShowSucceeded = on([](AdNetworkManager& w) { w.Append("InterstitialAdShowSucceededEvent"); });
    e.interstitialShowFailed = on([](AdNetworkManager& w, const Error& error) {
        w.Append("InterstitialAdShowFailEvent, code :  " + std::to_string(error.code) + ", description : " + error.description);
        // A failed show asks for a new ad at once and ignores autoRefetchWhileFetchFail; only
        // failed loads go through the back-off.
        w.FetchIntrstitialAd();
    });
    e.interstitialClicked = on([](AdNetworkManager& w) { w.Append("InterstitialAdClickedEvent"); });
    e.interstitialLoadFailed = on([](AdNetworkManager& w, const Error& error) {
        w.Append("InterstitialAdLoadFailedEvent, code: " + std::to_string(error.code) + ", description : " + error.description);
        if (w.autoRefetchWhileFetchFail) w.RetryLater(w.interstitialRetryTimer_, w.interstitialFailures_);
    });
    e.interstitialOpened = on([](AdNetworkManager& w) { w.Append("InterstitialAdOpenedEvent"); });
    e.interstitialClosed = on([](AdNetworkManager& w) {
        w.Append("InterstitialAdClosedEvent");
        // The ad that just closed has been used, so the next one is requested now to have it ready
        // for a later ShowInterstitialAds.
        w.FetchIntrstitialAd();
    });
    e.interstitialRewarded = on([](AdNetworkManager& w) { w.Append("InterstitialAdRewardedEvent"); });
    e.rewardedVideoRewarded = on([](AdNetworkManager& w, const Placement& placement) {
        w.Append("RewardedVideoAdRewardedEvent, amount = " + std::to_string(placement.rewardAmount) + " name = " +
                 placement.rewardName);
        w.CompleteRewardVideo();
    });
    e.rewardedVideoShowFailed = on([](AdNetworkManager& w, const Error& error) {
        w.Append("RewardedVideoAdShowFailedEvent, code :  " + std::to_string(error.code) + ", description : " +
                 error.description);
    });
    e.rewardedVideoClicked = on([](AdNetworkManager& w, const Placement& placement) {
        w.Append("RewardedVideoAdClickedEvent, name = " + placement.rewardName);
    });
    e.rewardedVideoOpened = on([](AdNetworkManager& w) { w.Append("RewardedVideoAdOpenedEvent"); });
    e.rewardedVideoClosed = on([](AdNetworkManager& w) { w.Append("RewardedVideoAdClosedEvent"); });
    e.rewardedVideoAvailabilityChanged = on([](AdNetworkManager& w, bool available) {
        w.Append(std::string("RewardedVideoAvailabilityChangedEvent, value = ") + TrueFalse(available));
    });
    e.rewardedVideoStarted = on([](AdNetworkManager& w) { w.Append("RewardedVideoAdStartedEvent"); });
    e.rewardedVideoEnded = on([](AdNetworkManager& w) { w.Append("RewardedVideoAdEndedEvent"); });
}

// Schedules one retry for the given ad kind, doubling the wait for each earlier failure. With the
// defaults of 2 and 120 seconds the waits run 2, 4, 8, 16, 32, 64, then 128 cut to 120. If the
// first wait is set above the cap, the cap is used from the start. The timer and counter are
// passed by reference so that banner and interstitial back off independently.
void AdNetworkManager::RetryLater(float& timer, int& failures) {
    if (timer >= 0) return;  // a retry is already waiting
    const double base = engine::Settings::GetFloat("ads.retrySeconds");
    const double cap = engine::Settings::GetFloat("ads.retryMaxSeconds");
    double wait = base;
    for (int i = 0; i < failures && wait < cap; ++i) wait *= 2;
    timer = static_cast<float>(std::min(wait, cap));
    // Counted after the wait is worked out, so the first failure gets the undoubled wait. The
    // limit of 30 keeps the counter from growing without end during a long outage.
    failures = std::min(failures + 1, 30);
    Append("Asking again in " + std::to_string(timer) + " s");
}

void AdNetworkManager::Update() {
    // Retries count on the device's clock: a paused game still gets its ads.
    const float dt = engine::Time::unscaledDeltaTime;
    // A negative timer means no retry is waiting, so the countdown is skipped and the value stays
    // put.
    if (bannerRetryTimer_ >= 0 && (bannerRetryTimer_ -= dt) <= 0) {
        // Reset before fetching: a failure reported during the fetch itself can then schedule the
        // next retry, which RetryLater refuses while the timer is zero or more.
        bannerRetryTimer_ = -1;
        FetchBannerAd();
    }
    if (interstitialRetryTimer_ >= 0 && (interstitialRetryTimer_ -= dt) <= 0) {
        interstitialRetryTimer_ = -1;
        FetchIntrstitialAd();
    }
}

void AdNetworkManager::OnApplicationPause(bool paused) {
    Append(std::string("OnApplicationPause = ") + TrueFalse(paused));
    engine::AdMediation::Current().OnApplicationPause(paused);
}

void AdNetworkManager::FetchAds() {
    FetchIntrstitialAd();
    FetchBannerAd();
}

void AdNetworkManager::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    engine::AdMediation::Current().LoadInterstitial();
}

// Loads the banner with the last used options without changing whether it is wanted. It does
// nothing when that banner is already loaded.
void AdNetworkManager::FetchBannerAd() {
    Append("Fetch FetchBannerAd");
    ClassState& state = State();
    if (IsBannerAdReady(state.preBannerShowOptions)) return;
    // ShowBannerAd sets the wish to true, so the earlier value is saved first and a banner nobody
    // asked for is hidden again afterwards.
    const bool wanted = state.isBannerWantShowNow;
    const BannerShowOptions options = state.preBannerShowOptions;
    ShowBannerAd(&options);
    if (!wanted) HideBannerAd();
}

// Loads a banner with new options; with hide set it is only prepared, and the wish to show it ends
// up false.
void AdNetworkManager::LoadBanner(const BannerShowOptions& options, bool hide) {
    ShowBannerAd(&options);
    if (hide) HideBannerAd();
}

// Records the wish, then either displays the loaded banner or replaces it. Null options mean the
// last used ones. If a TOP banner is loaded and BOTTOM is asked for, the options differ, so the
// old banner is destroyed, BOTTOM is stored and a new load starts.
void AdNetworkManager::ShowBannerAd(const BannerShowOptions* options) {
    ClassState& state = State();
    state.isBannerWantShowNow = true;
    // A copy, because the stored options are overwritten below and the caller may have passed a
    // pointer to them.
    const BannerShowOptions wanted = options ? *options : state.preBannerShowOptions;
    Append("Show Banner Ad:" + GetOptionsInfo(wanted));
    engine::AdMediation& service = engine::AdMediation::Current();
    if (state.bannerLoaded && wanted == state.preBannerShowOptions) {
        service.DisplayBanner();
    } else {
        Append(std::string("DestroyBannerAd To Reload:Banner Loaded ") + TrueFalse(state.bannerLoaded) + " --> PreOption :" +
               GetOptionsInfo(state.preBannerShowOptions) + " --> now Option " + GetOptionsInfo(wanted));
        service.DestroyBanner();
        CopyShowOptions(state.preBannerShowOptions, wanted);
        service.LoadBanner(wanted.GetBannerSize(), wanted.GetServicePosition());
    }
    // A lock does not cancel the request: the banner is hidden but remains wanted, and releasing
    // the last lock shows it.
    if (CheckIsLockBanner()) service.HideBanner();
}

// Drops the wish but keeps the loaded flag, so a later show with the same options needs no new
// load. DestroyBannerAd clears both.
void AdNetworkManager::HideBannerAd() {
    State().isBannerWantShowNow = false;
    Append("HideBannerAd:");
    engine::AdMediation::Current().HideBanner();
}

void AdNetworkManager::DestroyBannerAd() {
    Append("DestroyBannerAd:");
    State().isBannerWantShowNow = false;
    State().bannerLoaded = false;
    engine::AdMediation::Current().DestroyBanner();
}

// Hides the banner for as long as item is in the list. Locking twice with the same object adds it
// once, so a single UnLockBanner releases it.
void AdNetworkManager::LockBanner(engine::GameObject* item) {
    AdNetworkManager* wrapper = Instance();
    if (!wrapper) return;
    for (const auto& held : wrapper->lockBannerItems)
        if (held.Get() == item) return;
    engine::AdMediation::Current().HideBanner();
    wrapper->lockBannerItems.emplace_back(item);
}

void AdNetworkManager::UnLockBanner(engine::GameObject* item) {
    // Reads the reference directly instead of calling Instance(), so releasing a lock never
    // creates a wrapper.
    AdNetworkManager* wrapper = _instance.Get();
    if (!wrapper) return;
    auto& items = wrapper->lockBannerItems;
    auto it = std::find_if(items.begin(), items.end(), [item](const auto& held) { return held.Get() == item; });
    if (it == items.end()) return;
    items.erase(it);
    // The banner returns only when the last lock goes and it is still wanted; after a HideBannerAd
    // during the lock it stays hidden.
    if (State().isBannerWantShowNow && items.empty()) wrapper->ShowBannerAd();
}

// Drops references whose object no longer exists, so something destroyed without unlocking does
// not hold the banner back in CheckIsLockBanner.
void AdNetworkManager::ClearNullLockBannerItems() {
    std::erase_if(lockBannerItems, [](const auto& held) { return !held; });
}

bool AdNetworkManager::CheckIsLockBanner() {
    ClearNullLockBannerItems();
    return !lockBannerItems.empty();
}

bool AdNetworkManager::HasLockByItems() {
    AdNetworkManager* wrapper = Instance();
    return wrapper && wrapper->CheckIsLockBanner();
}

bool AdNetworkManager::CheckIsOnlyLockBySpecialItem(engine::GameObject* item) const {
    return item && lockBannerItems.size() == 1 && lockBannerItems.front().Get() == item;
}

// Shares its wanted and unlocked conditions with IsInShowingBanner; the loaded flag decides which
// of the two is true, so they are never both true for the same state.
bool AdNetworkManager::IsWaitingLoadingBanner() {
    return State().isBannerWantShowNow && !IsBannerAdReady() && !HasLockByItems();
}

bool AdNetworkManager::IsInShowingBanner() {
    return State().isBannerWantShowNow && IsBannerAdReady() && !HasLockByItems();
}

// True when the banner is wanted and item is the sole entry in the lock list; a null item gives
// false.
bool AdNetworkManager::IsWaitingBySpecialItem(engine::GameObject* item) {
    AdNetworkManager* wrapper = Instance();
    return State().isBannerWantShowNow && wrapper && wrapper->CheckIsOnlyLockBySpecialItem(item);
}

bool AdNetworkManager::IsBannerAdReady(const BannerShowOptions& options) {
    // Called for its side effect: asking about readiness may find or create the wrapper, and with
    // it start the first load.
    Instance();
    const ClassState& state = State();
    return options == state.preBannerShowOptions && state.bannerLoaded;
}

std::string AdNetworkManager::GetOptionsInfo(const BannerShowOptions& options) {
    return BannerPositionName(options.Position) + "," + Lumora::BannerTypeName(options.Size);
}

// Shows an ad only if one is ready. Otherwise this call shows nothing and just requests a load for
// a later attempt.
void AdNetworkManager::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    engine::AdMediation& service = engine::AdMediation::Current();
    if (service.IsInterstitialReady()) service.ShowInterstitial();
    else FetchIntrstitialAd();
}

void AdNetworkManager::ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }

bool AdNetworkManager::IsInterstitialAdReady() {
    Instance();
    return engine::AdMediation::Current().IsInterstitialReady();
}

// Keeps one callback at a time, so a new request replaces the previous one. It runs from the
// service's rewarded event, not when the video opens or closes.
void AdNetworkManager::ShowRewardAd(std::function<void()> callback) {
    rewardVideoCompleteCallBack = std::move(callback);
    engine::AdMediation& service = engine::AdMediation::Current();
    const bool available = service.IsRewardedVideoAvailable();
    Append(std::string("ShowRewardVideo : ") + TrueFalse(available));
    if (available) service.ShowRewardedVideo();
}

void AdNetworkManager::CompleteRewardVideo() {
    Append("ShowRewardVideo : Complete  ");
    if (!rewardVideoCompleteCallBack) return;
    // Moved out and cleared before the call, so a second pay-out event finds nothing to run, and a
    // callback that requests another video can store its successor without having it wiped
    // afterwards.
    std::function<void()> callback = std::move(rewardVideoCompleteCallBack);
    rewardVideoCompleteCallBack = nullptr;
    callback();
}

bool AdNetworkManager::IsRewardAdReady() {
    Instance();
    return engine::AdMediation::Current().IsRewardedVideoAvailable();
}

void AdNetworkManager::validateIntegration() {
    Append("validateIntegration");
    engine::AdMediation::Current().ValidateIntegration();
}

void AdNetworkManager::Append(const std::string& text) {
    // This flag silences additionLogInfo as well as the engine log.
    if (!showDebugLog) return;
    std::string line = GetTargetName() + "." + text + " --> Time:" + std::to_string(engine::Time::realtimeSinceStartup);
    engine::Log::Info(line);
    if (additionLogInfo) additionLogInfo(line);
}

void MyAppStart::Start() {
    engine::Log::Info("MyAppStart started");
    engine::AdMediation& service = engine::AdMediation::Current();
    service.ShouldTrackNetworkState(true);
    engine::Log::Info("MyAppStart advertiser id: " + service.GetAdvertiserId());
    validateIntegration();
    engine::Log::Info("MyAppStart engine version: " + service.Version());
    engine::Log::Info("MyAppStart initialising the ad-mediation service");
    // The id is chosen in order: the component's field, the setting, then the analytics id. It is
    // handed over before Init is called.
    std::string userId = uniqueUserId.empty() ? engine::Settings::GetString("ads.userId") : uniqueUserId;
    service.SetUserId(userId.empty() ? AnalyticsSingleton::UserId() : userId);
    // Passes an empty ad-unit list, where AdNetworkManager names its three units.
    service.Init(KeyOrSetting(appKey), {});
    if (setAdaptersDebug) service.SetAdaptersDebug(true);
}

void MyAppStart::validateIntegration() {
    engine::Log::Info("MyAppStart validateIntegration");
    engine::AdMediation::Current().ValidateIntegration();
}

void MyAppStart::OnApplicationPause(bool paused) {
    engine::Log::Info(std::string("MyAppStart OnApplicationPause = ") + TrueFalse(paused));
    engine::AdMediation::Current().OnApplicationPause(paused);
}
