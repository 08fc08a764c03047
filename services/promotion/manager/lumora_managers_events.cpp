// Impression and click batches, and the game-list requests of the list views.
#include "services/promotion/manager/lumora_managers.h"

#include <algorithm>

#include "engine/core/time.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_settings.h"
#include "services/promotion/net/server_connector.h"

namespace Lumora {
namespace {

// {0} in the pattern becomes `value` once; braces inside the value mean nothing.
std::string FillFirst(std::string pattern, const std::string& value) {
    // Only the first marker is replaced, and the 3 is its length. Filling "a {0} b {0}" with "x"
    // gives "a x b {0}", and a pattern without a marker comes back unchanged.
    if (size_t at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

void LumoraManagers::AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& currentEventIds, const PromotEventSource& item) {
    // A source without a game is skipped silently, while a game without resource ids is logged.
    // Neither adds an entry to the queue.
    if (!item.gameInfo) return;
    if (!item.resource_ids || item.resource_ids->empty()) {
        PromotDebug::LogError(FillFirst(item.gameInfo->name + " -> Null Promot Event Resource Ids of {0}, ", item.gameInfo->name));
        return;
    }
    // A copy: the cell refills its own list when it shows the next game, before the batch leaves.
    currentEventIds.push_back({item.gameInfo->game_id, std::make_shared<std::vector<std::string>>(*item.resource_ids)});
    // A server that never answers must not make the queue grow without end.
    int cap = std::max(1, PromotSettings::MaxQueuedEvents());
    if (static_cast<int>(currentEventIds.size()) > cap) {
        // The oldest positions go first. With a cap of 3 and 5 entries, dropped is 2 and the front
        // two are erased. Since the cap is at least 1, the entry just added survives even when the
        // setting is zero or negative.
        size_t dropped = currentEventIds.size() - static_cast<size_t>(cap);
        currentEventIds.erase(currentEventIds.begin(), currentEventIds.begin() + static_cast<long>(dropped));
        PromotDebug::LogError("Promotion statistics queue full: dropped the " + std::to_string(dropped) + " oldest events");
    }
}

void LumoraManagers::AddClickEvent(const PromotEventSource& item) {
    AddPromotEvents(currentClickEventIds, item);
    SendPromotEventsToServer(true);
}

void LumoraManagers::AddDisplayedEvent(const PromotEventSource& item, bool checkSendCondition) {
    AddPromotEvents(currentDisplayedEventIds, item);
    // Without the check the event only waits in the queue, and it leaves with the next batch of
    // displayed events that is sent.
    if (checkSendCondition) SendPromotEventsToServer(false);
}

// Clicks and displays share this code but have separate send times, queues and in-flight lists, so
// one kind never delays the other.
void LumoraManagers::SendPromotEventsToServer(bool clicks) {
    double& lastSend = clicks ? preSendClickEventTime : preSendDisplayEventTime;
    auto& queue = clicks ? currentClickEventIds : currentDisplayedEventIds;
    auto& sending = clicks ? inSendingClickEventIds : inSendingDisplayedEventIds;
    double now = engine::Time::realtimeSinceStartup;
    // This limits how often a batch leaves. With a last send at 100 and an offset of 10, a call at
    // 105 returns because 100 > 95, while a call at 110 goes through. Events held back stay queued
    // until a later call, as no timer is started here.
    if (lastSend > now - minSendEventOffsetTime) return;
    // The time is taken when the batch leaves, not when it is answered, so a failed send also has
    // to wait out the offset before the next attempt.
    lastSend = now;
    // Each batch keeps its own entries with its request, so an answer (or failure) arriving while
    // a later batch is out settles only its own.
    auto batch = std::make_shared<std::vector<PromotEventBodyPromotIDs>>(std::move(queue));
    queue.clear();
    sending.push_back(batch);
    const char* successName = clicks ? "SendClickEventSuccess" : "SendDisplayedEventSuccess";
    const char* failName = clicks ? "SendClickEventFail" : "SendDisplayedEventFail";
    // The batch is found by pointer, not by content, so two batches with equal entries stay
    // distinct. The captured shared pointer keeps the entries alive until the callbacks are gone.
    auto settle = [this, clicks, batch] {
        std::erase(clicks ? inSendingClickEventIds : inSendingDisplayedEventIds, batch);
    };
    auto success = [settle, successName](std::shared_ptr<PromotResponseBodyMessage> reply) {
        settle();
        PromotDebug::Log(std::string(successName) + ":" + reply->ToString());
    };
    auto fail = [this, clicks, failName, settle, batch](const std::string& text) {
        settle();
        auto& pending = clicks ? currentClickEventIds : currentDisplayedEventIds;
        // Failed entries go back behind events queued in the meantime. Nothing is resent at once:
        // they leave with the next batch of their kind that passes the time check.
        pending.insert(pending.end(), batch->begin(), batch->end());
        PromotDebug::LogError(std::string(failName) + ":" + text);
    };
    if (clicks) StartCoroutine(ServerConnector::SendClickEvenst(false, *batch, success, fail));
    else StartCoroutine(ServerConnector::SendDisplayedEvenst(false, *batch, success, fail));
}

std::shared_ptr<GetGameInfoRequest> LumoraManagers::CreateInvokRequestList(
    std::vector<std::shared_ptr<GetGameInfoRequest>>& list, engine::Object* item, GetGameInfoRequest::Callback callback,
    int targetIndex) {
    auto request = std::make_shared<GetGameInfoRequest>();
    request->item = item;
    request->callback = std::move(callback);
    request->targetIndex = targetIndex;
    list.push_back(request);
    // The address of the list tells which kind of request this is, so callers must pass one of the
    // two member lists and not a copy. If the data is already there, the callback runs before this
    // method returns.
    if (&list == &cacheGetPromotGameInfosCallbacks) InvokePromotGameInfosCallback();
    else InvokeUnPromotGameInfosCallback();
    return request;
}

std::shared_ptr<GetGameInfoRequest> LumoraManagers::GetPromotGameInfos(engine::Object* item, GetGameInfoRequest::Callback callback) {
    // Requests for promoted games have no paging: the index is 0 and the callback gets the whole
    // list.
    return CreateInvokRequestList(cacheGetPromotGameInfosCallbacks, item, std::move(callback), 0);
}

std::shared_ptr<GetGameInfoRequest> LumoraManagers::GetUnPromotGameInfos(engine::Object* item,
                                                                         GetGameInfoRequest::Callback callback, int startIndex) {
    auto request = CreateInvokRequestList(cacheGetUnPromotGameInfosCallbacks, item, std::move(callback), startIndex);
    // The server is asked only when the loaded games do not cover the wanted page. With pages of
    // 10 and a start index of 20, 25 loaded games are fewer than 30, so more are requested unless
    // the list has ended or an action is running. The request is registered before this, so it is
    // already waiting when an answer comes.
    if (!inActioning() && static_cast<int>(unPromotGames.size()) < unPromotGamesPageElementCount + startIndex &&
        !HasReachUnPromotListEnd())
        RequestUnPromotListFromServer();
    return request;
}

void LumoraManagers::InvokRequestList(std::vector<std::shared_ptr<GetGameInfoRequest>>& list,
                                      const GetGameInfoRequest::InvokRequestMethod& method) {
    // Serving may register or serve further requests: walk a copy, then drop what is finished.
    auto pending = list;
    // The raw pointers stay valid because the copied list holds the requests until the method
    // ends. Comparing by pointer leaves requests added meanwhile in the live list. A request whose
    // item is gone is dropped without calling its callback.
    std::vector<GetGameInfoRequest*> finished;
    for (auto& request : pending)
        if (!request->item || method(*request)) finished.push_back(request.get());
    std::erase_if(list, [&](const auto& r) { return std::find(finished.begin(), finished.end(), r.get()) != finished.end(); });
}

void LumoraManagers::InvokePromotGameInfosCallback() {
    if (promotGames.empty()) return;
    InvokRequestList(cacheGetPromotGameInfosCallbacks, [this](GetGameInfoRequest& request) {
        if (request.callback) {
            request.state = PromotResourceInfoLoaderState::Success;
            // The callback is moved out before it runs. If it leads back into this method, the
            // same request has no callback left and cannot be served twice.
            auto callback = std::move(request.callback);
            request.callback = nullptr;
            // Each callback gets its own copy of the list, so changes it makes do not reach
            // promotGames or the next request.
            PromotGameList games = promotGames;
            try {
                callback(&games);
            } catch (const std::exception& error) {
                PromotDebug::LogError(std::string("Invoke PromotGameInfosCallback Error:") + error.what());
            }
        }
        return request.isDone();
    });
}

void LumoraManagers::InvokeUnPromotGameInfosCallback() {
    bool end = HasReachUnPromotListEnd();
    if (unPromotGames.empty() && !end) return;
    InvokRequestList(cacheGetUnPromotGameInfosCallbacks, [this](GetGameInfoRequest& request) {
        // End and size are read anew for each request, because an earlier callback may have
        // changed the lists.
        bool end = HasReachUnPromotListEnd();
        int loaded = static_cast<int>(unPromotGames.size());
        int pageSize = unPromotGamesPageElementCount;
        // An empty first page leaves the page size unknown; the list then ends empty all the same.
        bool emptyEnd = end && loaded == 0;
        // A page is served when it is full or when no more games will come. With pages of 10,
        // index 20 waits for 30 games, but gets its answer with 25 once the end is reached.
        bool servable = request.targetIndex >= 0 && request.callback &&
                        (emptyEnd || (pageSize > 0 && (loaded >= request.targetIndex + pageSize || end)));
        if (!servable) return false;
        // The clamp keeps the range inside the list. With 25 games at the end of the list, index
        // 20 yields 5 games, and index 30 starts at 25 and yields none.
        int from = std::min(request.targetIndex, loaded);
        int n = emptyEnd ? 0 : std::min(pageSize, loaded - from);
        PromotGameList games(unPromotGames.begin() + from, unPromotGames.begin() + from + n);
        request.state = PromotResourceInfoLoaderState::Success;
        auto callback = std::move(request.callback);
        request.callback = nullptr;
        try {
            callback(&games);
            // A second call with null tells the receiver that nothing follows this page. Callbacks
            // must therefore accept both a list and null.
            if (from + n >= loaded && end) callback(nullptr);
        } catch (const std::exception& error) {
            PromotDebug::LogError(std::string("Invoke UnPromotGameInfosCallBack Error:") + error.what());
        }
        return true;
    });
}

}  // namespace Lumora
