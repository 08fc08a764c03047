// Readiness per display kind and per resource-type group, random picks, loaders and the download queue.
#include "services/promotion/manager/lumora_managers.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/async_operation.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/net/http_client.h"
#include "services/promotion/net/promot_cache.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_settings.h"

namespace Lumora {

// One display kind: where its candidates, ready games and required types are.
struct LumoraManagers::Kind {
    const PromotGameList& candidates;
    // This is a reference to the manager's own list, so rebuilding it through a Kind changes the
    // member itself. A Kind must not outlive its manager.
    PromotGameList& ready;
    const Types& types;
};

LumoraManagers::Kind LumoraManagers::KindOf(int index) {
    // Index 0 is the banner, 1 the interstitial and 2 the full-screen interstitial. Any other
    // value means video, so a new kind needs its own case as well as a higher bound in
    // FreshResourceReadyGameList.
    switch (index) {
        case 0: return {promotGames, promotBannerResourceReadyGames, promotBannerResourceTypes};
        case 1: return {promotInterstitialGames, promotInterstitialResourceReadyGames, promotInterstitialResourceTypes};
        case 2:
            return {promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceReadyGames,
                    promotFullScreenInterstitialResourceTypes};
        default: return {promotVideoGames, promotVideoResourceReadyGames, promotVideoResourceTypes};
    }
}

bool LumoraManagers::IsKindReady(int index) {
    if (!enablePromot()) return false;
    // One ready game is enough for an answer without a scan. Only an empty list takes the longer
    // way below, which looks at the candidates and can start downloads.
    if (!KindOf(index).ready.empty()) return true;
    return GetKindInfo(index, true, nullptr) != nullptr;
}

PromotGame LumoraManagers::GetKindInfo(int index, bool requireReady, const PromotGame& cullItem) {
    Kind kind = KindOf(index);
    return ChooseGame(kind.candidates, kind.ready, requireReady, kind.types, cullItem);
}

bool LumoraManagers::IsPromotBannerReady() { return IsKindReady(0); }
bool LumoraManagers::IsPromotInterstitialReady() { return IsKindReady(1); }
bool LumoraManagers::IsPromotFullScreenInterstitialReady() { return IsKindReady(2); }
bool LumoraManagers::IsPromotVideoReady() { return IsKindReady(3); }
PromotGame LumoraManagers::GetPromotBannerInfo(bool requireReady, const PromotGame& cullItem) {
    return GetKindInfo(0, requireReady, cullItem);
}
PromotGame LumoraManagers::GetPromotInterstitialInfo(bool requireReady, const PromotGame& cullItem) {
    return GetKindInfo(1, requireReady, cullItem);
}
PromotGame LumoraManagers::GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGame& cullItem) {
    return GetKindInfo(2, requireReady, cullItem);
}
PromotGame LumoraManagers::GetPromotVideoInfo(bool requireReady, const PromotGame& cullItem) {
    return GetKindInfo(3, requireReady, cullItem);
}

PromotGame LumoraManagers::ChooseGame(const PromotGameList& candidates, PromotGameList& ready, bool requireReady,
                                      const Types& types, const PromotGame& cullItem) {
    RebuildReadyList(candidates, ready, types);
    // A game that is not ready can be chosen only if the caller allows it and nothing is ready.
    // With 5 candidates and none ready, requireReady gives null, and without it one of the 5 is
    // picked. With 2 ready, both settings pick from those 2.
    const PromotGameList& pool = requireReady || !ready.empty() ? ready : candidates;
    return GetRandomGamsInfo(pool, cullItem);
}

void LumoraManagers::RebuildReadyList(const PromotGameList& candidates, PromotGameList& ready, const Types& types) {
    // Equal sizes are taken to mean that every candidate is ready, which spares the scan. Only the
    // counts are compared, so code that replaces the candidates must also empty the ready list.
    if (ready.size() == candidates.size()) return;
    ready.clear();
    int limit = preLoadPromotInterstitialResourceCount;
    for (size_t i = 0; i < candidates.size(); ++i) {
        // Only the first games may start new downloads. With a limit of 3 and 5 candidates,
        // indexes 0 to 2 create loaders, while 3 and 4 count as ready only if loaders already
        // exist and have succeeded. A limit of zero or less lets all of them load. The limit
        // applies to every kind and type group, not just to interstitials.
        bool forceLoad = limit <= 0 || static_cast<int>(i) < limit;
        if (IsResourceReady(forceLoad, candidates[i], types)) ready.push_back(candidates[i]);
    }
}

