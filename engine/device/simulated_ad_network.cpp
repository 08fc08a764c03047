/*
 * Plays the part of an ad service with timers and a canvas of its own. Load requests start
 * countdowns, and Tick runs them down, turns them into fill or no-fill events and drives a showing
 * video. Tick is called from the Update of a component on the host object, so nothing advances
 * until EnsureHost has built that object. Banner, interstitial and rewarded video each have their
 * own state, and a load timer below zero means that no load is running. Handlers run inside the
 * call that raises the event and may call back into the network, so the order of state changes and
 * events matters.
 */
#include "engine/device/simulated_ad_network.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_REGISTER(SimulatedAdScreens)
void SimulatedAdScreens::Reflect(TypeBuilder<SimulatedAdScreens>&) {}

namespace {

const SettingDefault kBannerFill{"ads.bannerFill", true, "Simulated ad network: banners fill"};
const SettingDefault kInterstitialFill{"ads.interstitialFill", true, "Simulated ad network: interstitials fill"};
const SettingDefault kRewardedFill{"ads.rewardedFill", true, "Simulated ad network: rewarded videos fill"};
const SettingDefault kLoadSeconds{"ads.loadSeconds", 1.0, "Simulated ad network: seconds a load takes to answer",
                                  {0, 600}};
const SettingDefault kVideoSeconds{"ads.rewardedVideoSeconds", 5.0, "Simulated ad network: length of a rewarded video",
                                   {0, 600}};
const SettingDefault kPays{"ads.rewardedPays", true, "Simulated ad network: a finished rewarded video pays out"};
const SettingDefault kRewardName{"ads.rewardName", "Coins", "Simulated ad network: the reward's name in its pay-out"};
const SettingDefault kRewardAmount{"ads.rewardAmount", 1, "Simulated ad network: the reward's amount in its pay-out",
                                   {0, 1000000}};
const SettingDefault kCloseAfter{"ads.closeAfterRewardSeconds", 1.5,
                                 "Simulated ad network: a finished video closes itself after these seconds", {0, 600}};

constexpr int kSortingOrder = 30000;  // above every screen of the game

// The handler runs right here, before the caller's next line, so code after a Raise must allow for
// changed state.
template <typename F>
void Raise(const F& handler) {
    if (handler) handler();
}
template <typename F, typename A>
void Raise(const F& handler, const A& argument) {
    if (handler) handler(argument);
}

// Anchors are fractions of the parent, and offsets are distances from them. With both anchors at
// one point the offsets alone give the size: {-150, 36} to {150, 106} is 300 wide and 70 high.
// With anchors {0, 0} and {1, 1} and no offsets it fills the parent.
RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
    GameObject* object = GameObject::Create(name);
    RectTransform* rect = RectTransform::Ensure(object);
    if (parent) object->transform->SetParent(parent->transform, false);
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = {0.5f, 0.5f};
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

Image* MakePanel(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Color color,
                 Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
    Image* image = MakeRect(name, parent, anchorMin, anchorMax, offsetMin, offsetMax)->gameObject->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* MakeLabel(const std::string& name, GameObject* parent, const std::string& text, int fontSize, Vector2 anchorMin,
                Vector2 anchorMax, Color color = Color(1, 1, 1), Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
    Text* label = MakeRect(name, parent, anchorMin, anchorMax, offsetMin, offsetMax)->gameObject->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = color;
    // Keeps the text from taking a tap that is meant for the button behind it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

AdMediation& AdMediation::Current() { return SimulatedAdNetwork::Current(); }

// The state belongs to the current world, so another world has its own timers and screens.
SimulatedAdNetwork& SimulatedAdNetwork::Current() { return World::Current().Extension<SimulatedAdNetwork>(); }

SimulatedAdNetwork::SimulatedAdNetwork() {
    // The settings are read once, at construction; everything after this works from config, so a
    // setting changed later does not reach this object by itself.
    config.bannerFill = Settings::GetBool("ads.bannerFill");
    config.interstitialFill = Settings::GetBool("ads.interstitialFill");
    config.rewardedFill = Settings::GetBool("ads.rewardedFill");
    config.loadSeconds = static_cast<float>(Settings::GetFloat("ads.loadSeconds"));
    config.rewardedVideoSeconds = static_cast<float>(Settings::GetFloat("ads.rewardedVideoSeconds"));
    config.rewardedPays = Settings::GetBool("ads.rewardedPays");
    config.rewardName = Settings::GetString("ads.rewardName");
    config.rewardAmount = static_cast<int>(Settings::GetInt("ads.rewardAmount"));
    config.closeAfterRewardSeconds = static_cast<float>(Settings::GetFloat("ads.closeAfterRewardSeconds"));
    advertiserId_ = "simulated-advertiser";
}

// Brings up the host, so that timers start to run, and begins the first rewarded load when that
// unit is wanted. Interstitials and banners wait for their own load calls.
void SimulatedAdNetwork::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    appKey_ = appKey;
    initialized_ = true;
    EnsureHost();
    // An empty list means every unit, rewarded video included.
    bool rewardedUnit = adUnits.empty();
    for (const std::string& unit : adUnits) rewardedUnit = rewardedUnit || unit == "rewardedvideo";
    // A second Init neither restarts a load under way nor asks for a video when one is already
    // available.
    if (rewardedUnit && !rewarded_.available && rewarded_.load.timer < 0) RequestRewardedVideo();
}

void SimulatedAdNetwork::ValidateIntegration() {
    Log::Info(std::string("Simulated ad network: integration ") + (initialized_ ? "ok" : "not initialised") +
              (adaptersDebug_ ? ", adapter debugging on" : ""));
}

// May be called any number of times; the show and load calls use it too, so they work even before
// Init.
void SimulatedAdNetwork::EnsureHost() {
    if (host_) return;
    GameObject* host = GameObject::Create(kObjectName);
    RectTransform::Ensure(host);
    auto* canvas = host->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = host->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Sizes and offsets below are in units of a 1280 x 720 screen.
    scaler->referenceResolution = {1280, 720};
    host->AddComponent<SimulatedAdScreens>();
    // The component that ticks the network lives on this object, so losing it with a scene would
    // stop loads and videos.
    DontDestroyOnLoad(host);
    // Must be set before BuildScreens, which takes its parent object from host_.
    host_ = host;
    BuildScreens();
}

void SimulatedAdNetwork::MakeVisitButton(GameObject* parent) {
    // Only this button visits the advertiser: a tap anywhere else on the ad is no click, so a tap
    // meant for the game beneath does not leave it.
    Image* visit = MakePanel("Visit", parent, {0.5f, 0}, {0.5f, 0}, Color(0.98f, 0.76f, 0.18f), {-150, 36}, {150, 106});
    // The callback holds a bare pointer to the network, which must therefore outlive the button.
    // Which ad was clicked is left to PressAd.
    visit->gameObject->AddComponent<Button>()->onClick.AddListener([this] { PressAd(); });
    MakeLabel("Label", visit->gameObject, "Learn more", 30, {0, 0}, {1, 1}, Color(0.1f, 0.1f, 0.1f));
}

// Builds the three ads once and switches them off; showing and hiding later only toggles them. The
// video comes last among the host's children and the banner first, the same priority PressAd and
// PressClose use in reverse.
void SimulatedAdNetwork::BuildScreens() {
    GameObject* host = host_.Get();
    // The banner: a strip whose size and side follow the request.
    Image* banner = MakePanel("Banner", host, {0, 1}, {1, 1}, Color(0.09f, 0.2f, 0.42f));
    MakePanel("Badge", banner->gameObject, {0, 0.5f}, {0, 0.5f}, Color(0.98f, 0.76f, 0.18f), {10, -14}, {56, 14});
    MakeLabel("BadgeText", banner->gameObject, "AD", 18, {0, 0.5f}, {0, 0.5f}, Color(0.1f, 0.1f, 0.1f), {10, -14}, {56, 14});
    MakeLabel("Title", banner->gameObject, "Test network banner - tap to visit", 22, {0, 0}, {1, 1}, Color(1, 1, 1),
              {64, 0}, {-10, 0});
    banner->gameObject->AddComponent<Button>()->onClick.AddListener([this] { PressAd(); });
    banner->gameObject->SetActive(false);
    bannerObject_ = banner->gameObject;

    // The interstitial: the whole screen, until closed.
    Image* interstitial = MakePanel("Interstitial", host, {0, 0}, {1, 1}, Color(0.06f, 0.07f, 0.1f, 0.97f));
    Image* card = MakePanel("Card", interstitial->gameObject, {0.5f, 0.5f}, {0.5f, 0.5f}, Color(0.16f, 0.45f, 0.72f),
                            {-420, -220}, {420, 220});
    MakeLabel("Title", card->gameObject, "Simulated interstitial", 54, {0, 0.6f}, {1, 1});
    MakeLabel("Body", card->gameObject, "A full-screen advertisement of the test network.", 26, {0, 0.35f}, {1, 0.6f});
    MakeVisitButton(card->gameObject);
    Image* closeInterstitial = MakePanel("Close", interstitial->gameObject, {1, 1}, {1, 1}, Color(0.85f, 0.2f, 0.2f),
                                         {-96, -96}, {-24, -24});
    closeInterstitial->gameObject->AddComponent<Button>()->onClick.AddListener([this] { CloseInterstitial(); });
    MakeLabel("X", closeInterstitial->gameObject, "X", 40, {0, 0}, {1, 1});
    interstitial->gameObject->SetActive(false);
    interstitialObject_ = interstitial->gameObject;

    // The rewarded video: a countdown over a playing bar, and a close button.
    Image* video = MakePanel("RewardedVideo", host, {0, 0}, {1, 1}, Color(0.03f, 0.03f, 0.05f, 0.98f));
    Image* screen = MakePanel("Screen", video->gameObject, {0.5f, 0.5f}, {0.5f, 0.5f}, Color(0.2f, 0.55f, 0.3f),
                              {-480, -200}, {480, 240});
    MakeLabel("Title", screen->gameObject, "Rewarded video", 56, {0, 0.65f}, {1, 1});
    countdownText_ = MakeLabel("Countdown", screen->gameObject, "", 36, {0, 0.38f}, {1, 0.65f}, Color(1, 0.95f, 0.6f));
    MakeVisitButton(screen->gameObject);
    MakePanel("Track", video->gameObject, {0.5f, 0.5f}, {0.5f, 0.5f}, Color(0.25f, 0.25f, 0.3f), {-480, -260}, {480, -236});
    // Has the same rectangle as the track behind it, so the filled part grows over the track from
    // nothing to full length.
    Image* fill = MakePanel("Progress", video->gameObject, {0.5f, 0.5f}, {0.5f, 0.5f}, Color(0.98f, 0.76f, 0.18f),
                            {-480, -260}, {480, -236});
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    progressFill_ = fill;
    Image* closeVideo = MakePanel("Close", video->gameObject, {1, 1}, {1, 1}, Color(0.3f, 0.3f, 0.35f), {-200, -96},
                                  {-24, -24});
    closeVideo->gameObject->AddComponent<Button>()->onClick.AddListener([this] { CloseRewardedVideo(); });
    rewardedCloseLabel_ = MakeLabel("Label", closeVideo->gameObject, "Skip", 30, {0, 0}, {1, 1});
    video->gameObject->SetActive(false);
    rewardedObject_ = video->gameObject;
}

bool SimulatedAdNetwork::BannerVisible() const { return bannerObject_ && bannerObject_->ActiveSelf(); }

// Derives the banner's place and visibility from banner_ alone, so it can follow any change to
// that state. Without a banner object it does nothing, and the state waits for a later call.
void SimulatedAdNetwork::UpdateBannerLook() {
    GameObject* banner = bannerObject_.Get();
    if (!banner) return;
    // All three must agree: a loaded banner stays off while hidden, and DisplayBanner cannot bring
    // up one that has not loaded.
    bool visible = banner_.requested && banner_.loaded && !banner_.hidden;
    auto* rect = banner->GetComponent<RectTransform>();
    const bool top = banner_.position == BannerPosition::Top;
    // A smart banner spans the screen's width; the fixed banner is 480 x 72 (320 x 50 at 1.5x).
    const float height = banner_.size == BannerSize::SmartBanner ? 64.0f : 72.0f;
    const float halfWidth = banner_.size == BannerSize::SmartBanner ? 0.0f : 240.0f;
    // A half width of 0 stands for the stretched banner, which takes its width from the anchors.
    if (halfWidth > 0) {
        rect->anchorMin = {0.5f, top ? 1.0f : 0.0f};
        rect->anchorMax = {0.5f, top ? 1.0f : 0.0f};
    } else {
        rect->anchorMin = {0, top ? 1.0f : 0.0f};
        rect->anchorMax = {1, top ? 1.0f : 0.0f};
    }
    // The strip grows inward from its edge. The fixed banner at the top runs from {-240, -72} to
    // {240, 0}, at the bottom from {-240, 0} to {240, 72}.
    rect->SetOffsetMin({-halfWidth, top ? -height : 0.0f});
    rect->SetOffsetMax({halfWidth, top ? 0.0f : height});
    if (banner->ActiveSelf() != visible) banner->SetActive(visible);
}

void SimulatedAdNetwork::LoadInterstitial() {
    // Repeated calls do not restart the wait. An interstitial that is showing does not block the
    // load, which is what lets ShowInterstitial ask for the next one.
    if (interstitial_.ready || interstitial_.load.timer >= 0) return;
    interstitial_.load.timer = config.loadSeconds;
}

void SimulatedAdNetwork::ShowInterstitial() {
    if (!interstitial_.ready || interstitial_.showing) {
        Raise(events.interstitialShowFailed, Error{kNoFillCode, "No interstitial is ready"});
        return;
    }
    EnsureHost();
    // Has to be cleared before LoadInterstitial below, which returns at once while one is ready.
    interstitial_.ready = false;
    interstitial_.showing = true;
    // The next one loads while this one shows, so the ad moment right after its close finds one.
    LoadInterstitial();
    interstitialObject_->SetActive(true);
    Raise(events.interstitialOpened);
    Raise(events.interstitialShowSucceeded);
}

void SimulatedAdNetwork::CloseInterstitial() {
    // Makes a second close harmless, so the closed event comes once per showing.
    if (!interstitial_.showing) return;
    // Cleared before the event, so a handler may show another interstitial straight away.
    interstitial_.showing = false;
    if (interstitialObject_) interstitialObject_->SetActive(false);
    Raise(events.interstitialClosed);
}

// Replaces any earlier request: a shown banner disappears until the new load answers, and a
// running wait starts over. It also forgets an earlier HideBanner, so a banner meant to load
// unseen must be hidden after this call.
void SimulatedAdNetwork::LoadBanner(BannerSize size, BannerPosition position) {
    EnsureHost();
    banner_.requested = true;
    banner_.loaded = false;
    banner_.hidden = false;
    banner_.size = size;
    banner_.position = position;
    banner_.load.timer = config.loadSeconds;
    UpdateBannerLook();
}

void SimulatedAdNetwork::DisplayBanner() {
    banner_.hidden = false;
    UpdateBannerLook();
}

void SimulatedAdNetwork::HideBanner() {
    banner_.hidden = true;
    UpdateBannerLook();
}

void SimulatedAdNetwork::DestroyBanner() {
    banner_.requested = false;
    banner_.loaded = false;
    // Cancels a load under way, so no loaded or failed event follows for a destroyed banner.
    banner_.load.timer = -1;
    UpdateBannerLook();
}

// Sets the timer without a check, so a wait already running starts again from the full time.
void SimulatedAdNetwork::RequestRewardedVideo() { rewarded_.load.timer = config.loadSeconds; }

// Answers at once in place of the timer, which is stopped so that the same load does not answer
// twice.
void SimulatedAdNetwork::LoadRewardedVideoNow() {
    rewarded_.load.timer = -1;
    SetRewardedAvailable(config.rewardedFill);
}

// Brings running waits down to a shortened load time and never lengthens them: with loadSeconds at
// 0.2 a timer at 0.8 drops to 0.2, while one at 0.1 stays. Idle timers are negative and so are
// left alone.
void SimulatedAdNetwork::ApplyLoadTime() {
    for (Pending* pending : {&banner_.load, &interstitial_.load, &rewarded_.load})
        if (pending->timer > config.loadSeconds) pending->timer = config.loadSeconds;
}

void SimulatedAdNetwork::SetRewardedAvailable(bool available) {
    // Handlers hear of changes only, not of the same answer again.
    if (rewarded_.available == available) return;
    rewarded_.available = available;
    Raise(events.rewardedVideoAvailabilityChanged, available);
}

void SimulatedAdNetwork::ShowRewardedVideo() {
    if (!rewarded_.available || rewarded_.showing) {
        Raise(events.rewardedVideoShowFailed, Error{kNoFillCode, "No rewarded video is available"});
        return;
    }
    EnsureHost();
    // The video is used up by being shown, so the availability event comes before the opened one.
    SetRewardedAvailable(false);
    rewarded_.showing = true;
    rewarded_.ended = false;
    rewarded_.elapsed = 0;
    rewarded_.closeTimer = 0;
    // The same objects serve each showing, so what the last video left on them is reset here.
    if (rewardedCloseLabel_) rewardedCloseLabel_->SetText("Skip");
    if (progressFill_) progressFill_->SetFillAmount(0);
    // Needs showing, ended and elapsed set as above; RewardedSecondsLeft answers 0 while nothing
    // shows.
    if (countdownText_) countdownText_->SetText("Reward in " + std::to_string(RewardedSecondsLeft()));
    rewardedObject_->SetActive(true);
    Raise(events.rewardedVideoOpened);
    Raise(events.rewardedVideoStarted);
}

int SimulatedAdNetwork::RewardedSecondsLeft() const {
    if (!rewarded_.showing || rewarded_.ended) return 0;
    // Rounded up, so the count reaches 0 only when the time is over: for a video of 5 seconds, 0.2
    // elapsed gives 5 and 4.5 elapsed gives 1. The lower bound keeps an overshoot from going
    // negative.
    return static_cast<int>(std::ceil(std::max(0.0f, config.rewardedVideoSeconds - rewarded_.elapsed)));
}

// Serves the close button, PressClose and the automatic close. A close before the end pays
// nothing, because the reward is raised only when Tick sees the video finish.
void SimulatedAdNetwork::CloseRewardedVideo() {
    if (!rewarded_.showing) return;
    rewarded_.showing = false;
    if (rewardedObject_) rewardedObject_->SetActive(false);
    Raise(events.rewardedVideoClosed);
    // The next video starts loading only now, not during the show as with interstitials, so a
    // handler of the closed event does not yet find this load running.
    RequestRewardedVideo();
}

void SimulatedAdNetwork::PressClose() {
    if (rewarded_.showing) CloseRewardedVideo();
    else if (interstitial_.showing) CloseInterstitial();
}

// Credits the click to the ad with the highest priority: video, then interstitial, then banner.
// With none of them showing it does nothing.
void SimulatedAdNetwork::PressAd() {
    if (rewarded_.showing) Raise(events.rewardedVideoClicked, Placement{config.rewardName, config.rewardAmount});
    else if (interstitial_.showing) Raise(events.interstitialClicked);
    else if (BannerVisible()) {
        Raise(events.bannerClicked);
        Raise(events.bannerLeftApplication);
    }
}

// Advances loads first and then a showing video by the given seconds. While paused everything
// stands still, countdowns included.
void SimulatedAdNetwork::Tick(float seconds) {
    if (paused_) return;
    // Counts one load down and answers true in the tick that finishes it. A timer of 1.0 with
    // ticks of 0.4 goes to 0.6, 0.2 and then below zero, so the third tick fires. A load time of 0
    // fires on the next tick.
    auto due = [seconds](Pending& pending) {
        if (pending.timer < 0) return false;
        pending.timer -= seconds;
        if (pending.timer > 0) return false;
        // Marked idle before the caller raises its event, so a handler can start a new load and
        // keep its timer.
        pending.timer = -1;
        return true;
    };
    if (due(banner_.load)) {
        if (config.bannerFill) {
            banner_.loaded = true;
            UpdateBannerLook();
            Raise(events.bannerLoaded);
        } else {
            Raise(events.bannerLoadFailed, Error{kNoFillCode, "No Fill"});
        }
    }
    if (due(interstitial_.load)) {
        // Unlike the rewarded video, an interstitial without fill is not retried; the caller has
        // to ask again after the failure event.
        interstitial_.ready = config.interstitialFill;
        if (interstitial_.ready) Raise(events.interstitialReady);
        else Raise(events.interstitialLoadFailed, Error{kNoFillCode, "No Fill"});
    }
    if (due(rewarded_.load)) {
        // Without fill the network keeps trying on its own, as mediation services do.
        if (config.rewardedFill) SetRewardedAvailable(true);
        else RequestRewardedVideo();
    }
    if (!rewarded_.showing) return;
    if (!rewarded_.ended) {
        rewarded_.elapsed += seconds;
        // Keeps the division below from dividing by zero for a video of length 0, which ends on
        // its first tick.
        const float length = std::max(config.rewardedVideoSeconds, 0.0001f);
        if (progressFill_) progressFill_->SetFillAmount(rewarded_.elapsed / length);
        if (countdownText_) countdownText_->SetText("Reward in " + std::to_string(RewardedSecondsLeft()));
        if (rewarded_.elapsed < config.rewardedVideoSeconds) return;
        // Set before the events, so the end and its pay-out happen once per showing. The reward
        // follows the ended event even if a handler of that event closes the video.
        rewarded_.ended = true;
        if (countdownText_) countdownText_->SetText(config.rewardedPays ? "Reward earned!" : "No reward this time");
        if (rewardedCloseLabel_) rewardedCloseLabel_->SetText("Close");
        Raise(events.rewardedVideoEnded);
        if (config.rewardedPays) Raise(events.rewardedVideoRewarded, Placement{config.rewardName, config.rewardAmount});
        if (!rewarded_.showing) return;  // a handler closed it
    }
    // The tick that ends the video counts too: with 1.5 seconds and ticks of 0.5, the close comes
    // two ticks after the end.
    rewarded_.closeTimer += seconds;
    if (rewarded_.closeTimer >= config.closeAfterRewardSeconds) CloseRewardedVideo();
}

// Uses unscaled time, so ads keep running while the game has its own clock slowed or stopped.
void SimulatedAdScreens::Update() { SimulatedAdNetwork::Current().Tick(Time::unscaledDeltaTime); }

void SimulatedAdScreens::OnApplicationPause(bool paused) { SimulatedAdNetwork::Current().OnApplicationPause(paused); }

}  // namespace engine
