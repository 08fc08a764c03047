/*
 * Connects buttons to the more-games and rating pages through SDKManager. MoreGameButton polls
 * readiness from Start and Update through FreshPromotState, which stores the flag and passes it to
 * SetStateObject. The static OpenMoreGames is the common way to the page for its own click and for
 * MoreGames_ShowPanel, while MoreGameButton_G opens a fixed store search without SDKManager.
 */
#include "services/ads/more_game_button.h"

#include "engine/core/reflection.h"
#include "engine/device/url_opener.h"

ENGINE_REGISTER(MoreGameButton)
void MoreGameButton::Reflect(engine::TypeBuilder<MoreGameButton>& t) {
    t.Field("promotStateObject", &MoreGameButton::promotStateObject)
        .Field("unPromotStateObject", &MoreGameButton::unPromotStateObject)
        .Field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord)
        .Field("showPublisherPage", &MoreGameButton::showPublisherPage)
        .Field("dialogType", &MoreGameButton::dialogType)
        .Method("OnClick", &MoreGameButton::OnClick);
}

ENGINE_REGISTER(MoreGameButton_G)
void MoreGameButton_G::Reflect(engine::TypeBuilder<MoreGameButton_G>&) {}

ENGINE_REGISTER(MoreGames_ShowPanel)
void MoreGames_ShowPanel::Reflect(engine::TypeBuilder<MoreGames_ShowPanel>& t) {
    t.Field("showPublisherPage", &MoreGames_ShowPanel::showPublisherPage)
        .Method("ShowRateme", &MoreGames_ShowPanel::ShowRateme)
        .Method("ShowMoreGames", &MoreGames_ShowPanel::ShowMoreGames);
}

void MoreGameButton::FreshPromotState() {
    currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
    SetStateObject();
}

void MoreGameButton::SetStateObject() {
    ToggleActive(promotStateObject.Get(), currentPromotFlag);
    ToggleActive(unPromotStateObject.Get(), !currentPromotFlag);
}

// Runs every frame for both objects, so SetActive is kept for real changes; a null item is
// allowed.
void MoreGameButton::ToggleActive(engine::GameObject* item, bool flag) {
    if (item && item->ActiveSelf() != flag) item->SetActive(flag);
}

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType type, const std::string& keyWrod) {
    // With no SDKManager instance the request is dropped silently.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenMoreGames(publisherPageFlag, type, keyWrod);
}

void MoreGameButton_G::OnPointerUp(engine::PointerEventData&) { engine::UrlOpener::Open(kPublisherSearch); }

void MoreGames_ShowPanel::ShowRateme() { SDKManager::ShowGameRatePage(); }

void MoreGames_ShowPanel::ShowMoreGames() {
    MoreGameButton::OpenMoreGames(showPublisherPage, MoreGameDialogType::SplashMoreGameList, "");
}