bool LumoraManagers::IsResourceReady(bool forceLoad, const PromotGame& infoAndResource, const Types& resourceTypes) {
    LumoraManagers* manager = instance.Get();
    // An empty type list leaves this true, so a game without required types counts as ready. A
    // type for which the game has no resource makes it not ready.
    bool ready = true;
    // Every type is asked for, so one readiness test starts all the downloads a game needs.
    for (PromotResourceType type : resourceTypes) {
        const PromotResponseBodyResourceInfo* resource = infoAndResource->GetResource(type, false);
        auto loader = manager && resource ? manager->GetResourceLoader(forceLoad, resource) : nullptr;
        if (!loader || loader->state != PromotResourceInfoLoaderState::Success) ready = false;
    }
    return ready;
}

PromotGame LumoraManagers::GetRandomGamsInfo(const PromotGameList& games, const PromotGame& cullItem) {
    if (games.empty()) return nullptr;
    // A single game is returned even if it is the one to be left out, so a caller with one game
    // still has something to show. The exclusion takes effect from two games on.
    if (games.size() == 1) return games.front();
    // The working list is static and shared by all calls, so this method must not run on several
    // threads at once.
    static PromotGameList temp_Cache_randomGamesList;
    temp_Cache_randomGamesList = games;
    if (cullItem && !cullItem->game_id.empty()) {
        auto it = std::find_if(temp_Cache_randomGamesList.begin(), temp_Cache_randomGamesList.end(),
                               [&](const PromotGame& game) { return game->game_id == cullItem->game_id; });
        if (it != temp_Cache_randomGamesList.end()) temp_Cache_randomGamesList.erase(it);
    }
    int n = static_cast<int>(temp_Cache_randomGamesList.size());
    if (n == 0) return nullptr;
    int r = engine::Random::Range(0, n * 100);
    // The remainder keeps the index inside the list. With 3 games and r at 250, the index is 1.
    PromotGame pick = temp_Cache_randomGamesList[static_cast<size_t>(r % n)];
    temp_Cache_randomGamesList.clear();
    return pick;
}

bool LumoraManagers::IsPromotResourceReady(std::shared_ptr<PromotResourceReadyInfo>& target, Types& resourceTypes) {
    if (resourceTypes.empty() || !enablePromot()) return false;
    // This can replace the caller's group and sort the caller's type list, which is why both are
    // passed by reference.
    CheckTargetTypeGroup(target, resourceTypes);
    if (!target) return false;
    if (!target->resourceReadyGames.empty()) return true;
    return GetPromotResourceInfo(target, resourceTypes, nullptr) != nullptr;
}

PromotGame LumoraManagers::GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& target, bool requireReady,
                                                 Types& resourceTypes, const PromotGame& cullItem) {
    if (resourceTypes.empty()) return nullptr;
    CheckTargetTypeGroup(target, resourceTypes);
    if (!target) return nullptr;
    // Candidates for a type group come from promotGames, while the ready list belongs to the group
    // and is shared by everyone asking for the same types.
    return ChooseGame(promotGames, target->resourceReadyGames, requireReady, target->resourceTypes, cullItem);
}

void LumoraManagers::CheckTargetTypeGroup(std::shared_ptr<PromotResourceReadyInfo>& target, Types& resourceTypes) {
    // The caller's pointer acts as a cache. The first lookup leaves the caller's types sorted, so
    // later calls with them match here and skip the search.
    if (!target || !CheckSameResourceTypesArray(target->resourceTypes, resourceTypes))
        target = ChechAndGetPromotGameReadyInfo(resourceTypes);
}

