/*
 * The last link lives in an extension of the current world, the backend in one static shared by
 * all worlds, so the backend stays plugged in when the world changes.
 */
#include "engine/device/url_opener.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct OpenedLinks {
    std::string last;
};

UrlOpener::Backend& DesktopOpener() {
    static UrlOpener::Backend backend;
    return backend;
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
    World::Current().Extension<OpenedLinks>().last = url;
    Log::Info("Open URL: " + url);
    // An empty link is still remembered and logged but never reaches the backend.
    if (auto& backend = DesktopOpener(); backend && !url.empty() && !backend(url))
        Log::Warning("The desktop could not open " + url);
}

const std::string& UrlOpener::LastOpened() { return World::Current().Extension<OpenedLinks>().last; }

void UrlOpener::SetBackend(Backend backend) { DesktopOpener() = std::move(backend); }

}  // namespace engine
