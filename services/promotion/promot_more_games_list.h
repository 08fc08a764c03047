#pragma once
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "framework/core/time_freezer.h"
#include "services/promotion/net/promot_records.h"

namespace Lumora {

// The more-games list page: a full-screen persistent page of the promoted games. It decides by
// itself when it is ready (a promoted list is loaded and, when so set, the first games' pictures
// are on the device), waits up to a time-out in real time for that, shows itself on request, and
// runs exactly one of the caller's callbacks when it closes: success after it was shown, failure
// otherwise. A page closed after being shown goes `hideItemDelay` seconds later.
class PromotMoreGamesList : public engine::Behaviour {
    ENGINE_COMPONENT(PromotMoreGamesList, engine::Behaviour)
public:
    struct ResourceReadyConfig {
        int gameCount = 0;
        std::vector<PromotResourceType> resourceTypes;
        static void Reflect(engine::RecordBuilder<ResourceReadyConfig>& r);
    };

    // Made on first use from the resource "PromotMoreGamesList" (a new object when the content has
    // none), kept across scene loads, its object named after the class; made again after a shown
    // page destroyed itself.
    static PromotMoreGamesList* Instance();

    std::vector<engine::Ref<engine::Text>> gameTitles;
    bool destroyToClose = true;
    engine::Ref<TimeFreezer> timeFreezer;
    float hideItemDelay = 0.5f;
    engine::Ref<engine::GameObject> rootItem;  // none: the page can never be shown
    bool waitForOtherAction = true;
    float defaultMaxTimeout = 10;
    float currentMaxTimeout = 0;
    bool inCheckShowTimeoutCondition = true;
    double startCheckTime = 0;
    double currentCheckTime = 0;
    bool requireResourceReady = false;
    std::vector<ResourceReadyConfig> landscapeResourceReadyConfig;
    std::vector<ResourceReadyConfig> portraitResourceReadyConfig;

    // Ready to be shown; tests again unless ready, once the start-up grace is over.
    bool readyToShow();
    bool IsReady() { return readyToShow(); }
    bool IsWaiting() const { return inCheckShowTimeoutCondition; }
    // The test itself; its answer is kept.
    bool CheckGameListReadyToShow();

    // Starts the readiness wait of `defaultMaxTimeout` seconds of real time (none when no promotion
    // server is set), or of `seconds`; nothing shows until ShowAndCheck.
    void InitWithCheckTimeout();
    void InitWithCheckTimeout(float seconds);
    // Shows the page once ready; `forceTimeout` ends a running wait, so an unready page fails at once.
    void ShowAndCheck(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback, bool forceTimeout);
    void ShowAndCheckAfterTimeout(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback) {
        ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), false);
    }
    void ShowAndCheckRightNow(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback) {
        ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), true);
    }
    // The only way a shown page closes (its close button).
    void CloseGameList();

    // The page object and its root are both active.
    bool InShowingPromotMoregameList() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool ResourceCondition();
    void LowerStartUpGrace();
    void Display();
    void HideItem(bool wasReady);
    engine::Routine HideItemLater(float seconds, bool wasReady);

    static inline engine::Ref<PromotMoreGamesList> instance;
    bool readyToShow_ = false;
    std::function<void()> showSuccessCallback_;
    std::function<void()> showFailCallback_;
};

}  // namespace Lumora
