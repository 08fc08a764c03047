#pragma once
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Lumora {

// The more-games list page: a persistent page that waits, up to a time-out in real time, for the
// promotion catalogue and its resources to be ready, and is then shown once on request. Whoever
// asks hands it a success and a failure callback, and exactly one of them runs when it closes.
class PromotMoreGamesList : public engine::Behaviour {
    ENGINE_COMPONENT(PromotMoreGamesList, engine::Behaviour)
public:
    // Made on first use from the resource "PromotMoreGamesList" (a new object when the content has
    // none), kept across scene loads, its object named after the class.
    static PromotMoreGamesList* Instance();

    // Starts the readiness wait of `defaultMaxTimeout` seconds of real time (none when no promotion
    // server is set); the items are hidden and the page object stays active while it runs.
    void InitWithCheckTimeout();
    // Shows the page once it is ready; fails at once when the wait has already ended unready.
    void ShowAndCheckAfterTimeout(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback);
    // Closes a shown page (its close button); the success callback runs.
    void OnClose();

    // The page object and its item root are both active.
    bool InShowingPromotMoregameList() const;
    // The promotion has a promoted list to fill the page, and the page has its items.
    bool IsReady() const;
    bool IsWaiting() const { return waiting; }

    float defaultMaxTimeout = 10;
    float hideDelaySeconds = 0.5f;
    engine::Ref<engine::GameObject> itemRoot;  // may be none: nothing can then be shown

    void Awake() override;
    void Update() override;

private:
    void Display();
    void Close(bool wasShown);
    engine::Routine HideItemsLater(float delaySeconds);

    static inline engine::Ref<PromotMoreGamesList> instance;
    bool waiting = false;
    double waitEndsAt = 0;
    bool showRequested = false;
    bool shown = false;
    std::function<void()> successCallback;
    std::function<void()> failCallback;
};

}  // namespace Lumora
