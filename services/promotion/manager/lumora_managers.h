/*
 * Declares the manager's whole state next to the steps that change it. Data flows from the promote
 * flag to the promoted list, from there into candidate lists per display kind, and on into the
 * ready lists. The same game can stand in several of these lists, so taking it out means removing
 * it by id from each of them. Start opens the chain, Update watches for scene changes and
 * refreshes readiness, and Init resets lists, queues and timers together. A new list or queue
 * therefore needs its place in Init as well, or it carries old entries into the next generation.
 */
#pragma once
// The promotion manager. Its parts live in four files:
//   lumora_managers.cpp            the object, start-up, Init, promote flag, promoted list, installed games
//   lumora_managers_resources.cpp  readiness per display kind, random picks, loaders and the download queue
//   lumora_managers_events.cpp     impression and click batches, game-list requests of the list views
//   lumora_managers_unpromoted.cpp un-promoted pages and replacement of installed promoted games
//   lumora_managers_display.cpp    the banner with its locks, the interstitials, store pages
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "services/promotion/manager/get_game_info_request.h"
#include "services/promotion/net/promot_records.h"
#include "services/promotion/net/promot_resource_info_loader.h"
#include "services/promotion/views/promot_banner_options.h"

namespace Lumora {

// The views appear below only inside Ref members, so declarations are enough and their headers
// need not be included here.
class PromotBanner;
class PromotInterstital;
class PromotFullScreenInterstital;
class PromotMoregames;

// The one state holder of the cross-promotion: asks the server whether this game may promote the
// makers' other games, fetches the promoted and un-promoted lists, takes out installed games (and
// replaces them from the un-promoted pages), keeps one candidate list per display kind, downloads
// their pictures and videos into the cache (at most five at once) and batches impression and click
// statistics. Everything runs on the main thread as routines on this object; Init stops them all,
// so no callback of an earlier generation ever arrives.
class LumoraManagers : public engine::Behaviour {
    ENGINE_COMPONENT(LumoraManagers, engine::Behaviour)
public:
    using Types = std::vector<PromotResourceType>;

    // An instance in the scenes, else one made once per run from the template "LumoraManagers".
    static LumoraManagers* Instance();

    // --- Configuration (the template may set all but the fixed lists). ---
    std::string nowLoadScene;
    // Start hands it on through SetDebug(), so a later change needs another call of SetDebug() to
    // take effect.
    bool debugFlag = false;
    bool simulateInstallInEditor = false;
    int failReconnectDelay = 10;
    float autoFreshResourceTypeTimeInterval = 10;
    // Goes to the server with the list request, while the type lists per display kind filter what
    // comes back.
    Types promotListResourceTypes;
    // Const, so the template cannot change it. Banner candidates are not culled by type when the
    // list arrives, unlike those of the three kinds below.
    const Types promotBannerResourceTypes{PromotResourceType::Icon};
    // A game stays a candidate only if it has a resource of each type named here; left empty, the
    // list lets every candidate through. The full-screen and video lists work the same way.
    Types promotInterstitialResourceTypes;
    Types promotFullScreenInterstitialResourceTypes;
    Types promotVideoResourceTypes;
    const Types unPromotResourceTypes{PromotResourceType::Icon};
    // ClampCacheResourceCount applies this limit and the image limit together; Init calls it only
    // in its full form, before the first request goes out.
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    int preLoadPromotInterstitialResourceCount = 5;
    int maxResourceLoading = 5;
    int maxExpiresResourceUrlCount = 0;
    float minSendEventOffsetTime = 60;

    // --- State of the request chain. ---
    PromotResponseBodyPromotFlag promotFlag;
    // Set before the retry goes out and cleared by Init, so a second failure ends the attempt
    // instead of looping. The list request has its own mark, so one retry does not use up the
    // other.
    bool hasRetryRequestPromotFlag = false;
    bool hasRetryRequestPromotList = false;
    // Promoted games in reply order, less those found installed while culling is on; the candidate
    // lists below are derived from it.
    PromotGameList promotGames;
    PromotGameList promotGames_Installed;
    // Games marked interstitial, or all promoted games if none is marked, then filtered by type.
    // The two lists below start as copies of it taken before that filter.
    PromotGameList promotInterstitialGames;
    PromotGameList promotFullScreenInterstitialGames;
    PromotGameList promotVideoGames;

