#pragma once
#include <string>

// Which links the game opens for store, publisher and social pages: "market://" store links, and
// https links to the hosts of the setting "ads.linkHosts". A link of any other form (another
// scheme, another host, plain http) is logged with what it was meant for and not opened.
class StoreLinks {
public:
    static bool IsAllowed(const std::string& url);
    // The link when allowed; else empty, with one log line naming `what`.
    static std::string Checked(const std::string& url, const std::string& what);
};
