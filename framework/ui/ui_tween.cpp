/*
 * Tweens one property of an object between start, shown and hidden values, or jumps straight to
 * one of them. Show and Hide set the direction flags, queue the start notifications and call
 * PlayLeg, which builds and configures the tween. Its completion runs TweenOver, which calls the
 * listeners, sets the root object's active state and may start the tweens of another id.
 * Operations by id walk a process-wide registry that OnEnable fills and OnDisable and OnDestroy
 * clear, so a disabled instance is not reached by its id.
 */
#include "framework/ui/ui_tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER(UITween)
void UITween::Reflect(engine::TypeBuilder<UITween>& t) {
    t.Field("tweenType", &UITween::tweenType)
        .Field("tweenName", &UITween::tweenName)
        .Field("showTime", &UITween::showTime)
        .Field("hideTime", &UITween::hideTime)
        .Field("showDelayTime", &UITween::showDelayTime)
        .Field("hideDelayTime", &UITween::hideDelayTime)
        .Field("showEase", &UITween::showEase)
        .Field("hideEase", &UITween::hideEase)
        .Field("useShowAnmation", &UITween::useShowAnmation)
        .Field("useHideAnmation", &UITween::useHideAnmation)
        .Field("showAnimationCurve", &UITween::showAnimationCurve)
        .Field("hideAnimationgCurve", &UITween::hideAnimationgCurve)
        .Field("ignoreTimeScale", &UITween::ignoreTimeScale)
        .Field("showLoopTime", &UITween::showLoopTime)
        .Field("hideLoopTime", &UITween::hideLoopTime)
        .Field("showLoopType", &UITween::showLoopType)
        .Field("hideLoopType", &UITween::hideLoopType)
        .Field("autoPlay", &UITween::autoPlay)
        .Field("autoPlayThisID", &UITween::autoPlayThisID)
        .Field("isTweening", &UITween::isTweening)
        .Field("isRelated", &UITween::isRelated)
        .Field("isTransfromPosition", &UITween::isTransfromPosition)
        .Field("isSprite", &UITween::isSprite)
        .Field("isShow", &UITween::isShow)
        .Field("isHide", &UITween::isHide)
        .Field("useTweenOverCall", &UITween::useTweenOverCall)
        .Field("ShowOverNextIDToPlayer", &UITween::ShowOverNextIDToPlayer)
        .Field("HideOverNextIDToPlayer", &UITween::HideOverNextIDToPlayer)
        .Field("ShowOverNextIDToPlayerDelay", &UITween::ShowOverNextIDToPlayerDelay)
        .Field("HideOverNextIDToPlayerDelay", &UITween::HideOverNextIDToPlayerDelay)
        .Field("showOverIsUseShow", &UITween::showOverIsUseShow)
        .Field("HideOverIsUseShow", &UITween::HideOverIsUseShow)
        .Field("showStartPosition", &UITween::showStartPosition)
        .Field("showTargetPosition", &UITween::showTargetPosition)
        .Field("hidePosition", &UITween::hidePosition)
        .Field("showStartAngle", &UITween::showStartAngle)
        .Field("showTargetAngle", &UITween::showTargetAngle)
        .Field("hideAngle", &UITween::hideAngle)
        .Field("showStartScale", &UITween::showStartScale)
        .Field("showTargetScale", &UITween::showTargetScale)
        .Field("hideScale", &UITween::hideScale)
        .Field("showStartSize", &UITween::showStartSize)
        .Field("showTargetSize", &UITween::showTargetSize)
        .Field("hideSize", &UITween::hideSize)
        .Field("showStartColor", &UITween::showStartColor)
        .Field("showTargetColor", &UITween::showTargetColor)
        .Field("hideColor", &UITween::hideColor)
        .Field("startAlpha", &UITween::startAlpha)
        .Field("showTargetAlpha", &UITween::showTargetAlpha)
        .Field("hideAlpha", &UITween::hideAlpha)
        .Field("rootTarget", &UITween::rootTarget)
        .Field("showActive", &UITween::showActive)
        .Field("hideActive", &UITween::hideActive)
        .Field("TweenStartEvent", &UITween::TweenStartEvent)
        .Field("TweenOverEvent", &UITween::TweenOverEvent)
        .Method("Show", &UITween::Show)
        .Method("Hide", &UITween::Hide)
        .Method("SetShow", &UITween::SetShow)
        .Method("SetTarget", &UITween::SetTarget)
        .Method("SetHide", &UITween::SetHide)
        .Method("ShowAllThisName", &UITween::ShowAllThisName)
        .Method("HideAllThisName", &UITween::HideAllThisName)
        .Method("ShowUIByName", &UITween::ShowUIByName)
        .Method("HideUIByName", &UITween::HideUIByName)
        .Method("DoTweenStartEvent", &UITween::DoTweenStartEvent)
        .Method("DoTweenOverEvent", &UITween::DoTweenOverEvent)
        .Method("TweenOver", &UITween::TweenOver)
        .Method("ShowOverPlayNextTween", &UITween::ShowOverPlayNextTween)
        .Method("HideOverPlayNextTween", &UITween::HideOverPlayNextTween)
        .Method("SetActive", &UITween::SetActive);
}

