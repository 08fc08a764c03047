#pragma once
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/sdk_component.h"

// What the two unlock pop-ups share: buy an item or watch a rewarded ad for it. They know nothing of
// the item: the opener passes a question, a price text, a target and two method names, and the
// pop-up calls the target's components back by name; the watch button's picture follows readiness.
class UnlockDialog : public SDKComponent {
    ENGINE_COMPONENT(UnlockDialog, SDKComponent)
public:
    engine::Ref<engine::Text> info;
    engine::Ref<engine::Text> itembuyText;
    engine::Ref<engine::Image> buttonimage;
    engine::Ref<engine::Sprite> noad;
    engine::Ref<engine::Sprite> havead;
    engine::Ref<engine::GameObject> messTarget;
    std::string buyFunction;
    // Empty disables the watch choice.
    std::string watchadFunction;

    virtual void Close() {}
    // Buy button: calls buyFunction on the target, then closes.
    void OnBuy();
    // Watch button: nothing when watchadFunction is empty; else a rewarded ad when one is ready,
    // otherwise the no-ad tip (the pop-up stays open).
    void OnWatchAd();
    // Calls watchadFunction on the target, then closes.
    void OnRewardAdCompleted() override;

    void Update() override;

protected:
    // Texts, target and names of an opening, replacing those of an earlier one.
    void Remember(engine::GameObject* target, const std::string& question, const std::string& itemtext,
                  const std::string& buy, const std::string& watchad);

private:
    void CallTarget(const std::string& method);
};

// The scene's shared unlock pop-up, reached through static operations and shown and hidden
// through the tween id "WatchAdToUnlockItem".
class WatchAdToUnlockItem : public UnlockDialog {
    ENGINE_COMPONENT(WatchAdToUnlockItem, UnlockDialog)
public:
    static constexpr const char* kTweenId = "WatchAdToUnlockItem";

    // The pop-up in use; found among the active objects on the first AddInfo.
    static inline engine::Ref<WatchAdToUnlockItem> sington;

    // Shows the pop-up (centred at scale 1) with the question and price, and remembers the target
    // and method names, replacing those of an earlier opening. Logs and does nothing when the scene
    // has no such pop-up.
    static void AddInfo(engine::GameObject* target, const std::string& info, const std::string& itemtext,
                        const std::string& buyFunction, const std::string& watchadFunction);
    // Hides the pop-up at once; nothing before any opening.
    static void CloseInfo();

    void Close() override;
};

// A per-object unlock pop-up driven by its own show and hide tweens.
class WatchAdUnLock : public UnlockDialog {
    ENGINE_COMPONENT(WatchAdUnLock, UnlockDialog)
public:
    void AddInfo(engine::GameObject* target, const std::string& info, const std::string& itemtext,
                 const std::string& buyFunction, const std::string& watchadFunction);
    void Open();
    void Close() override;
};
