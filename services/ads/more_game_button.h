#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "services/ads/sdk_manager.h"

// The more-games button: shows its ready or not-ready look by whether the chosen more-games page
// can be shown, and on release counts its keyword and opens that page (or the publisher's page).
class MoreGameButton : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(MoreGameButton, engine::Behaviour)
public:
    bool currentPromotFlag = false;
    engine::Ref<engine::GameObject> promotStateObject;
    engine::Ref<engine::GameObject> unPromotStateObject;
    std::string analyticsKeyWord;
    bool showPublisherPage = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    void FreshPromotState();
    void SetStateObject();
    static void ToggleActive(engine::GameObject* item, bool flag);
    static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
    // The release, for content bindings and input scripts.
    void OnClick() { OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord); }

    void OnPointerUp(engine::PointerEventData&) override { OnClick(); }
    void Start() override { FreshPromotState(); }
    void Update() override { FreshPromotState(); }
};

// The publisher's search page in the store, opened directly.
class MoreGameButton_G : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(MoreGameButton_G, engine::Behaviour)
public:
    static constexpr const char* kPublisherSearch = "market://search?q=pub:VantorGames";
    void OnPointerUp(engine::PointerEventData&) override;
};

// A panel's rate and more-games choices.
class MoreGames_ShowPanel : public engine::Behaviour {
    ENGINE_COMPONENT(MoreGames_ShowPanel, engine::Behaviour)
public:
    bool showPublisherPage = false;
    void ShowRateme();
    void ShowMoreGames();
};
