/*
 * Carries out a screen's show and hide: the event fires first, then the object and its tween
 * change, then m_isActive is set. An animated hide leaves the object active until the tween's
 * OverCallBack turns it off, so IsActive is already false while the screen is still moving.
 */
#include "framework/ui/widget.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/ui_tween.h"

ENGINE_REGISTER_AS(Orbix::Widget::Widget, "Widget")

namespace Orbix::Widget {

void Widget::Reflect(engine::TypeBuilder<Widget>& t) {
    t.Field("m_id", &Widget::m_id)
        .Field("m_isPool", &Widget::m_isPool)
        .Field("m_isDialog", &Widget::m_isDialog)
        .Field("OnShow", &Widget::OnShow)
        .Field("OnHide", &Widget::OnHide)
        .Method("Show", &Widget::Show)
        .Method("Hide", &Widget::Hide)
        .Method("SetShow", &Widget::SetShow)
        .Method("SetHide", &Widget::SetHide)
        .Method("Init", &Widget::Init)
        .Method("UpdateWidget", &Widget::UpdateWidget)
        .Method("DestroyWidget", &Widget::DestroyWidget);
}

// Assigns only when a tween is found, so one given earlier through SetUITweens is kept.
void Widget::Awake() {
    if (auto* tween = gameObject->GetComponent<UITween>()) m_tween = tween;
}

UITween* Widget::UITweens() {
    if (!m_tween) m_tween = gameObject->GetComponent<UITween>();
    return m_tween.Get();
}

void Widget::SetUITweens(UITween* tween) { m_tween = tween; }

engine::CanvasGroup* Widget::CanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = gameObject->GetComponent<engine::CanvasGroup>();
    if (!m_canvasGroup)
        engine::Log::Warning("<color=red>Please attach a CanvasGroup to the widget object:</color> " + Name(), this);
    return m_canvasGroup.Get();
}

// Leaves an idle tween alone. Before a hide it uses SetTarget, the call Show makes to jump to the
// shown state, so the hide starts from there.
void Widget::StopRunningTween(UITween& tween, bool towardsShow) {
    if (!tween.isTweening) return;
    if (towardsShow) tween.SetShow();
    else tween.SetTarget();
}

void Widget::Show(bool IsPlayTween) {
    OnShow.Invoke();
    gameObject->SetActive(true);
    if (UITween* tween = UITweens()) {
        // A finish callback left by an earlier hide would turn the screen off again.
        tween->OverCallBack = nullptr;
        if (IsPlayTween) {
            StopRunningTween(*tween, true);
            tween->Show();
        } else {
            tween->SetTarget();
        }
    }
    m_isActive = true;
    // A push may have switched the group off while this screen was covered.
    if (auto* group = CanvasGroup()) group->interactable = true;
}

void Widget::Hide(bool IsPlayTween) {
    OnHide.Invoke();
    UITween* tween = UITweens();
    if (IsPlayTween && tween) {
        StopRunningTween(*tween, false);
        engine::Ref<engine::GameObject> screen = gameObject;
        // Captures a checked reference because the object may be destroyed before the tween ends.
        // It is set before the hide starts, so the end of the tween finds it in place.
        tween->OverCallBack = [screen] {
            if (screen) screen->SetActive(false);
        };
        tween->Hide();
    } else {
        if (!IsPlayTween && tween) tween->SetHide();
        gameObject->SetActive(false);
    }
    m_isActive = false;
}

void Widget::DestroyWidget() { engine::Destroy(gameObject); }

}  // namespace Orbix::Widget
