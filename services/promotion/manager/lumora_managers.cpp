// The manager object, its start-up and Init, the promote flag, the promoted list and installed games.
#include "services/promotion/manager/lumora_managers.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "services/promotion/net/promot_cache.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_platform.h"
#include "services/promotion/net/promot_settings.h"
#include "services/promotion/net/server_connector.h"
#include "services/promotion/promotion_resources.h"

ENGINE_REGISTER_AS(Lumora::LumoraManagers, "LumoraManagers")
void Lumora::LumoraManagers::Reflect(engine::TypeBuilder<LumoraManagers>& t) {
    // The banner and un-promoted type lists are const and therefore not listed here; they stay at
    // their icon default whatever the template holds.
    t.Field("debugFlag", &LumoraManagers::debugFlag)
        .Field("failReconnectDelay", &LumoraManagers::failReconnectDelay)
        .Field("autoFreshResourceTypeTimeInterval", &LumoraManagers::autoFreshResourceTypeTimeInterval)
        .Field("maxVideoCacheResourceCount", &LumoraManagers::maxVideoCacheResourceCount)
        .Field("maxImageCacheResourceCount", &LumoraManagers::maxImageCacheResourceCount)
        .Field("preLoadPromotInterstitialResourceCount", &LumoraManagers::preLoadPromotInterstitialResourceCount)
        .Field("maxResourceLoading", &LumoraManagers::maxResourceLoading)
        .Field("maxExpiresResourceUrlCount", &LumoraManagers::maxExpiresResourceUrlCount)
        .Field("minSendEventOffsetTime", &LumoraManagers::minSendEventOffsetTime)
        .Field("promotListResourceTypes", &LumoraManagers::promotListResourceTypes)
        .Field("promotInterstitialResourceTypes", &LumoraManagers::promotInterstitialResourceTypes)
        .Field("promotFullScreenInterstitialResourceTypes", &LumoraManagers::promotFullScreenInterstitialResourceTypes)
        .Field("promotVideoResourceTypes", &LumoraManagers::promotVideoResourceTypes)
        .Method("ShowMoreGames", &LumoraManagers::ShowMoreGames)
        .Method("SetCullInstallFlag", &LumoraManagers::SetCullInstallFlag);
}

