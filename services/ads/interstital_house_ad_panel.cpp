/*
 * Runs one shared panel that other code reaches through the static Show, which forwards to the
 * instance registered in Awake. ShowNewGamesPanel asks SDKManager for a preloaded advertisement
 * and then either shows the panel in its ready or not-ready look or hands over to the more-games
 * page. The link obtained there stays in newGamePanelGameLink for a later OnClickNewGame. initHide
 * settles the race between Start, which hides the panel, and calls that may set its visibility
 * before Start has run.
 */
#include "services/ads/interstital_house_ad_panel.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/device/url_opener.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/more_game_button.h"
#include "services/ads/sdk_manager.h"
#include "services/ads/store_links.h"

ENGINE_REGISTER(InterstitalHouseAdPanel)
void InterstitalHouseAdPanel::Reflect(engine::TypeBuilder<InterstitalHouseAdPanel>& t) {
    t.Field("itemRoot", &InterstitalHouseAdPanel::itemRoot)
        .Field("newGamePanelImage", &InterstitalHouseAdPanel::newGamePanelImage)
        .Field("setNativeSize", &InterstitalHouseAdPanel::setNativeSize)
        .Field("newGameReadyItems", &InterstitalHouseAdPanel::newGameReadyItems)
        .Field("newGameNoReadyItems", &InterstitalHouseAdPanel::newGameNoReadyItems)
        .Field("initHide", &InterstitalHouseAdPanel::initHide)
        .Method("OnClickNewGame", &InterstitalHouseAdPanel::OnClickNewGame)
        .Method("CloseNewGamesPanel", &InterstitalHouseAdPanel::CloseNewGamesPanel)
        .Method("TogglePanel", &InterstitalHouseAdPanel::TogglePanel);
}

ENGINE_REGISTER(InterstitalHouseAdPanelButton)
void InterstitalHouseAdPanelButton::Reflect(engine::TypeBuilder<InterstitalHouseAdPanelButton>& t) {
    t.Field("analyticsKeyWord", &InterstitalHouseAdPanelButton::analyticsKeyWord)
        .Field("showMoreGamesWhileNoReady", &InterstitalHouseAdPanelButton::showMoreGamesWhileNoReady)
        .Field("showPublisherPage", &InterstitalHouseAdPanelButton::showPublisherPage)
        .Method("OnClick", &InterstitalHouseAdPanelButton::OnClick);
}

namespace {
// Empty references are skipped, and SetActive is called only on items whose state differs.
void SetActiveIfDifferent(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
    for (const auto& item : items)
        if (item && item->ActiveSelf() != flag) item->SetActive(flag);
}
std::string GameTime() { return std::to_string(engine::Time::time); }
}  // namespace

// A panel that wakes later replaces the one registered before it.
void InterstitalHouseAdPanel::Awake() { instance = this; }

void InterstitalHouseAdPanel::Start() {
    // Showing, closing or toggling the panel clears initHide, so a panel opened before its Start
    // is not hidden again here.
    if (!initHide) return;
    initHide = false;
    if (itemRoot) itemRoot->SetActive(false);
}

void InterstitalHouseAdPanel::Show(const std::string& keyword, std::function<void()> afterClose, bool moreGames,
                                   bool publisherPage) {
    InterstitalHouseAdPanel* panel = instance.Get();
    // Without a registered panel the request ends with the log line, and afterClose is not called.
    if (!panel) {
        engine::Log::Error("Null InterstitalHouseAdPanel " + GameTime());
        return;
    }
    // An empty keyword leaves the panel's present one in use for the events that follow.
    if (!keyword.empty()) panel->analyticsKeyWord = keyword;
    panel->ShowNewGamesPanel(std::move(afterClose), moreGames, publisherPage);
}

void InterstitalHouseAdPanel::ShowNewGamesPanel(std::function<void()> afterClose, bool moreGames, bool publisherPage) {
    // Replaces the callback of an earlier showing, even with an empty one: after
    // InterstitalHouseAdPanelButton passes nullptr, closing calls nothing.
    onCloseCallback = std::move(afterClose);
    std::string picture;
    // The call is given the member itself to fill, so the click handler later uses the link that
    // belongs to this showing.
    const bool ready = SDKManager::GetPreLoadInterstitialAdsInfo(&picture, &newGamePanelGameLink);
    if (ready) {
        if (auto* image = newGamePanelImage.Get()) {
            image->SetSprite(newGamePanelImageSprite.Get());
            if (setNativeSize)
                if (auto* rect = image->GetComponent<engine::RectTransform>()) rect->sizeDelta = image->PreferredSize();
        }
    } else if (moreGames) {
        // This branch returns before the panel's items, its visibility or its analytics event are
        // touched.
        MoreGameButton::OpenMoreGames(publisherPage, MoreGameDialogType::SplashMoreGameList, analyticsKeyWord);
        return;
    }
    SetActiveIfDifferent(newGameReadyItems, ready);
    SetActiveIfDifferent(newGameNoReadyItems, !ready);
    initHide = false;
    if (itemRoot) itemRoot->SetActive(true);
    // The parts join without separators: keyword "home" with nothing ready gives
    // "homeready:FalseGameLink:" followed by the link.
    if (sendAnalyticsEvnet)
        LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "ready:" + (ready ? "True" : "False") + "GameLink:" +
                                                 newGamePanelGameLink);
}

void InterstitalHouseAdPanel::OnClickNewGame() {
    if (sendAnalyticsEvnet) LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "_OnClickNewGame:" + newGamePanelGameLink);
    // The not-ready look can be on screen without a link. The tap is still counted above, but
    // nothing opens.
    if (newGamePanelGameLink.empty()) {
        engine::Log::Info("New Game Panel Game Link : is empty . Should not have this event --> Time " + GameTime());
        return;
    }
    engine::Log::Info("New Game Panel Game Link :(" + newGamePanelGameLink + ") --> Time " + GameTime());
    const std::string link = StoreLinks::Checked(newGamePanelGameLink, "house-ad");  // the server's address
    if (!link.empty()) engine::UrlOpener::Open(link);
}

void InterstitalHouseAdPanel::CloseNewGamesPanel() {
    initHide = false;
    if (itemRoot) itemRoot->SetActive(false);
    // The panel is already hidden when the callback runs. TogglePanel(false) hides it too, but
    // without calling back.
    if (onCloseCallback) onCloseCallback();
}

void InterstitalHouseAdPanel::TogglePanel(bool show) {
    initHide = false;
    if (itemRoot) itemRoot->SetActive(show);
}

void InterstitalHouseAdPanelButton::OnClick() {
    InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}
