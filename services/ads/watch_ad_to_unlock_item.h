#pragma once
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/sdk_component.h"

// The scene's shared unlock pop-up: buy an item or watch a rewarded ad for it. It knows nothing of
// the item: the opener passes a question, a price text, a target and two method names, and the
// pop-up calls the target's components back by name. Shown and hidden through the tween id
// "WatchAdToUnlockItem".
class WatchAdToUnlockItem : public SDKComponent {
    ENGINE_COMPONENT(WatchAdToUnlockItem, SDKComponent)
public:
    static constexpr const char* kTweenId = "WatchAdToUnlockItem";

    // The pop-up in use; found among the active objects on the first AddInfo.
    static inline engine::Ref<WatchAdToUnlockItem> sington;

    engine::Ref<engine::Text> info;
    engine::Ref<engine::Text> itembuyText;
    engine::Ref<engine::Image> buttonimage;
    engine::Ref<engine::Sprite> noad;
    engine::Ref<engine::Sprite> havead;
    engine::Ref<engine::GameObject> messTarget;
    std::string buyFunction;
    // Empty disables the watch choice.
    std::string watchadFunction;

    // Shows the pop-up (centred at scale 1) with the question and price, and remembers the target
    // and method names, replacing those of an earlier opening. Logs and does nothing when the scene
    // has no such pop-up.
    static void AddInfo(engine::GameObject* target, const std::string& info, const std::string& itemtext,
                        const std::string& buyFunction, const std::string& watchadFunction);
    // Hides the pop-up at once; nothing before any opening.
    static void CloseInfo();

    void Close();
    // Buy button: calls buyFunction on the target, then closes.
    void OnBuy();
    // Watch button: nothing when watchadFunction is empty; else a rewarded ad when one is ready,
    // otherwise the no-ad tip (the pop-up stays open).
    void OnWatchAd();
    // Calls watchadFunction on the target, then closes.
    void OnRewardAdCompleted() override;

    void Update() override;

private:
    void CallTarget(const std::string& method);
};
