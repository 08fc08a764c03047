#pragma once
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "services/ads/sdk_component.h"

// A watch-an-ad button whose owner decides what the ad is for. Every frame it shows its available
// or unavailable text and picture by SDKManager::IsRewardAdReady() (changed only when readiness
// changes). It does not start the ad itself: a click with one ready runs availableAction, then
// availableActionButton(this), whose owner calls SDKManager::WatchRewardAd with the button; the
// pay-out then runs finishWatchAdAction and finishWatchAdActionButton(this). Without an ad a click
// runs noAvailableAction, noAvailableActionButton(this) and, when showNoVailableAdDialog is set,
// the tip "No Ad Available!\nPLEASE CHECK YOUR INTERNET CONNECTION.". All actions are events
// bindable in content (an "...ActionButton" binding without an argument receives the button).
class RewardWatchAdButton : public SDKComponent {
    ENGINE_COMPONENT(RewardWatchAdButton, SDKComponent)
public:
    using ButtonEvent = engine::BasicUIEvent<RewardWatchAdButton*>;

    engine::Ref<engine::Text> adStateAvailableText;
    engine::Ref<engine::Text> adStateNoAvailableText;
    engine::Ref<engine::Image> adStateImage;
    engine::Ref<engine::Sprite> availableSprite;
    engine::Ref<engine::Sprite> noAvailableSprite;
    bool showNoVailableAdDialog = true;

    engine::UIEvent availableAction;
    ButtonEvent availableActionButton;
    engine::UIEvent noAvailableAction;
    ButtonEvent noAvailableActionButton;
    engine::UIEvent finishWatchAdAction;
    ButtonEvent finishWatchAdActionButton;

    // Bound to the button's click in content.
    void OnClickWatchVideo();
    // The no-ad tip, when showNoVailableAdDialog is set.
    void OnClickNoAvailableVideo();
    void OnRewardAdCompleted() override;

    // Readiness as last shown.

    void Update() override;

protected:
    // Puts the available or unavailable look on.
    virtual void ApplyLook(bool available);

private:
    int shownAvailable_ = -1;  // -1 until the first frame shows a look
};

// The same button for list items and the daily bonus: its picture also takes the sprite's own
// size after each change.
class RewardWatchAdButtonItem : public RewardWatchAdButton {
    ENGINE_COMPONENT(RewardWatchAdButtonItem, RewardWatchAdButton)
protected:
    void ApplyLook(bool available) override;
};