std::shared_ptr<PromotResourceReadyInfo> LumoraManagers::ChechAndGetPromotGameReadyInfo(Types& resourceTypes) {
    if (resourceTypes.empty()) return nullptr;
    // Sorting makes the order of the request irrelevant: {B, A} and {A, B} end up in one group,
    // although the comparison goes element by element. Repeated types are not merged, so {A, A}
    // and {A} are different groups.
    if (resourceTypes.size() >= 2) std::sort(resourceTypes.begin(), resourceTypes.end());
    for (auto it = unSpeicalItemResourceReadyInfoList.rbegin(); it != unSpeicalItemResourceReadyInfoList.rend(); ++it)
        if (CheckSameResourceTypesArray((*it)->resourceTypes, resourceTypes)) return *it;
    auto group = std::make_shared<PromotResourceReadyInfo>();
    // The group keeps its own copy, so later changes to the caller's list do not alter the key
    // under which it is found.
    group->resourceTypes = resourceTypes;
    unSpeicalItemResourceReadyInfoList.push_back(group);
    return group;
}

bool LumoraManagers::CheckSameResourceTypesArray(const Types& array1, const Types& array2) { return array1 == array2; }

bool LumoraManagers::ContainOneTargetResourceType(const Types& targetTypes, const Types& array) {
    // One shared type is enough, and an empty list on either side gives false.
    return std::any_of(array.begin(), array.end(),
                       [&](PromotResourceType t) { return std::find(targetTypes.begin(), targetTypes.end(), t) != targetTypes.end(); });
}

bool LumoraManagers::IsPromotResourceReady(int gameCount, const Types& resourceTypes) {
    // The count is limited to the games present. A count of zero or less, or an empty game list,
    // therefore gives true. The loop stops at the first game that is not ready, so this call
    // starts no downloads for the games after it.
    int count = std::min(gameCount, static_cast<int>(promotGames.size()));
    for (int i = 0; i < count; ++i)
        if (!IsResourceReady(true, promotGames[static_cast<size_t>(i)], resourceTypes)) return false;
    return true;
}

std::shared_ptr<PromotResourceInfoLoader> LumoraManagers::GetResourceLoader(bool forceLoad,
                                                                           const PromotResponseBodyResourceInfo* resourceInfo) {
    if (!resourceInfo) return nullptr;
    PromotResourceInfoLoader::List& loaders = PromotResourceInfoLoaderArray::GetLoaders(items, resourceInfo->resource_type);
    int index = PromotResourceInfoLoader::IndexOf(loaders, *resourceInfo);
    std::shared_ptr<PromotResourceInfoLoader> loader;
    if (index < 0) {
        // Without force, a missing loader is not created, and the null tells IsResourceReady that
        // the resource is not ready.
        if (!forceLoad) return nullptr;
        loader = std::make_shared<PromotResourceInfoLoader>(*resourceInfo);
        loaders.push_back(loader);
    } else {
        loader = loaders[static_cast<size_t>(index)];
        // A known resource with a different MD5 has new content, so its loader is reset instead of
        // keeping the old data.
        if (loader->resourceInfo.md5 != resourceInfo->md5) loader->ResetInfo(*resourceInfo);
    }
    // A failed file is asked for again only after the retry delay, not at every readiness test
    // (which the banner arbitration makes every frame).
    bool failedRecently = loader->state == PromotResourceInfoLoaderState::Failed && loader->failedAt >= 0 &&
                          engine::Time::realtimeSinceStartup - loader->failedAt < failReconnectDelay;
    // With a failure at 100 and a delay of 30, a call at 120 returns the failed loader untouched,
    // and a call at 130 starts it again. A negative failedAt means no failure time is recorded, so
    // nothing is held back.
    if (!failedRecently) StartLoadResourceDatas(loader, 0);
    return loader;
}

void LumoraManagers::StartReLoadFailResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader) {
    // The delay passes inside the coroutine, after the loader has joined the requesting list. A
    // loader waiting this way therefore takes up one of the download slots.
    StartLoadResourceDatas(infoLoader, static_cast<float>(failReconnectDelay));
}

