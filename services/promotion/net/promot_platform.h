#pragma once
#include <string>
#include <vector>

#include "services/promotion/net/promot_records.h"

namespace Lumora {

// Store addresses per platform: finds the application or publisher id in an address, rewrites it
// into the form that opens the store (the store's web page on this desktop, which is a development
// run for the store), opens it, and tells whether a promoted game is installed (the installed-games
// setting stands in for the package manager here).
class PromotPlatForm {
public:
    struct PromotUrlKeys {
        PromotPlatformType platformType = PromotPlatformType::Unknown;
        std::string appUrlIdHeader;
        std::string publisherUrlIdHeader;
        std::string publisherBrowerUrlNameHeader;
        std::string publisherAppStoreUrlNameHeader;
        std::string appStoreUrlStart;
        std::string browerUrlStart;

        static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platformType);
        bool GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                         std::string& resultId) const;
        std::string GetTargetId(const std::string& url) const;
        static bool ContainHeaderAndTrim(const std::string& url, std::string& resultId, int& index, bool& flag,
                                         const std::string& idHeader);
        std::string CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const;
        std::string ToString() const;
    };

    static PromotPlatformType GetTargetPromotPlatform();
    static void SetTargetPromotPlatform(PromotPlatformType platform) { targetPlatform = platform; }
    // Whether store links open the web page instead of the store application (always here).
    static bool IsDevelopmentRun() { return true; }

    static bool OpenMarketPage(const std::string& url);
    // The address opened; empty when nothing was opened.
    static std::string OpenMarketPage(const std::string& url, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& url, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& url, PromotPlatformType platformType, bool requireBrowerUrl);
    static std::string GetTargetId(const std::string& url, PromotPlatformType platformType);
    static bool IsInstalled(const PromotResponseBodyGameInfoAndResource& gameInfo);

private:
    static inline PromotPlatformType targetPlatform = PromotPlatformType::Unknown;
};

}  // namespace Lumora
