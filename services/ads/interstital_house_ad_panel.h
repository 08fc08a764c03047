#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "services/analytics/analytics_event.h"

// The older new-game panel: it would show a preloaded house interstitial picture with its store
// link. No picture is ever preloaded here, so its button opens the more-games pages or shows the
// panel in its not-ready look.
class InterstitalHouseAdPanel : public AnalyticsEvent {
    ENGINE_COMPONENT(InterstitalHouseAdPanel, AnalyticsEvent)
public:
    engine::Ref<engine::GameObject> itemRoot;
    engine::Ref<engine::Image> newGamePanelImage;
    bool setNativeSize = true;
    engine::Ref<engine::Sprite> newGamePanelImageSprite;
    std::string newGamePanelGameLink;
    std::vector<engine::Ref<engine::GameObject>> newGameReadyItems;
    std::vector<engine::Ref<engine::GameObject>> newGameNoReadyItems;
    std::function<void()> onCloseCallback;
    bool initHide = true;

    static InterstitalHouseAdPanel* Registered() { return instance.Get(); }
    static void Show(const std::string& keyword, std::function<void()> afterClose, bool moreGames, bool publisherPage);
    void ShowNewGamesPanel(std::function<void()> afterClose, bool moreGames, bool publisherPage);
    void OnClickNewGame();
    void CloseNewGamesPanel();
    void TogglePanel(bool show);

    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<InterstitalHouseAdPanel> instance;
};

// The button that opens the panel (or, with no picture, the more-games pages) on release.
class InterstitalHouseAdPanelButton : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(InterstitalHouseAdPanelButton, engine::Behaviour)
public:
    std::string analyticsKeyWord;
    bool showMoreGamesWhileNoReady = true;
    bool showPublisherPage = false;

    void OnClick();
    void OnPointerUp(engine::PointerEventData&) override { OnClick(); }
};
