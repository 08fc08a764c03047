#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "services/promotion/views/promot_moregame_tap_button.h"
#include "services/promotion/views/promot_scroll_list.h"

namespace Lumora {

// One tab of the more-games window: its button, its page and the page's game list, if any.
struct PromotMoregamesTap {
    int tapIndex = -1;
    bool disactiveInHide = true;
    engine::Ref<PromotMoregameTapButton> tapButton;
    engine::Ref<engine::RectTransform> tapWindow;
    engine::Ref<PromotScrollList> scrollList;

    void SetButtonStateView(bool selected) const {
        if (tapButton) tapButton->SetButtonStateView(selected);
    }
    void CaculateScrollContentSize() const {
        if (scrollList) scrollList->CaculateScrollContentSize();
    }
    static const PromotMoregamesTap* GetTapByButton(const std::vector<PromotMoregamesTap>& taps,
                                                    const PromotMoregameTapButton* button);
    static void Reflect(engine::RecordBuilder<PromotMoregamesTap>& r);
};

// The promotion's own full-screen window with tabs: choosing a tab slides the old page out and the
// new one in (forward to the left, back to the right), in real time so it works while the game is
// paused. Made by the promotion manager from its template and kept across scenes.
class PromotMoregames : public engine::Behaviour {
    ENGINE_COMPONENT(PromotMoregames, engine::Behaviour)
public:
    bool destroyToClose = true;
    engine::Ease hideTweenType = engine::Ease::Unset;
    engine::Ease showTweenType = engine::Ease::Unset;
    float tweenDuration = 0;
    engine::Ref<engine::RectTransform> leftSideHideTransform;
    engine::Ref<engine::RectTransform> centerShowTransform;
    engine::Ref<engine::RectTransform> rightSideHideTransform;
    std::vector<engine::Tweener> inTweeningTweens;
    std::vector<PromotMoregamesTap> taps;

    engine::Vector2 leftSideHidePosition() const { return PositionOf(leftSideHideTransform); }
    engine::Vector2 centerShowPosition() const { return PositionOf(centerShowTransform); }
    engine::Vector2 rightSideHidePosition() const { return PositionOf(rightSideHideTransform); }
    // The tab shown (none before the first is shown, or when the starting button has no tab).
    const PromotMoregamesTap* currentTap() const { return currentTap_; }

    void InitTapWindows();
    void InitTapWindows(const PromotMoregamesTap* initTap);
    void ChangeToTap(const PromotMoregamesTap* nextTap, bool withoutTween);
    void OnTapClick(PromotMoregameTapButton* tapButton);
    void Close();
    void CaculateScrollContentSize();

    void Start() override { InitTapWindows(); }

private:
    static engine::Vector2 PositionOf(const engine::Ref<engine::RectTransform>& rect) {
        return rect ? rect->anchoredPosition : engine::Vector2{};
    }
    void Park(const PromotMoregamesTap& tap);
    void TweenTap(const PromotMoregamesTap& tap, engine::Vector2 initValue, engine::Vector2 endValue, engine::Ease ease,
                  bool disactiveInComplete);

    // The template names the starting tab by its button.
    PromotMoregamesTap startTap_;
    const PromotMoregamesTap* currentTap_ = nullptr;
};

}  // namespace Lumora
