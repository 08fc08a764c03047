#pragma once
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "services/promotion/net/promot_records.h"
#include "services/promotion/net/promot_resource_info_loader.h"

namespace Lumora {

// A list view's wish for games: the promoted list, or un-promoted games from `targetIndex`. The
// manager serves it as soon as the games are there and forgets it once the asking object is gone.
// The callback gets none after the last un-promoted page, meaning nothing more will come.
class GetGameInfoRequest {
public:
    using Callback = std::function<void(const PromotGameList*)>;
    // The serve step of a pass: true when the request was served.
    using InvokRequestMethod = std::function<bool(GetGameInfoRequest&)>;

    engine::Ref<engine::Object> item;
    Callback callback;
    int targetIndex = 0;
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::InRequesting;

    bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting || state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
};

// What a detail cell reports with an impression or a click: its game and its own list of shown
// resource ids (copied when an event is queued: the cell refills its list for the next game).
struct PromotEventSource {
    PromotGame gameInfo;
    std::shared_ptr<std::vector<std::string>> resource_ids = std::make_shared<std::vector<std::string>>();
};

}  // namespace Lumora