namespace Lumora {
namespace {

// The one creation from the template is spent once per run of the world.
struct CreationState {
    // Cleared when an instance is found as well as when one is made, so in both cases no further
    // one is made from the template.
    bool firstInit = true;
};

}  // namespace

// Tries the held reference, then the scenes, then the one creation. Callers must expect null: once
// the creation is spent and the object is gone, scenes without such an object give nothing.
LumoraManagers* LumoraManagers::Instance() {
    CreationState& creation = engine::World::Current().Extension<CreationState>();
    if (!instance) {
        if (auto* found = engine::FindObjectOfType<LumoraManagers>()) {
            instance = found;
            creation.firstInit = false;
        }
        if (instance) instance->gameObject->SetName("LumoraManagers");
    }
    if (!instance && creation.firstInit) {
        creation.firstInit = false;
        instance = CreateSingletonObject<LumoraManagers>("LumoraManagers");
    }
    return instance.Get();
}

void LumoraManagers::Awake() {
    // The made one survives a scene load even before its first frame.
    if (!instance) instance = this;
    if (instance.Get() == this) engine::DontDestroyOnLoad(gameObject);
}

void LumoraManagers::Start() {
    engine::DontDestroyOnLoad(gameObject);
    // Set before Init so that the messages of the first request already follow the debug switch.
    SetDebug();
    Init(true);
}

void LumoraManagers::Update() {
    if (!instance) instance = this;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    std::string sceneName = active ? active->Name() : std::string();
    // An empty name means no scene was noted yet, so it is only recorded; after that a different
    // name starts the check for installed games. Loading a scene of the same name again starts
    // none.
    if (nowLoadScene.empty()) nowLoadScene = sceneName;
    else if (sceneName != nowLoadScene) CheckAndRemoveInstallGames();
    CheckAutoFreshResourceReadyGameList();
}

// Resets the working state and starts the request chain again. The full form forgets the promote
// flag and all loaders and asks for the flag first; the partial form, used when installed games
// emptied the list, keeps the flag and goes straight to the promoted list.
void LumoraManagers::Init(bool forceClearAll) {
    // Stopped first: the callbacks of running routines capture this and would otherwise fill the
    // lists again after they are cleared below.
    StopAllCoroutines();
    if (forceClearAll) ClampCacheResourceCount();
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    requireAutoFreshResourceTypes.clear();
    DestroyDisplayItems();
    if (forceClearAll) promotFlag = PromotResponseBodyPromotFlag{};
    // Gives the new chain one retry for each of its two requests.
    hasRetryRequestPromotFlag = false;
    hasRetryRequestPromotList = false;
    for (PromotGameList* list : {&promotGames, &promotBannerResourceReadyGames, &promotInterstitialGames,
                                 &promotInterstitialResourceReadyGames, &promotFullScreenInterstitialGames,
                                 &promotFullScreenInterstitialResourceReadyGames, &promotVideoGames,
                                 &promotVideoResourceReadyGames, &promotGames_Installed, &promotGames_Addition})
        list->clear();
    // The groups themselves stay, since they are shared pointers that callers may still hold; only
    // their ready games go.
    for (auto& group : unSpeicalItemResourceReadyInfoList) group->resourceReadyGames.clear();
    unPromotGamesCurrentPage = 1;
    unPromotGamesPageElementCount = -1;
    unPromotGames.clear();
    inRequestingInfoLoaderList.clear();
    waitingInfoLoaderList.clear();
    expiresUrlInfoLoaderList.clear();
    if (forceClearAll) {
        items.clear();
    } else {
        // Finished loaders are kept so that their resources need no second download; the others go
        // because the routines working for them have just been stopped.
        for (auto& group : items)
            std::erase_if(group.loaders, [](const auto& loader) { return loader->state != PromotResourceInfoLoaderState::Success; });
    }
    lockBannerItems.clear();
    isBannerWantShowNow = false;
    preBannerShowOptions = PromotBannerShowOptions{};
    preSendClickEventTime = 0;
    preSendDisplayEventTime = 0;
    currentClickEventIds.clear();
    inSendingClickEventIds.clear();
    currentDisplayedEventIds.clear();
    inSendingDisplayedEventIds.clear();
    cacheGetPromotGameInfosCallbacks.clear();
    cacheGetUnPromotGameInfosCallbacks.clear();
    if (forceClearAll) RequestPromotFlagFromServer();
    else RequestPromotListFromServer();
}

std::string LumoraManagers::bundle() {
    if (bundle_.empty()) bundle_ = engine::Application::kIdentifier;
    return bundle_;
}

PromotPlatformType LumoraManagers::platform() {
    if (platform_ == PromotPlatformType::Unknown) platform_ = PromotPlatForm::GetTargetPromotPlatform();
    return platform_;
}

// Changes the flag only. Switching it on takes effect at the next list reply or scene change;
// switching it off does not bring back games already taken out until a new list arrives.
void LumoraManagers::SetCullInstallFlag(bool cullFlag) {
    PromotDebug::PrintMessage(std::string("Change cullInstalledGames from :") + BoolText(cullInstalledGames_) + " -> To " +
                              BoolText(cullFlag));
    cullInstalledGames_ = cullFlag;
}

bool LumoraManagers::inActioning() { return ServerConnector::inActioning(); }

void LumoraManagers::SetDebug(bool flag) { PromotDebug::SetDebug(flag); }

void LumoraManagers::ClampCacheResourceCount() {
    // With no server nothing was ever downloaded; the cache folder is left alone.
    if (!PromotSettings::HasServer()) return;
    PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
}

// First link of the chain. Without a server neither callback runs, so the chain ends here and no
// list request follows.
void LumoraManagers::RequestPromotFlagFromServer() {
    if (!PromotSettings::HasServer()) {
        PromotDebug::PrintMessage("RequestPromotFlagFromServer: no promotion server is set, the cross-promotion stays off");
        return;
    }
    PromotDebug::PrintMessage("RequestPromotFlagFromServer:");
    StartCoroutine(ServerConnector::RequestGamePromotFlag(
        bundle(), platform(), [this](auto reply) { RequestPromotFlagSuccess(std::move(reply)); },
        [this](const std::string& text) { RequestPromotFlagFail(text); }));
}

void LumoraManagers::RequestPromotFlagSuccess(std::shared_ptr<PromotResponseBodyPromotFlag> reply) {
    PromotDebug::PrintMessage("RequestPromotFlagSuccess:" + reply->ResponeState());
    // The flag must be stored before the list request, which reads it through enablePromot. The
    // start event goes out whatever the flag says, and the list request does not wait for its
    // reply.
    promotFlag = *reply;
    SendGameStartEventToServer();
    RequestPromotListFromServer();
}

// Allows one immediate retry per Init: the mark is set before the second request, so a second
// failure returns early. A text containing both "code" and "2001" ends the chain without a retry,
// while a plain "timeout" would be tried once more.
void LumoraManagers::RequestPromotFlagFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestPromotFlagFail:" + failInfo);
    if (hasRetryRequestPromotFlag) return;
    hasRetryRequestPromotFlag = true;
    if (!failInfo.empty() && failInfo.find("code") != std::string::npos && failInfo.find("2001") != std::string::npos) return;
    PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer");
    RequestPromotFlagFromServer();
}