// ---- Registry and operations by id ----

std::vector<engine::Ref<UITween>>& UITween::totalTweenList() {
    // Created on first use, so it exists for the earliest caller whatever the order of static
    // initialisation.
    static std::vector<engine::Ref<UITween>> list;
    return list;
}

namespace {

// Walks the registry by index, re-reading its length at every step: instances enabled by an
// operation during the walk (a root target switched on) are reached in the same walk.
template <typename F>
void ForEachWithId(const std::string& tweenId, F&& apply) {
    // An empty id matches nothing; otherwise all unnamed instances would act as one group.
    if (tweenId.empty()) return;
    auto& list = UITween::totalTweenList();
    for (size_t i = 0; i < list.size(); ++i) {
        // An entry may outlive its object until the next removal sweeps the list, so a dead
        // reference is passed over here.
        UITween* item = list[i].Get();
        if (item && item->tweenName == tweenId) apply(*item);
    }
}

}  // namespace

// Plays matching instances in registry order, including those already shown; ShowAllThisName is
// the variant that looks at a flag first.
void UITween::ShowTween(const std::string& tweenId) {
    ForEachWithId(tweenId, [](UITween& item) { item.Show(); });
}

void UITween::HideTween(const std::string& tweenId) {
    ForEachWithId(tweenId, [](UITween& item) { item.Hide(); });
}

void UITween::SetTweenShow(const std::string& tweenId) {
    ForEachWithId(tweenId, [](UITween& item) { item.SetShow(); });
}

void UITween::SetTweenTarget(const std::string& tweenId) {
    ForEachWithId(tweenId, [](UITween& item) { item.SetTarget(); });
}

void UITween::SetTweenHide(const std::string& tweenId) {
    ForEachWithId(tweenId, [](UITween& item) { item.SetHide(); });
}

// One running instance is enough for true. An empty or unknown id gives false, the same answer as
// for an id at rest.
bool UITween::GetIsTweening(const std::string& tweenId) {
    bool any = false;
    ForEachWithId(tweenId, [&any](UITween& item) { any = any || item.isTweening; });
    return any;
}

