#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/i_widget.h"
#include "framework/ui/widget_name.h"

class UITween;
namespace engine {
class CanvasGroup;
}

namespace Orbix::Widget {

// Raised at the start of every show and hide; bound in the scene.
using WidgetEvent = engine::UIEvent;

// Base of every screen on the widget stack: its id, its show and hide through the UITween on its
// own object, and its canvas group.
class Widget : public engine::Behaviour, public IWidget {
    ENGINE_COMPONENT(Widget, engine::Behaviour)
public:
    WidgetEvent OnShow;
    WidgetEvent OnHide;

    WidgetName Id() const override { return m_id; }
    void SetId(WidgetName id) override { m_id = id; }
    bool IsActive() const override { return m_isActive; }
    void SetIsActive(bool active) override { m_isActive = active; }
    bool IsPoolOnLoad() const override { return m_isPool; }
    void SetIsPoolOnLoad(bool pool) override { m_isPool = pool; }
    bool IsDialogWidget() const { return m_isDialog; }
    void SetIsDialogWidget(bool dialog) { m_isDialog = dialog; }

    // Activates the object, plays the show animation (or jumps to the shown state) and makes the
    // canvas group interactable.
    void Show(bool IsPlayTween) final;
    // Plays the hide animation and deactivates the object when it ends (at once without one).
    void Hide(bool IsPlayTween) final;
    void SetShow() { Show(false); }
    void SetHide() { Hide(false); }

    // Screens override these: the stack calls Init on every push before Show, UpdateWidget on
    // request (a composite every frame for its listed screens).
    void Init() override {}
    void UpdateWidget() override {}
    void DestroyWidget() override;

    // The tween on the screen's own object (cached once found), or none.
    UITween* UITweens();
    void SetUITweens(UITween* tween);
    // The canvas group on the screen's own object (cached once found); none, with a reminder in the
    // log, when the object has none.
    engine::CanvasGroup* CanvasGroup();

    // Caches the tween of the screen's object.
    void Awake() override;

protected:
    WidgetName m_id = WidgetName::None;
    bool m_isActive = false;
    bool m_isPool = false;
    bool m_isDialog = false;
    engine::Ref<UITween> m_tween;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;

private:
    // A show or hide still animating would end later and act on the screen (the hide's end turns
    // it off); a new request stops it first.
    void StopRunningTween(UITween& tween, bool towardsShow);
};

}  // namespace Orbix::Widget
