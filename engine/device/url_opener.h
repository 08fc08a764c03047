#pragma once
#include <functional>
#include <string>

namespace engine {

// Hands links (store pages, web pages, folders) to the desktop's opener. Headless, or while no
// backend is plugged in, the link is only logged; either way the log says "Open URL: " + the link
// and LastOpened() remembers it for the current world.
class UrlOpener {
public:
    static void Open(const std::string& url);
    // The last link handed over in this world; empty before any.
    static const std::string& LastOpened();

    // The desktop's opener; answers whether it took the link. An empty one detaches.
    using Backend = std::function<bool(const std::string& url)>;
    static void SetBackend(Backend backend);
};

}  // namespace engine