    // --- Readiness and downloads. ---
    PromotGameList promotBannerResourceReadyGames;
    // Ready lists are derived data: a new list reply empties them and forces a refresh, so a game
    // once found here need not stay listed.
    PromotGameList promotInterstitialResourceReadyGames;
    PromotGameList promotFullScreenInterstitialResourceReadyGames;
    PromotGameList promotVideoResourceReadyGames;
    // Init empties the groups' ready games but keeps the groups, so a pointer to one still refers
    // to a listed group after a restart.
    std::vector<std::shared_ptr<PromotResourceReadyInfo>> unSpeicalItemResourceReadyInfoList;
    // A partial Init leaves the finished loaders here, while the three queues below are emptied in
    // either form.
    std::vector<PromotResourceInfoLoaderArray> items;
    PromotResourceInfoLoader::List inRequestingInfoLoaderList;
    PromotResourceInfoLoader::List waitingInfoLoaderList;
    PromotResourceInfoLoader::List expiresUrlInfoLoaderList;
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    Types requireAutoFreshResourceTypes;
    // Init sets it back to autoFreshResourceTypeTimeInterval, so each restart begins with a full
    // interval.
    float autoFreshResourceTypeTimeLeft = 0;

    // --- Statistics and list requests. ---
    double preSendClickEventTime = 0;
    double preSendDisplayEventTime = 0;
    std::vector<PromotEventBodyPromotIDs> currentClickEventIds;
    std::vector<std::shared_ptr<std::vector<PromotEventBodyPromotIDs>>> inSendingClickEventIds;  // batches out
    std::vector<PromotEventBodyPromotIDs> currentDisplayedEventIds;
    std::vector<std::shared_ptr<std::vector<PromotEventBodyPromotIDs>>> inSendingDisplayedEventIds;
    // Init drops the waiting requests of this list and the next, so a list view still waiting then
    // has to ask again.
    std::vector<std::shared_ptr<GetGameInfoRequest>> cacheGetPromotGameInfosCallbacks;
    std::vector<std::shared_ptr<GetGameInfoRequest>> cacheGetUnPromotGameInfosCallbacks;

    // --- Un-promoted pages. ---
    PromotGameList unPromotGames;
    // Counts from 1; -1 stands for the end of the pages, which is what HasReachUnPromotListEnd
    // tests.
    int unPromotGamesCurrentPage = 1;
    int unPromotGamesPageElementCount = -1;
    PromotGameList promotGames_Addition;

    // --- State and request chain. ---
    void Init() { Init(true); }
    void Init(bool forceClearAll);
    std::string bundle();
    // Overrides the application identifier that the getter otherwise takes on first use; an empty
    // value brings the identifier back. Requests already running keep the bundle they were started
    // with.
    void bundle(const std::string& value) { bundle_ = value; }
    PromotPlatformType platform();
    void platform(PromotPlatformType value) { platform_ = value; }
    bool cullInstalledGames() const { return cullInstalledGames_; }
    void SetCullInstallFlag(bool cullFlag);
    // Gate for the list request, its retry and the check for installed games. A full Init resets
    // the flag behind it, and the next flag reply sets it again.
    bool enablePromot() const { return promotFlag.enable_promote_other; }
    // Gives 0 while promotion is off, even if promotGames still holds games, so
    // hasLoadPromotGameList is false then too.
    int promotGamesCount() const { return enablePromot() ? static_cast<int>(promotGames.size()) : 0; }
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }
    void RequestPromotFlagFromServer();
    void RequestPromotListFromServer();
    void CheckAndRemoveInstallGames();
    void ClampCacheResourceCount();
    bool IsInstalled(const PromotGame& gameInfo);
    static bool ContainTargetResourceTypes(const PromotGame& info, const Types& types);
    static void CullUnMatchResourceTypesGameList(PromotGameList& list, const Types& types);
    static void RemoveInstallGameFromList(PromotGameList& list, const std::string& gameid);
    static bool inActioning();
    static void SetDebug(bool flag);
    void SetDebug() { SetDebug(debugFlag); }