void LumoraManagers::SendGameStartEventToServer() {
    StartCoroutine(ServerConnector::SendGameStartEvent(
        bundle(), platform(), false, [this](auto reply) { SendGameStartEventSuccess(std::move(reply)); },
        [this](const std::string& text) { SendGameStartEventFail(text); }));
}

void LumoraManagers::SendGameStartEventSuccess(std::shared_ptr<PromotResponseBodyMessage> reply) {
    PromotDebug::PrintMessage("SendGameStartEventSuccess:" + reply->ToString());
}

void LumoraManagers::SendGameStartEventFail(const std::string& failInfo) {
    PromotDebug::LogError("SendGameStartEventFail:" + failInfo);
}

void LumoraManagers::RequestPromotListFromServer() {
    PromotDebug::PrintMessage("RequestPromotListFromServer:");
    // A refusal takes the failure path for its log message; RequestPromotListFail tests
    // enablePromot again and so does not retry.
    if (!enablePromot()) {
        RequestPromotListFail(PromotDebug::HasDisablePromot);
        return;
    }
    StartCoroutine(ServerConnector::RequestPromotGameList(
        bundle(), platform(), promotListResourceTypes, [this](auto reply) { RequestPromotListSuccess(std::move(reply)); },
        [this](const std::string& text) { RequestPromotListFail(text); }));
}

void LumoraManagers::RequestPromotListFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestPromotListFail:" + failInfo);
    if (!enablePromot() || hasRetryRequestPromotList) return;
    hasRetryRequestPromotList = true;
    PromotDebug::PrintMessage("Retry RequestPromotListFromServer");
    RequestPromotListFromServer();
}