void LumoraManagers::StartLoadResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader, float delay) {
    if (infoLoader->state == PromotResourceInfoLoaderState::Success) return;
    if (infoLoader->InRequesting() && PromotResourceInfoLoader::Contains(inRequestingInfoLoaderList, *infoLoader)) return;
    // With all slots taken, the loader is parked in the waiting list, and
    // StartLoadNextResourceDatas picks it up later. A maximum of zero or less means no limit.
    if (maxResourceLoading > 0 && static_cast<int>(inRequestingInfoLoaderList.size()) >= maxResourceLoading) {
        infoLoader->state = PromotResourceInfoLoaderState::DelayInRequesting;
        PromotResourceInfoLoader::AddWithCheck(waitingInfoLoaderList, infoLoader);
        return;
    }
    // The loader leaves the waiting list before it joins the requesting one, so it is not started
    // a second time from the queue.
    PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, *infoLoader);
    PromotResourceInfoLoader::AddWithCheck(inRequestingInfoLoaderList, infoLoader);
    StartCoroutine(LoadResourceDatas(infoLoader, delay));
}

// The loader is passed by value on purpose: the coroutine's own shared pointer keeps it alive
// across the waits, which a reference would not do.
engine::Routine LumoraManagers::LoadResourceDatas(std::shared_ptr<PromotResourceInfoLoader> infoLoader, float delay) {
    if (delay > 0) {
        infoLoader->state = PromotResourceInfoLoaderState::DelayInRequesting;
        co_await engine::WaitForSeconds{delay};
    }
    infoLoader->state = PromotResourceInfoLoaderState::InRequesting;
    const PromotResponseBodyResourceInfo& info = infoLoader->resourceInfo;
    const std::string fileName = info.GetCacheFileName();
    engine::WebRequestDef def;
    std::string cachedPath = infoLoader->GetCachesDirFilePath();
    bool fromCache = !cachedPath.empty();
    // The name is checked before anything is requested. A refused name leaves the address empty,
    // so no request is sent and the loader goes through the same failure steps as a broken
    // download.
    if (!PromotCache::IsSafeFileName(fileName)) {
        PromotDebug::LogError("Refused resource " + info.ToString() + ": its cache file name " + fileName + " is not a plain name");
        def.url.clear();
    } else if (fromCache) {
        // Leading slashes are cut before the path is joined to the file prefix, so "/data/a.png"
        // is appended as "data/a.png".
        def.url = std::string(PromotCache::filePathHead) + cachedPath.substr(cachedPath.find_first_not_of('/'));
        def.protocols = "file";
    } else {
        def.url = info.url;
        def.caFile = PromotSettings::CaFile();
    }
    def.maxReplyBytes = PromotSettings::MaxDownloadBytes();
    std::shared_ptr<engine::WebRequest> request;
    if (!def.url.empty()) {
        request = engine::HttpClient::Send(def);
        co_await engine::WaitForOperation{request};
    }
    std::vector<std::uint8_t> bytes = request ? request->Bytes() : std::vector<std::uint8_t>{};
    // An empty reply counts as a failure even when the request reports no error.
    bool received = request && !request->HasError() && !bytes.empty();
    if (request && !received) {
        infoLoader->NoteFailure("Download of " + info.ToString() + " failed: " +
                                (request->HasError() ? request->error : std::string("the file is empty")));
    }
    // SetData is called on failure too, with null, because the state read right after it decides
    // how the loader is filed.
    infoLoader->SetData(received ? &bytes : nullptr);
    if (infoLoader->state == PromotResourceInfoLoaderState::Success) {
        // The type is noted so that the next automatic refresh looks again at the kinds that need
        // it.
        AddNewResourceLoad(info.resource_type);
    } else {
        // GetResourceLoader measures its retry delay from this time.
        infoLoader->failedAt = engine::Time::realtimeSinceStartup;
        // A cached copy that no longer matches would fail every attempt: it goes, and the next
        // attempt fetches the server's file.
        if (fromCache && PromotCache::DeleteCacheFile(fileName))
            PromotDebug::LogError("Deleted the cached file " + fileName + " whose content did not match its MD5");
    }
    // The slot must be freed before the next download is tried, or a full requesting list would
    // turn it away.
    EndLoadResourceDatas(infoLoader);
    // Both the code in the error and the keyword in the reply text are needed. An expired address
    // is then collected, and no further download is started from here.
    bool expired = request && request->error.find(expireErrorCode) != std::string::npos &&
                   request->text.find(expireErrorKeyWord) != std::string::npos;
    if (expired) AddExpireResourceUrl(infoLoader);
    else StartLoadNextResourceDatas(false);
}