    // The success handlers of the flag, start event and list requests use their reply without a
    // test, so it must not be null.
    void RequestPromotFlagSuccess(std::shared_ptr<PromotResponseBodyPromotFlag> reply);
    void RequestPromotFlagFail(const std::string& failInfo);
    void SendGameStartEventToServer();
    void SendGameStartEventSuccess(std::shared_ptr<PromotResponseBodyMessage> reply);
    void SendGameStartEventFail(const std::string& failInfo);
    void RequestPromotListSuccess(std::shared_ptr<PromotResponseBodyOnPromotGames> resultPromotGames);
    void RequestPromotListFail(const std::string& failInfo);

    // --- Readiness and downloads. ---
    bool IsPromotBannerReady();
    bool IsPromotInterstitialReady();
    bool IsPromotFullScreenInterstitialReady();
    bool IsPromotVideoReady();
    PromotGame GetPromotBannerInfo(const PromotGame& cullItem) { return GetPromotBannerInfo(true, cullItem); }
    PromotGame GetPromotInterstitialInfo(const PromotGame& cullItem) { return GetPromotInterstitialInfo(true, cullItem); }
    PromotGame GetPromotFullScreenInterstitialInfo(const PromotGame& cullItem) {
        return GetPromotFullScreenInterstitialInfo(true, cullItem);
    }
    PromotGame GetPromotVideoInfo(const PromotGame& cullItem) { return GetPromotVideoInfo(true, cullItem); }
    PromotGame GetPromotBannerInfo(bool requireReady, const PromotGame& cullItem);
    PromotGame GetPromotInterstitialInfo(bool requireReady, const PromotGame& cullItem);
    PromotGame GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGame& cullItem);
    PromotGame GetPromotVideoInfo(bool requireReady, const PromotGame& cullItem);
    bool IsPromotResourceReady(std::shared_ptr<PromotResourceReadyInfo>& target, Types& resourceTypes);
    PromotGame GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& target, Types& resourceTypes,
                                     const PromotGame& cullItem) {
        return GetPromotResourceInfo(target, true, resourceTypes, cullItem);
    }
    PromotGame GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& target, bool requireReady, Types& resourceTypes,
                                     const PromotGame& cullItem);
    bool IsPromotResourceReady(int gameCount, const Types& resourceTypes);
    std::shared_ptr<PromotResourceInfoLoader> GetResourceLoader(bool forceLoad, const PromotResponseBodyResourceInfo* resourceInfo);
    void StartReLoadFailResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader);
    void StartLoadNextResourceDatas() { StartLoadNextResourceDatas(false); }
    void StartLoadNextResourceDatas(bool reloadFail);
    void CheckAutoFreshResourceReadyGameList();
    void FreshResourceReadyGameList(bool forceFresh);
    std::shared_ptr<PromotResourceReadyInfo> ChechAndGetPromotGameReadyInfo(Types& resourceTypes);
    static bool CheckSameResourceTypesArray(const Types& array1, const Types& array2);
    static bool ContainOneTargetResourceType(const Types& targetTypes, const Types& array);
    static bool IsResourceReady(bool forceLoad, const PromotGame& infoAndResource, const Types& resourceTypes);
    static PromotGame GetRandomGamsInfo(const PromotGameList& games, const PromotGame& cullItem);

    // --- Statistics events and game-list requests. ---
    void AddClickEvent(const PromotEventSource& item);
    void AddDisplayedEvent(const PromotEventSource& item) { AddDisplayedEvent(item, false); }
    void AddDisplayedEvent(const PromotEventSource& item, bool checkSendCondition);
    std::shared_ptr<GetGameInfoRequest> GetPromotGameInfos(engine::Object* item, GetGameInfoRequest::Callback callback);
    std::shared_ptr<GetGameInfoRequest> GetUnPromotGameInfos(engine::Object* item, GetGameInfoRequest::Callback callback,
                                                             int startIndex);
    void InvokePromotGameInfosCallback();
    void InvokeUnPromotGameInfosCallback();

    // --- Un-promoted pages. ---
    void RequestUnPromotListFromServer();
    bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }
    void RequestUnPromotListSuccess(std::shared_ptr<PromotResponseBodyUnPromotGames> resultUnPromotGames);
    void RequestUnPromotListFail(const std::string& failInfo);
    void RequestAdditionResourceFromServer(const PromotGameList& addition);
    void RequestAdditionResourceSuccess(std::shared_ptr<PromotResponseBodyAdditionPromotGames> AdditionGames);
    void RequestAdditionResourceFail(const std::string& failInfo);
    int GetAdditionGameIndex(const std::string& game_id) const;

    // --- Display: the banner with its locks, the interstitials, store pages. ---
    engine::Ref<PromotBanner> currentPromotBannerItem;
    // A Ref turns null when its object is destroyed, so these need a test before use, above all
    // after a scene change.
    engine::Ref<PromotInterstital> currentPromotInterstital;
    engine::Ref<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
    engine::Ref<PromotMoregames> currentPromotMoregames;
    // Init clears the locks, so holders from before a restart no longer count.
    std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
    // Static, so this and the stored options outlast a destroyed instance; the Init of the next
    // one sets them back.
    static inline bool isBannerWantShowNow = false;
    static inline PromotBannerShowOptions preBannerShowOptions;

    // Shows the banner with the stored options. The pointer then refers to preBannerShowOptions
    // itself, so the called overload must not reset that member before it has read the options.
    void ShowBannerAd() { ShowBannerAd(&preBannerShowOptions); }
    void ShowBannerAd(const PromotBannerShowOptions* options);
    void LoadBanner(const PromotBannerShowOptions& options) { ShowBannerAd(&options); }
    void LoadBanner(const PromotBannerShowOptions& options, bool hide);
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    static bool IsInShowingBanner();
    static bool bannerLoaded();
    bool CheckIsLockBanner();
    static std::string GetOptionsInfo(const PromotBannerShowOptions& options);
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();
    bool InShowingInterstitalTypePromotItem() const;
    bool OpenGameMarketPage();
    bool OpenPromotMoreGames(bool isPublisher);
    // The tabbed more-games window is not part of this build; nothing is on screen.
    bool InShowingPromotMoregames() const;
    // The more-games button of the exit dialog.
    void ShowMoreGames() { OpenPromotMoreGames(false); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Left incomplete here: a declaration may return Kind by value, but the body of KindOf and its
    // callers need the full definition first.
    struct Kind;
    Kind KindOf(int index);
    bool IsKindReady(int index);
    PromotGame GetKindInfo(int index, bool requireReady, const PromotGame& cullItem);
    void RebuildReadyList(const PromotGameList& candidates, PromotGameList& ready, const Types& types);
    PromotGame ChooseGame(const PromotGameList& candidates, PromotGameList& ready, bool requireReady, const Types& types,
                          const PromotGame& cullItem);
    void CheckTargetTypeGroup(std::shared_ptr<PromotResourceReadyInfo>& target, Types& resourceTypes);
    void StartLoadResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader, float delay = 0);
    // The loader is taken by value so that the routine keeps its own share while suspended; a
    // reference could dangle once the caller has returned.
    engine::Routine LoadResourceDatas(std::shared_ptr<PromotResourceInfoLoader> infoLoader, float delay);
    void EndLoadResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader);
    void AddNewResourceLoad(PromotResourceType type);
    void AddExpireResourceUrl(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader);
    void AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& currentEventIds, const PromotEventSource& item);
    void SendPromotEventsToServer(bool clicks);
    std::shared_ptr<GetGameInfoRequest> CreateInvokRequestList(std::vector<std::shared_ptr<GetGameInfoRequest>>& list,
                                                               engine::Object* item, GetGameInfoRequest::Callback callback,
                                                               int targetIndex);
    static void InvokRequestList(std::vector<std::shared_ptr<GetGameInfoRequest>>& list,
                                 const GetGameInfoRequest::InvokRequestMethod& method);
    void ReplaceInstalledGames(PromotGameList& page);
    void DestroyDisplayItems();

    // One for the class, not per object. It becomes empty when the object is destroyed, which lets
    // Instance search the scenes again.
    static inline engine::Ref<LumoraManagers> instance;
    std::string bundle_;
    PromotPlatformType platform_ = PromotPlatformType::Unknown;
    // On by default; it decides at list arrival and at scene changes whether installed games are
    // taken out.
    bool cullInstalledGames_ = true;
    int expiredResets_ = 0;
};

}  // namespace Lumora