// Builds the working lists from the reply in a fixed order: inner games before ext games,
// installed ones taken out, candidates derived per display kind, then readiness refreshed. An
// exception on the way is logged and goes no further than this callback.
void LumoraManagers::RequestPromotListSuccess(std::shared_ptr<PromotResponseBodyOnPromotGames> resultPromotGames) {
    try {
        promotGames.clear();
        promotGames_Installed.clear();
        promotGames.insert(promotGames.end(), resultPromotGames->inner_games.begin(), resultPromotGames->inner_games.end());
        promotGames.insert(promotGames.end(), resultPromotGames->ext_games.begin(), resultPromotGames->ext_games.end());
        PromotDebug::PrintMessage("RequestPromotListSuccess:" + resultPromotGames->ResponeState() +
                                  ", game count:" + std::to_string(promotGames.size()));
        if (cullInstalledGames_) {
            PromotGameList kept;
            // Splits the list in one pass and keeps its order. Of five games with two installed,
            // promotGames keeps three and promotGames_Installed gets two.
            for (const PromotGame& game : promotGames) (IsInstalled(game) ? promotGames_Installed : kept).push_back(game);
            promotGames = std::move(kept);
        }
        promotInterstitialGames.clear();
        for (const PromotGame& game : promotGames)
            if (game->interstitial) promotInterstitialGames.push_back(game);
        // When no game carries the interstitial mark, all promoted games become candidates instead
        // of none.
        if (promotInterstitialGames.empty()) promotInterstitialGames = promotGames;
        // Copied before the culling below, so each kind is filtered by its own types only: a game
        // without an interstitial resource can still be a video candidate.
        promotFullScreenInterstitialGames = promotInterstitialGames;
        promotVideoGames = promotInterstitialGames;
        CullUnMatchResourceTypesGameList(promotInterstitialGames, promotInterstitialResourceTypes);
        CullUnMatchResourceTypesGameList(promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceTypes);
        CullUnMatchResourceTypesGameList(promotVideoGames, promotVideoResourceTypes);
        // The ready lists may still hold games of an earlier reply, so they are emptied before the
        // forced refresh.
        promotBannerResourceReadyGames.clear();
        promotInterstitialResourceReadyGames.clear();
        promotFullScreenInterstitialResourceReadyGames.clear();
        promotVideoResourceReadyGames.clear();
        FreshResourceReadyGameList(true);
        RequestUnPromotListFromServer();
    } catch (const std::exception& error) {
        PromotDebug::LogError(std::string("Callback Excute Error:") + error.what());
    }
}

void LumoraManagers::CheckAndRemoveInstallGames() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Noted before any early return; otherwise Update would keep seeing the old name and call this
    // again every frame.
    nowLoadScene = active ? active->Name() : std::string();
    if (!cullInstalledGames_) return;
    if (!enablePromot() || promotGames.empty()) {
        PromotDebug::PrintMessage(std::string("CheckAndRemoveInstallGameCount :  enablePromot -> ") + BoolText(enablePromot()) +
                                  " -> promotGames count -> " + std::to_string(promotGames.size()));
        return;
    }
    // The ids are collected first because the removal below changes promotGames, the list being
    // walked here.
    std::vector<std::string> ids;
    for (const PromotGame& game : promotGames)
        if (IsInstalled(game)) ids.push_back(game->game_id);
    simulateInstallInEditor = false;
    for (const std::string& id : ids)
        for (PromotGameList* list : {&promotGames, &promotBannerResourceReadyGames, &promotInterstitialGames,
                                     &promotInterstitialResourceReadyGames, &promotFullScreenInterstitialGames,
                                     &promotFullScreenInterstitialResourceReadyGames, &promotVideoGames,
                                     &promotVideoResourceReadyGames})
            RemoveInstallGameFromList(*list, id);
    PromotDebug::PrintMessage("CheckAndRemoveInstallGames : Remove Count :" + std::to_string(ids.size()));
    // Restarts only if the removal emptied the list. With three games and all three installed, ids
    // holds 3 and Init(false) asks for a new list; with two installed, one game stays and nothing
    // is requested.
    if (!ids.empty() && promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
        Init(false);
    }
}

// A null game counts as not installed.
bool LumoraManagers::IsInstalled(const PromotGame& gameInfo) {
    // The simulated answer belongs to the authoring editor, which this build does not have.
    return gameInfo && PromotPlatForm::IsInstalled(*gameInfo);
}

// Each named type must have a resource, so an empty type list accepts any game. The game itself
// must not be null.
bool LumoraManagers::ContainTargetResourceTypes(const PromotGame& info, const Types& types) {
    for (PromotResourceType type : types)
        if (!info->GetResource(type, true)) return false;
    return true;
}

void LumoraManagers::CullUnMatchResourceTypesGameList(PromotGameList& list, const Types& types) {
    std::erase_if(list, [&](const PromotGame& game) { return !ContainTargetResourceTypes(game, types); });
}

// Drops every entry with this id, duplicates included; a list without it stays as it is.
void LumoraManagers::RemoveInstallGameFromList(PromotGameList& list, const std::string& gameid) {
    std::erase_if(list, [&](const PromotGame& game) { return game->game_id == gameid; });
}

}  // namespace Lumora
