/*
 * Connects buttons to pages outside the game. OpenApp hooks itself to its Button in Start and
 * opens its own link, while the two social buttons react to pointer-up and do nothing without a
 * facade.
 */
#include "services/ads/store_link_buttons.h"

#include "engine/core/reflection.h"
#include "engine/device/url_opener.h"
#include "engine/ui/button.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(OpenApp)
void OpenApp::Reflect(engine::TypeBuilder<OpenApp>& t) {
    t.Field("url", &OpenApp::url).Method("OpenApplication", &OpenApp::OpenApplication);
}

ENGINE_REGISTER(FaceBookButton)
void FaceBookButton::Reflect(engine::TypeBuilder<FaceBookButton>&) {}

ENGINE_REGISTER(TwitterButton)
void TwitterButton::Reflect(engine::TypeBuilder<TwitterButton>&) {}

std::string OpenApp::MarketForm(const std::string& url) {
    if (url.rfind("market", 0) == 0) return url;
    std::string result = url;
    const std::string prefix = kStoreAppsWebPrefix;
    for (size_t at = result.find(prefix); at != std::string::npos; at = result.find(prefix, at + 9))
        result.replace(at, prefix.size(), "market://");
    return result;
}

void OpenApp::OpenApplication() { engine::UrlOpener::Open(MarketForm(url)); }

void OpenApp::Start() {
    // Without a Button nothing is hooked up, but OpenApplication stays callable by its reflected
    // name.
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<OpenApp> self(this);
        button->onClick.AddListener([self] {
            if (OpenApp* app = self.Get()) app->OpenApplication();
        });
    }
}

void FaceBookButton::OpenFacebook() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenFacebook();
}

void TwitterButton::OpenTwitter() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenTwitter();
}
