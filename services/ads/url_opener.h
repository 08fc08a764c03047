#pragma once
#include <string>

// Hands links (store pages, web pages) to the desktop's opener; headless, or when the desktop has
// no opener, the link is only logged. Either way the log says "Open URL: " + the link.
class UrlOpener {
public:
    static void Open(const std::string& url);
    // The last link handed over in this world; empty before any.
    static const std::string& LastOpened();
};
