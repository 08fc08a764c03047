/*
 * Turns promotion requests into signed POSTs and hands the outcome to the caller's callbacks. The
 * request methods fill a body record and pass it to ConnectAPI, which makes the JSON and a parser
 * for the expected reply type; Connect then signs, sends, waits, parses and picks the callback.
 * Requests made with checkActioning share one mark per engine world, raised before sending and
 * lowered when the reply has been judged.
 */
#include "services/promotion/net/server_connector.h"

#include <chrono>
#include <future>

#include "engine/core/async_operation.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_settings.h"
#include "services/promotion/net/promot_signer.h"

namespace Lumora {
namespace {

// A request whose routine is stopped before the reply is dropped with it.
struct AbortUnfinished {
    std::shared_ptr<engine::WebRequest> request;
    // Runs when the routine ends and also when its frame is destroyed during a wait; a finished
    // request is left alone.
    ~AbortUnfinished() {
        if (request && !request->isDone) request->Abort();
    }
};

// Calling an empty std::function throws, so the test lets a caller leave the failure callback out.
void Call(const ServerConnector::FailCallback& callback, const std::string& text) {
    if (callback) callback(text);
}

PromotRequestBodyGameKey GameKey(const std::string& bundle, PromotPlatformType platform) {
    return {bundle, std::to_string(static_cast<int>(platform))};
}

// Clicks and impressions share this body; only the API path tells them apart.
PromotEventBodyDeviceAndPromotIds EventBody(const std::vector<PromotEventBodyPromotIDs>& ids) {
    return {PromotSettings::DeviceId(), ids};
}

}  // namespace

// Mark is declared inside the function so that no other code can name its type and reach the same
// extension.
bool& ServerConnector::inActioning() {
    struct Mark {
        bool set = false;
    };
    return engine::World::Current().Extension<Mark>().set;
}

std::string ServerConnector::address() { return PromotSettings::BaseUrl(); }

// Expects a URL without a query, since it adds the "?" itself, and appends the values unescaped.
// The timestamp in the URL is the same text that was signed; asking for the time twice could give
// two different seconds and a signature that does not match.
std::string ServerConnector::SignConnectUrl(std::string& url, const std::string& bodyText) {
    std::string timeStamp = PromotSigner::GetTimeStamp();
    std::string key = PromotSettings::AppKey();
    std::string sign = PromotSigner::GetSign(bodyText, timeStamp, PromotSettings::AppSecret() + key);
    url += "?timestamp=" + timeStamp + "&sign=" + sign + "&appkey=" + key;
    return bodyText;
}

engine::Routine ServerConnector::RequestGamePromotFlag(const std::string& bundle, PromotPlatformType platform,
                                                       SuccessCallback<PromotResponseBodyPromotFlag> success,
                                                       FailCallback fail) {
    return ConnectAPI<PromotResponseBodyPromotFlag>(getGamePromotFlagAPI, GameKey(bundle, platform), std::move(success),
                                                    std::move(fail), true);
}

engine::Routine ServerConnector::RequestPromotGameList(const std::string& bundle, PromotPlatformType platform,
                                                       const std::vector<PromotResourceType>& types,
                                                       SuccessCallback<PromotResponseBodyOnPromotGames> success,
                                                       FailCallback fail) {
    PromotRequestBodyResourceType body;
    // The cast assigns only the inherited game key part; the record's own fields follow below.
    static_cast<PromotRequestBodyGameKey&>(body) = GameKey(bundle, platform);
    body.resource_type = JsonCustom::EnumIntToString(types);
    // The check is off, so this request neither reads nor changes the single-request mark.
    return ConnectAPI<PromotResponseBodyOnPromotGames>(getPromotGameListAPI, body, std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::RequestUnPromotGameList(const std::string& bundle, PromotPlatformType platform, int page,
                                                         const std::vector<PromotResourceType>& types,
                                                         SuccessCallback<PromotResponseBodyUnPromotGames> success,
                                                         FailCallback fail) {
    PromotRequestBodyResourceTypeAndPage body;
    static_cast<PromotRequestBodyGameKey&>(body) = GameKey(bundle, platform);
    body.resource_type = JsonCustom::EnumIntToString(types);
    body.page = std::to_string(page);
    return ConnectAPI<PromotResponseBodyUnPromotGames>(getUnPromotGameListAPI, body, std::move(success), std::move(fail), true);
}

engine::Routine ServerConnector::RequestGamePromotResources(const std::vector<PromotRequestBodyGameResource>& games,
                                                            SuccessCallback<PromotResponseBodyAdditionPromotGames> success,
                                                            FailCallback fail) {
    return ConnectAPI<PromotResponseBodyAdditionPromotGames>(getGameResourceListAPI, PromotRequestBodyGameResourceList{games},
                                                             std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameStartEvent(const std::string& bundle, PromotPlatformType platform,
                                                    bool checkActioning, SuccessCallback<PromotResponseBodyMessage> success,
                                                    FailCallback fail) {
    PromotEventBodyClientDevice body;
    static_cast<PromotRequestBodyGameKey&>(body) = GameKey(bundle, platform);
    body.device_id = PromotSettings::DeviceId();
    return ConnectAPI<PromotResponseBodyMessage>(sendGameStartEventApi, body, std::move(success), std::move(fail), checkActioning);
}

engine::Routine ServerConnector::SendClickEvenst(bool checkActioning, const std::vector<PromotEventBodyPromotIDs>& ids,
                                                 SuccessCallback<PromotResponseBodyMessage> success, FailCallback fail) {
    return ConnectAPI<PromotResponseBodyMessage>(sendResourceClickEventApi, EventBody(ids), std::move(success), std::move(fail),
                                                 checkActioning);
}

engine::Routine ServerConnector::SendDisplayedEvenst(bool checkActioning, const std::vector<PromotEventBodyPromotIDs>& ids,
                                                     SuccessCallback<PromotResponseBodyMessage> success, FailCallback fail) {
    return ConnectAPI<PromotResponseBodyMessage>(sendResourceDisplayedEventApi, EventBody(ids), std::move(success),
                                                 std::move(fail), checkActioning);
}

// The arguments are taken by value because the routine outlives the call that made it; a reference
// to a caller's temporary would dangle after the first wait.
engine::Routine ServerConnector::Connect(std::string url, std::string bodyText, Parser parse,
                                         std::function<void(std::shared_ptr<PromotResponseBodyMessage>)> success,
                                         FailCallback fail, bool checkActioning) {
    if (checkActioning && inActioning()) Call(fail, PromotDebug::WaitForLastOneRequest);
    if (checkActioning) inActioning() = true;
    // The log lines below use the address without its query, which keeps the signature and the key
    // out of them.
    const std::string unsignedUrl = url;
    PromotDebug::Log("Start Connect:" + unsignedUrl);
    std::string signedUrl = url;
    std::string body = SignConnectUrl(signedUrl, bodyText);
    double startedAt = engine::Time::realtimeSinceStartup;
    if (PromotSettings::LogBodies()) PromotDebug::Log("Start Connect Body:" + PromotDebug::Body(body));

    engine::WebRequestDef def;
    def.method = "POST";
    def.url = signedUrl;
    def.body = body;
    def.caFile = PromotSettings::CaFile();
    def.maxReplyBytes = PromotSettings::MaxDownloadBytes();
    // The guard takes the request as soon as it is sent, so stopping the routine during the wait
    // below aborts the transfer.
    AbortUnfinished guard{engine::HttpClient::Send(std::move(def))};
    co_await engine::WaitForOperation{guard.request};
    const engine::WebRequest& reply = *guard.request;

    if (reply.HasError()) {
        if (checkActioning) inActioning() = false;
        // A std::exception from the failure callback is logged here and does not escape from the
        // routine.
        try {
            Call(fail, "www.Error:" + reply.error + " www.Text " + PromotDebug::Body(reply.text));
        } catch (const std::exception& error) {
            PromotDebug::LogError("Connect " + unsignedUrl + ", Exception:" + error.what());
        }
        co_return;
    }
    if (PromotSettings::LogBodies()) PromotDebug::Log("url:" + unsignedUrl + " -> Result Text:" + PromotDebug::Body(reply.text));
    // A large reply is parsed off the frame (the request, and so the text, lives until it is done);
    // an ordinary one takes microseconds and is read at once, in the frame its transfer ended.
    engine::BoundedJson parsed;
    // The limit of 262144 bytes still belongs to the direct path; a reply one byte longer goes to
    // the worker.
    if (reply.text.size() <= kParseInFrameBytes) {
        parsed = JsonCustom::Parse(reply.text, JsonCustom::ReplyLimits());
    } else {
        // std::launch::async is required: a deferred task would never report ready, and the wait
        // below would not end. The limits are fetched on this thread, before the worker starts.
        std::future<engine::BoundedJson> parsing =
            std::async(std::launch::async, [request = guard.request, limits = JsonCustom::ReplyLimits()] {
                return JsonCustom::Parse(request->text, limits);
            });
        // Asking with a zero wait looks at the state without blocking. The lambda may hold a
        // reference because the future lives in the routine's frame.
        co_await engine::WaitUntil([&parsing] { return parsing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        parsed = parsing.get();
    }
    try {
        std::shared_ptr<PromotResponseBodyMessage> record = parse(reply.text, std::move(parsed));
        // The mark goes down before either callback runs.
        if (checkActioning) inActioning() = false;
        PromotDebug::Log(unsignedUrl + " Use Time:" + std::to_string(engine::Time::realtimeSinceStartup - startedAt));
        // The code is compared as text, so "0" is not a success; a null record goes to the failure
        // branch without a code.
        if (record && record->code == "0000") {
            try {
                // An exception here or in the callback is only logged; the failure callback does
                // not follow it.
                record->CheckAndFixNullError();
                success(record);
            } catch (const std::exception& error) {
                PromotDebug::LogError("End Connect:" + unsignedUrl + " success callback Error:" + error.what());
            }
        } else {
            // The server's code goes with the failure whatever the body switch says: callers act on it.
            std::string code = record ? " (code " + record->code.substr(0, 16) + ")" : std::string();
            Call(fail, " www.Text " + PromotDebug::Body(reply.text) + code);
        }
    } catch (const std::exception& error) {
        PromotDebug::LogError("Connect " + unsignedUrl + ", Exception:" + error.what());
    }
    // Needed when parse throws, because the lowering inside the try is then skipped and the mark
    // would stay set.
    if (checkActioning) inActioning() = false;
}

}  // namespace Lumora
