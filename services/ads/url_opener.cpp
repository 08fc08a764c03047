#include "services/ads/url_opener.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {
struct OpenedLinks {
    std::string last;
};
}  // namespace

void UrlOpener::Open(const std::string& url) {
    // No desktop opener is plugged in on this platform yet, so the link is only logged.
    engine::World::Current().Extension<OpenedLinks>().last = url;
    engine::Log::Info("Open URL: " + url);
}

const std::string& UrlOpener::LastOpened() { return engine::World::Current().Extension<OpenedLinks>().last; }
