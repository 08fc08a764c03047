/*
 * Hands out one process-wide services object, falling back to an offline one while none is
 * registered.
 */
#include "framework/core/app_services.h"

namespace {

// No services library: nothing is ever ready, so the list page fails at once.
class OfflineServices final : public AppServices {
public:
    void BringUpAdvertising() override {}
    void ShowInterstitialAdByCheckAllAdTypes(bool, const std::string&, bool) override {}
    void LogEventCount(const std::string&) override {}
    void InitMoreGamesListWithCheckTimeout() override {}
    // Failure is reported before this call returns, and the first callback is dropped.
    void ShowMoreGamesListAndCheckAfterTimeout(std::function<void()>, std::function<void()> showFailCallback) override {
        if (showFailCallback) showFailCallback();
    }
    bool InShowingPromotMoregameList() override { return false; }
    bool InShowingPromotMoregames() override { return false; }
};

std::unique_ptr<AppServices>& Registered() {
    static std::unique_ptr<AppServices> services;
    return services;
}

}  // namespace

AppServices& AppServices::Get() {
    static OfflineServices offline;
    // Checked on each call, so a reference taken before Register still leads to the offline
    // object.
    auto& registered = Registered();
    return registered ? *registered : static_cast<AppServices&>(offline);
}

// Replacing destroys the previous services, so references to them must not be kept; registering
// null brings the offline ones back.
void AppServices::Register(std::unique_ptr<AppServices> services) { Registered() = std::move(services); }
