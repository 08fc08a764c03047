#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "services/promotion/net/json_custom.h"
#include "services/promotion/net/promot_records.h"

namespace Lumora {

// The promotion server client. Each request builds its body, and returns a routine for the caller
// to run on its own object: one signed HTTPS POST, a wait that never blocks the frame, then exactly
// one success or one failure callback (or none when the caller stops the routine first). Only a
// reply with code "0000" is a success; everything else reaches the failure callback as a text.
class ServerConnector {
public:
    using FailCallback = std::function<void(const std::string&)>;
    template <typename Reply>
    using SuccessCallback = std::function<void(std::shared_ptr<Reply>)>;

    static constexpr const char* getGamePromotFlagAPI = "/game/promote/enable";
    static constexpr const char* getPromotGameListAPI = "/game/promote/active/list";
    static constexpr const char* getUnPromotGameListAPI = "/game/promote/inactive/list";
    static constexpr const char* getGameResourceListAPI = "/game/resource/list";
    static constexpr const char* sendGameStartEventApi = "/statistic/game/start";
    static constexpr const char* sendResourceClickEventApi = "/statistic/resource/click";
    static constexpr const char* sendResourceDisplayedEventApi = "/statistic/resource/show";

    // The server's base address from the settings, no trailing "/".
    static std::string address();

    static engine::Routine RequestGamePromotFlag(const std::string& bundle, PromotPlatformType platform,
                                                 SuccessCallback<PromotResponseBodyPromotFlag> success, FailCallback fail);
    static engine::Routine RequestPromotGameList(const std::string& bundle, PromotPlatformType platform,
                                                 const std::vector<PromotResourceType>& types,
                                                 SuccessCallback<PromotResponseBodyOnPromotGames> success, FailCallback fail);
    static engine::Routine RequestUnPromotGameList(const std::string& bundle, PromotPlatformType platform, int page,
                                                   const std::vector<PromotResourceType>& types,
                                                   SuccessCallback<PromotResponseBodyUnPromotGames> success, FailCallback fail);
    static engine::Routine RequestGamePromotResources(const std::vector<PromotRequestBodyGameResource>& games,
                                                      SuccessCallback<PromotResponseBodyAdditionPromotGames> success,
                                                      FailCallback fail);
    static engine::Routine SendGameStartEvent(const std::string& bundle, PromotPlatformType platform, bool checkActioning,
                                              SuccessCallback<PromotResponseBodyMessage> success, FailCallback fail);
    static engine::Routine SendClickEvenst(bool checkActioning, const std::vector<PromotEventBodyPromotIDs>& ids,
                                           SuccessCallback<PromotResponseBodyMessage> success, FailCallback fail);
    static engine::Routine SendDisplayedEvenst(bool checkActioning, const std::vector<PromotEventBodyPromotIDs>& ids,
                                               SuccessCallback<PromotResponseBodyMessage> success, FailCallback fail);

    // Appends "?timestamp=T&sign=S&appkey=K" to `url` and returns the body text to send.
    static std::string SignConnectUrl(std::string& url, const std::string& bodyText);

    // The single-request mark: set while a request made with the check is under way. One per run of
    // the engine's world.
    static bool& inActioning();

    template <typename Reply, typename Body>
    static engine::Routine ConnectAPI(const std::string& api, const Body& body, SuccessCallback<Reply> success,
                                      FailCallback fail, bool checkActioning) {
        Parser parse = [](const std::string& text, engine::BoundedJson parsed) -> std::shared_ptr<PromotResponseBodyMessage> {
            bool ignored = false;
            return JsonCustom::ToObject<Reply>(text, std::move(parsed), ignored);
        };
        auto accept = [success](std::shared_ptr<PromotResponseBodyMessage> reply) {
            if (!success) throw std::runtime_error("no success callback");
            success(std::static_pointer_cast<Reply>(std::move(reply)));
        };
        return Connect(address() + api, JsonCustom::ToJson(body), std::move(parse), std::move(accept), std::move(fail),
                       checkActioning);
    }

    // Replies up to this size are parsed in the frame their transfer ends; larger ones on a worker.
    static constexpr size_t kParseInFrameBytes = 256 * 1024;

private:
    // Reads the record from the reply, already parsed within the limits.
    using Parser = std::function<std::shared_ptr<PromotResponseBodyMessage>(const std::string&, engine::BoundedJson)>;
    static engine::Routine Connect(std::string url, std::string bodyText, Parser parse,
                                   std::function<void(std::shared_ptr<PromotResponseBodyMessage>)> success,
                                   FailCallback fail, bool checkActioning);
};

}  // namespace Lumora