void LumoraManagers::EndLoadResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader) {
    if (infoLoader->state != PromotResourceInfoLoaderState::Success && infoLoader->state != PromotResourceInfoLoaderState::Failed)
        return;
    if (infoLoader->state == PromotResourceInfoLoaderState::Failed &&
        !PromotResourceInfoLoader::Contains(waitingInfoLoaderList, *infoLoader))
        waitingInfoLoaderList.insert(waitingInfoLoaderList.begin(), infoLoader);
    PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, *infoLoader);
}

void LumoraManagers::StartLoadNextResourceDatas(bool reloadFail) {
    if (waitingInfoLoaderList.empty()) return;
    if (maxResourceLoading > 0 && static_cast<int>(inRequestingInfoLoaderList.size()) >= maxResourceLoading) return;
    std::shared_ptr<PromotResourceInfoLoader> first = waitingInfoLoaderList.front();
    if (reloadFail) {
        // Here the front loader is started even if it has failed, and without waiting for the
        // retry delay.
        StartLoadResourceDatas(first, 0);
        return;
    }
    if (first->state == PromotResourceInfoLoaderState::Failed && waitingInfoLoaderList.size() >= 2 &&
        waitingInfoLoaderList[1]->state != PromotResourceInfoLoaderState::Failed) {
        // A failed loader at the front must not hold up the others. From [failed, parked] the list
        // becomes [parked, failed], and the parked one starts. Without reloadFail, a failed front
        // is never started here.
        waitingInfoLoaderList.erase(waitingInfoLoaderList.begin());
        waitingInfoLoaderList.push_back(first);
        first = waitingInfoLoaderList.front();
    }
    if (first->state != PromotResourceInfoLoaderState::Failed) StartLoadResourceDatas(first, 0);
}

void LumoraManagers::AddNewResourceLoad(PromotResourceType type) {
    // Each type is listed once, however many files of it arrive before the next refresh.
    if (std::find(requireAutoFreshResourceTypes.begin(), requireAutoFreshResourceTypes.end(), type) ==
        requireAutoFreshResourceTypes.end())
        requireAutoFreshResourceTypes.push_back(type);
}

void LumoraManagers::AddExpireResourceUrl(const std::shared_ptr<PromotResourceInfoLoader>& infoLoader) {
    expiresUrlInfoLoaderList.push_back(infoLoader);
    // Single expired addresses are only collected. Once the list reaches the maximum, the
    // promotion is initialised again.
    if (static_cast<int>(expiresUrlInfoLoaderList.size()) < maxExpiresResourceUrlCount) return;
    // A server that keeps handing out expired addresses would otherwise restart the chain forever.
    if (expiredResets_ >= PromotSettings::MaxExpiredAddressResets()) {
        PromotDebug::LogError("Expired download addresses: the promotion was re-initialised " + std::to_string(expiredResets_) +
                              " times this run, not again");
        return;
    }
    // The count goes up before Init, so anything Init sets off already sees this reset. With a
    // maximum of 3, three resets run and the fourth is refused.
    ++expiredResets_;
    Init(false);
}

void LumoraManagers::CheckAutoFreshResourceReadyGameList() {
    if (requireAutoFreshResourceTypes.empty()) return;
    // The time left runs down only while types are pending, by one frame's time per call, so this
    // is meant to be called once a frame. Files that finish within one interval share a single
    // refresh.
    if (autoFreshResourceTypeTimeLeft > 0) autoFreshResourceTypeTimeLeft -= engine::Time::unscaledDeltaTime;
    if (autoFreshResourceTypeTimeLeft > 0) return;
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    FreshResourceReadyGameList(false);
}

void LumoraManagers::FreshResourceReadyGameList(bool forceFresh) {
    for (int kind = 0; kind < 4; ++kind)
        if (forceFresh || ContainOneTargetResourceType(requireAutoFreshResourceTypes, KindOf(kind).types)) IsKindReady(kind);
    // The list is emptied only after the loop, because all four kinds are tested against it.
    requireAutoFreshResourceTypes.clear();
}

}  // namespace Lumora