void UITween::AddTweenToList(UITween* item) {
    if (!item) return;
    auto& list = totalTweenList();
    // Keeps entries unique: an instance listed twice would be played twice by one call.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

// OnDisable and OnDestroy both call this, so an item that is no longer listed is a normal case and
// removes nothing.
void UITween::RemoveTweenFromList(UITween* item) {
    auto& list = totalTweenList();
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
    // Instances of worlds that are gone leave nothing behind.
    std::erase_if(list, [](const engine::Ref<UITween>& entry) { return !entry; });
}

// ---- Playing ----

namespace {

// The timing settings of one direction, chosen once in PlayLeg so that configuring the tween need
// not ask again. curve points at a member of the UITween, so a Leg must not outlive that instance.
struct Leg {
    float seconds;
    float delay;
    int loops;
    int loopType;
    bool useCurve;
    const EaseCurve* curve;
    engine::Ease ease;
};

}  // namespace

// Makes the tween of this instance's property towards the end value of its kind, after jumping
// to `from` unless relative; an empty handle when the kind has nothing to animate.
static engine::Tweener MakePropertyTween(UITween& self, bool showing, const Leg& leg) {
    using Type = UITween::UITweenType;
    engine::Tweener tween;
    switch (self.tweenType) {
        case Type::uiPosition: {
            // A show runs from start to target, a hide from target to hide value. A hide therefore
            // begins at the shown value, wherever the object is: with target x 0 and hide x 300,
            // an object standing at 120 first jumps to 0. isRelated leaves the jump out.
            engine::Vector3 from = showing ? self.showStartPosition : self.showTargetPosition;
            engine::Vector3 to = showing ? self.showTargetPosition : self.hidePosition;
            if (self.isTransfromPosition) {
                if (!self.isRelated) self.transform->SetLocalPosition(from);
                tween = engine::Tweens::LocalMove(self.transform, to, leg.seconds);
            } else if (engine::RectTransform* rect = self.GetRectTrandform()) {
                if (!self.isRelated) {
                    // Only z is set as a local coordinate. x and y are kept for the moment and
                    // then set as anchored coordinates, the same space the AnchorPos3D tween works
                    // in.
                    engine::Vector3 local = rect->LocalPosition();
                    rect->SetLocalPosition({local.x, local.y, from.z});
                    rect->SetAnchoredPosition({from.x, from.y});
                }
                tween = engine::Tweens::AnchorPos3D(rect, to, leg.seconds);
            }
            break;
        }
        case Type::uiScale:
            if (!self.isRelated)
                self.transform->SetLocalScale(showing ? self.showStartScale : self.showTargetScale);
            tween = engine::Tweens::Scale(self.transform, showing ? self.showTargetScale : self.hideScale,
                                          leg.seconds);
            break;
        case Type::uiRotate:
            if (!self.isRelated)
                self.transform->SetLocalEulerAngles(showing ? self.showStartAngle : self.showTargetAngle);
            tween = engine::Tweens::LocalRotate(self.transform,
                                                showing ? self.showTargetAngle : self.hideAngle, leg.seconds);
            break;
        case Type::uiRectTransfrom:
            if (engine::RectTransform* rect = self.GetRectTrandform()) {
                if (!self.isRelated) rect->SetSizeDelta(showing ? self.showStartSize : self.showTargetSize);
                tween = engine::Tweens::SizeDelta(rect, showing ? self.showTargetSize : self.hideSize,
                                                  leg.seconds);
            }
            break;
        case Type::uiColor: {
            engine::Color from = showing ? self.showStartColor : self.showTargetColor;
            engine::Color to = showing ? self.showTargetColor : self.hideColor;
            if (self.isSprite) {
                if (engine::Renderer* sprite = self.GetSpriteRender()) {
                    engine::Material* material = sprite->GetMaterial();
                    if (!self.isRelated) material->SetMainColor(from);
                    // The getter and setter run on later frames, when the renderer may be gone, so
                    // they share a checked handle. Without the renderer, reads give a default
                    // colour and writes are dropped.
                    engine::Ref<engine::Renderer> handle(sprite);
                    tween = engine::Tweens::To(
                        [handle] { return handle ? handle->GetMaterial()->GetMainColor() : engine::Color{}; },
                        [handle](engine::Color c) {
                            if (handle) handle->GetMaterial()->SetMainColor(c);
                        },
                        to, leg.seconds);
                    // To receives only two functions and cannot know the element behind them.
                    // Naming the renderer here lets JumpTo stop this tween through
                    // AnimatedElement, which returns the same renderer.
                    tween.SetTarget(sprite);
                }
            } else if (engine::Graphic* graphic = self.GetImage()) {
                if (!self.isRelated) graphic->SetColor(from);
                tween = engine::Tweens::ColorTo(graphic, to, leg.seconds);
            }
            break;
        }
        case Type::CanvasGroupAlpha:
            if (engine::CanvasGroup* group = self.GetCanvasGroup()) {
                if (!self.isRelated) group->SetAlpha(showing ? self.startAlpha : self.showTargetAlpha);
                tween =
                    engine::Tweens::Fade(group, showing ? self.showTargetAlpha : self.hideAlpha, leg.seconds);
            }
            break;
    }
    return tween;
}

namespace {

// The element the property tween of this kind belongs to, for stopping it; none when missing.
engine::Object* AnimatedElement(UITween& self) {
    using Type = UITween::UITweenType;
    // Must agree with the element MakePropertyTween animates for each kind, or JumpTo would leave
    // the old tween running. Position, scale and rotation share the transform, so a jump of one
    // also stops tweens of the others on that object.
    switch (self.tweenType) {
        case Type::uiPosition:
        case Type::uiScale:
        case Type::uiRotate:
            return self.transform;
        case Type::uiRectTransfrom:
            return self.GetRectTrandform();
        case Type::uiColor:
            if (self.isSprite) return self.GetSpriteRender();
            return self.GetImage();
        case Type::CanvasGroupAlpha:
            return self.GetCanvasGroup();
    }
    return nullptr;
}

// tweenType is a registered field, so it may hold a number outside the enum. A new kind needs this
// upper bound raised, besides a case in MakePropertyTween, AnimatedElement and ApplyState.
bool KindKnown(UITween::UITweenType type) {
    int value = static_cast<int>(type);
    return value >= 0 && value <= 5;
}

}  // namespace

void UITween::Show() {
    // A finished hide leaves the root at hideActive, off by default, so it is switched on again
    // before anything plays.
    if (rootTarget) rootTarget->SetActive(true);
    // TweenOver and SetActive learn the finished direction from these two flags alone; the
    // argument given to PlayLeg does not reach them.
    isShow = true;
    isHide = false;
    // The calls belong to this tween (dropped once it is gone), so they hold it plainly: a
    // closure of one pointer takes no memory of its own.
    engine::Tweens::DelayedCall(
        showDelayTime,
        [this] {
            gameObject->SendMessage("ZEKOUIShow", {}, engine::SendMessageOptions::DontRequireReceiver);
        },
        ignoreTimeScale, this);
    // Passes true where the message above passes ignoreTimeScale: with that field off and the time
    // scale at zero, this event still arrives while the message waits.
    engine::Tweens::DelayedCall(showDelayTime, [this] { TweenStartEvent.Invoke(); }, true, this);
    PlayLeg(true);
}

void UITween::Hide() {
    // The root has to be on during a hide as well, or the motion would not be seen; hideActive is
    // applied only once the tween is over.
    if (rootTarget) rootTarget->SetActive(true);
    isShow = false;
    isHide = true;
    engine::Tweens::DelayedCall(
        hideDelayTime,
        [this] {
            gameObject->SendMessage("ZEKOUIHide", {}, engine::SendMessageOptions::DontRequireReceiver);
        },
        ignoreTimeScale, this);
    PlayLeg(false);
}

void UITween::PlayLeg(bool showing) {
    // Show and Hide have already set the flags and queued their notifications by now. Each early
    // return here leaves those in place, does not touch isTweening and starts no tween, so this
    // leg brings no TweenOver.
    if (!KindKnown(tweenType)) return;
    Leg leg = showing ? Leg{showTime,        showDelayTime,       showLoopTime, showLoopType,
                            useShowAnmation, &showAnimationCurve, showEase}
                      : Leg{hideTime,        hideDelayTime,        hideLoopTime, hideLoopType,
                            useHideAnmation, &hideAnimationgCurve, hideEase};
    // A missing canvas group is passed over silently, while a missing element of another kind
    // reaches the warning below.
    if (tweenType == UITweenType::CanvasGroupAlpha && !GetCanvasGroup()) return;
    engine::Tweener tween = MakePropertyTween(*this, showing, leg);
    if (!tween.IsActive()) {
        engine::Log::Warning(
            "UITween \"" + tweenName + "\": " + Name() + " lacks the element its kind animates", this);
        return;
    }
    // The delay holds back the motion, not the jump made by MakePropertyTween: with showDelayTime
    // 0.5 the object stands at its start value for half a second. SetCallbackOwner ties the
    // completion to this component, which is why OnComplete can capture plain this.
    tween.SetDelay(leg.delay)
        .SetLoops(leg.loops, static_cast<engine::LoopType>(leg.loopType))
        .SetUpdate(ignoreTimeScale)
        .SetRelative(isRelated)
        .SetCallbackOwner(this)
        .OnComplete([this] { TweenOver(); });
    isTweening = true;
    if (leg.useCurve) {
        // The tween evaluates the curve on later frames, after leg is gone, so the closure owns a
        // copy. Editing the curve field affects the next play, not the running one.
        EaseCurve curve = *leg.curve;
        tween.SetEase(engine::EaseFunction([curve](float t) { return curve.Evaluate(t); }));
    } else {
        tween.SetEase(static_cast<int>(leg.ease));  // by number: one out of range is logged
    }
}

void UITween::TweenOver() {
    // The callback, the event and the chained tweens may destroy this component, so the handle is
    // tested after each of them before a member is touched again.
    engine::Ref<UITween> self(this);
    if (OverCallBack) {
        // Runs as a copy because the callback may assign OverCallBack, which would destroy the
        // function while it is executing.
        auto call = OverCallBack;
        call();
        if (!self) return;
        OverCallBack = nullptr;
    }
    TweenOverEvent.Invoke();
    if (!self) return;
    // Cleared after the listeners have run, so GetIsTweening still answers true when they ask
    // about this id.
    isTweening = false;
    SetActive();
    if (!useTweenOverCall) return;
    // The next id is started only with useTweenOverCall on. A delay of exactly 0 starts it within
    // this call; another value goes through a timer.
    if (isShow && !ShowOverNextIDToPlayer.empty()) {
        if (ShowOverNextIDToPlayerDelay == 0) {
            ShowOverPlayNextTween();
        } else {
            // No owner is passed, so the captured handle decides at the end of the delay whether
            // this component still exists.
            engine::Tweens::DelayedCall(
                ShowOverNextIDToPlayerDelay,
                [self] {
                    if (self) self->ShowOverPlayNextTween();
                },
                ignoreTimeScale);
        }
    }
    if (!self) return;
    if (isHide && !HideOverNextIDToPlayer.empty()) {
        if (HideOverNextIDToPlayerDelay == 0) {
            HideOverPlayNextTween();
        } else {
            engine::Tweens::DelayedCall(
                HideOverNextIDToPlayerDelay,
                [self] {
                    if (self) self->HideOverPlayNextTween();
                },
                ignoreTimeScale);
        }
    }
}

void UITween::ShowOverPlayNextTween() {
    // The flag picks the direction of the next tweens, not of this one: with showOverIsUseShow
    // false, the end of this show hides the instances under the next id.
    if (showOverIsUseShow)
        ShowTween(ShowOverNextIDToPlayer);
    else
        HideTween(ShowOverNextIDToPlayer);
}

void UITween::HideOverPlayNextTween() {
    // The flag is true by default, so the end of a hide shows the next id: one panel leaves and
    // another enters.
    if (HideOverIsUseShow)
        ShowTween(HideOverNextIDToPlayer);
    else
        HideTween(HideOverNextIDToPlayer);
}

void UITween::ShowAllThisName() {
    // Looks only at this instance's flag. If it is already shown, nothing is played, even when
    // others with the same id are still hidden.
    if (!isShow) ShowTween(tweenName);
}

void UITween::HideAllThisName() {
    if (!isHide) HideTween(tweenName);
}

void UITween::ShowUIByName() {
    // Has no such check, so it plays the whole id again even when this instance is already shown.
    ShowTween(tweenName);
}

void UITween::HideUIByName() {
    HideTween(tweenName);
}

void UITween::DoTweenStartEvent() {
    // Raises the event by hand: nothing is played and no flag changes.
    TweenStartEvent.Invoke();
}

void UITween::DoTweenOverEvent() {
    TweenOverEvent.Invoke();
}

void UITween::SetActive() {
    if (!rootTarget) return;
    // With both flags clear, as before a first show or hide, the root keeps its state.
    if (isShow) rootTarget->SetActive(showActive);
    // Switching the root may run code that destroys it, hence the second test. If data has set
    // both flags, the hide value is applied last and stays.
    if (rootTarget && isHide) rootTarget->SetActive(hideActive);
}

// ---- Jumps ----

void UITween::SetShow() {
    // The start value is the state before a show, so it counts as hidden: the flags match those of
    // SetHide, the root gets hideActive, and ShowAllThisName will play afterwards.
    isShow = false;
    isHide = true;
    JumpTo(State::Start);
}

void UITween::SetTarget() {
    // Gives the end state of a show without playing it: the root gets showActive, but no message,
    // event or chained tween follows.
    isShow = true;
    isHide = false;
    JumpTo(State::Shown);
}

void UITween::SetHide() {
    isShow = false;
    isHide = true;
    JumpTo(State::Hidden);
}

void UITween::JumpTo(State state) {
    engine::Object* element = KindKnown(tweenType) ? AnimatedElement(*this) : nullptr;
    // A skipped jump leaves the property and isTweening alone, yet SetActive below still runs, so
    // the root follows the flags even when there is nothing to animate.
    bool skip = !KindKnown(tweenType) || (tweenType == UITweenType::CanvasGroupAlpha && !element);
    if (!skip) {
        // Has to come before ApplyState, or a running tween would overwrite the new value on its
        // next step.
        if (element) engine::Tweens::Kill(element, false);
        ApplyState(state);
        isTweening = false;
    }
    SetActive();
}

void UITween::ApplyState(State state) {
    // Generic so that one choice serves vectors, colours and numbers: with alphas 0, 1 and 0.2,
    // State::Shown gives 1 and State::Hidden gives 0.2.
    auto pick = [state](const auto& start, const auto& shown, const auto& hidden) {
        return state == State::Start ? start : (state == State::Shown ? shown : hidden);
    };
    // The values are applied as absolute ones; isRelated matters only to a played tween.
    switch (tweenType) {
        case UITweenType::uiPosition: {
            engine::Vector3 value = pick(showStartPosition, showTargetPosition, hidePosition);
            if (isTransfromPosition) {
                transform->SetLocalPosition(value);
            } else if (engine::RectTransform* rect = GetRectTrandform()) {
                // Uses the same split of z and anchored x, y as MakePropertyTween, so a jump lands
                // where an absolute tween would end.
                engine::Vector3 local = rect->LocalPosition();
                rect->SetLocalPosition({local.x, local.y, value.z});
                rect->SetAnchoredPosition({value.x, value.y});
            }
            break;
        }
        case UITweenType::uiScale:
            transform->SetLocalScale(pick(showStartScale, showTargetScale, hideScale));
            break;
        case UITweenType::uiRotate:
            transform->SetLocalEulerAngles(pick(showStartAngle, showTargetAngle, hideAngle));
            break;
        case UITweenType::uiRectTransfrom:
            if (engine::RectTransform* rect = GetRectTrandform())
                rect->SetSizeDelta(pick(showStartSize, showTargetSize, hideSize));
            break;
        case UITweenType::uiColor: {
            engine::Color value = pick(showStartColor, showTargetColor, hideColor);
            if (isSprite) {
                if (engine::Renderer* sprite = GetSpriteRender()) sprite->GetMaterial()->SetMainColor(value);
            } else if (engine::Graphic* graphic = GetImage()) {
                graphic->SetColor(value);
            }
            break;
        }
        case UITweenType::CanvasGroupAlpha:
            if (engine::CanvasGroup* group = GetCanvasGroup())
                group->SetAlpha(pick(startAlpha, showTargetAlpha, hideAlpha));
            break;
    }
}

// ---- Elements ----

engine::RectTransform* UITween::GetRectTrandform() {
    // Looked up on first need and again once the cached component is gone. A failed lookup is not
    // remembered, so a component added later is found; until then callers get null and must test
    // for it.
    if (!rect_) rect_ = engine::ComponentCast<engine::RectTransform>(transform);
    return rect_.Get();
}

engine::Graphic* UITween::GetImage() {
    if (!graphic_) graphic_ = GetComponent<engine::Graphic>();
    return graphic_.Get();
}

engine::CanvasGroup* UITween::GetCanvasGroup() {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    return canvasGroup_.Get();
}

engine::Renderer* UITween::GetSpriteRender() {
    return GetComponent<engine::Renderer>();
}

// ---- Lifecycle ----

void UITween::Awake() {
    // isTweening is a registered field and may arrive as true from data, although no tween has
    // been started yet.
    isTweening = false;
    GetRectTrandform();
    SetActive();
}

void UITween::OnEnable() {
    AddTweenToList(this);
}

void UITween::Start() {
    // autoPlay plays this instance alone, while autoPlayThisID plays all registered instances with
    // its id. OnEnable runs before Start, so this one is already among them; with an empty id the
    // second call does nothing.
    if (autoPlay) Show();
    if (autoPlayThisID) ShowTween(tweenName);
}

void UITween::OnDisable() {
    RemoveTweenFromList(this);
}

void UITween::OnDestroy() {
    // Usually OnDisable has removed the entry already; this call then only sweeps out dead
    // references.
    RemoveTweenFromList(this);
}
