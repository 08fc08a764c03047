#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/ease_curve.h"

namespace engine {
class RectTransform;
class Graphic;
class CanvasGroup;
class Renderer;
}  // namespace engine

// Animates one property of its own object: a show (start value to target value) and a hide
// (target value to hide value). Every enabled instance is reachable by its id `tweenName`
// through the static operations, so any screen can show or hide a named piece of the interface.
class UITween : public engine::Behaviour {
    ENGINE_COMPONENT(UITween, engine::Behaviour)
public:
    enum class UITweenType {
        uiPosition = 0,
        uiScale = 1,
        uiRotate = 2,
        uiRectTransfrom = 3,
        uiColor = 4,
        CanvasGroupAlpha = 5,
    };

    UITweenType tweenType = UITweenType::uiPosition;
    std::string tweenName;

    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelayTime = 0;
    float hideDelayTime = 0;
    engine::Ease showEase = engine::Ease::Linear;
    engine::Ease hideEase = engine::Ease::Linear;
    bool useShowAnmation = false;
    bool useHideAnmation = false;
    EaseCurve showAnimationCurve;
    EaseCurve hideAnimationgCurve;
    bool ignoreTimeScale = true;
    int showLoopTime = 1;
    int hideLoopTime = 1;
    int showLoopType = 0;  // 0 Restart, 1 Yoyo, 2 Incremental
    int hideLoopType = 0;
    bool autoPlay = false;
    bool autoPlayThisID = false;
    bool isTweening = false;
    bool isRelated = false;
    bool isTransfromPosition = false;
    bool isSprite = false;
    bool isShow = false;
    bool isHide = false;

    bool useTweenOverCall = false;
    std::string ShowOverNextIDToPlayer;
    std::string HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0;
    float HideOverNextIDToPlayerDelay = 0;
    bool showOverIsUseShow = true;
    bool HideOverIsUseShow = true;

    engine::Vector3 showStartPosition, showTargetPosition, hidePosition;
    engine::Vector3 showStartAngle, showTargetAngle, hideAngle;
    engine::Vector3 showStartScale, showTargetScale, hideScale;
    engine::Vector2 showStartSize, showTargetSize, hideSize;
    engine::Color showStartColor{0, 0, 0, 0}, showTargetColor{0, 0, 0, 0}, hideColor{0, 0, 0, 0};
    float startAlpha = 0, showTargetAlpha = 0, hideAlpha = 0;

    engine::Ref<engine::GameObject> rootTarget;
    bool showActive = true;
    bool hideActive = false;

    // Set by code: called once at the next completion, then cleared.
    std::function<void()> OverCallBack;
    engine::UIEvent TweenStartEvent;
    engine::UIEvent TweenOverEvent;

    // Enabled instances in the order they were enabled; lives for the process, not a scene.
    static std::vector<engine::Ref<UITween>>& totalTweenList();

    static void ShowTween(const std::string& tweenId);
    static void HideTween(const std::string& tweenId);
    static void SetTweenShow(const std::string& tweenId);
    static void SetTweenTarget(const std::string& tweenId);
    static void SetTweenHide(const std::string& tweenId);
    static bool GetIsTweening(const std::string& tweenId);
    static void AddTweenToList(UITween* item);
    static void RemoveTweenFromList(UITween* item);

    void Show();
    void Hide();
    void SetShow();
    void SetTarget();
    void SetHide();
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();
    void DoTweenStartEvent();
    void DoTweenOverEvent();
    void TweenOver();
    void ShowOverPlayNextTween();
    void HideOverPlayNextTween();
    void SetActive();

    engine::RectTransform* GetRectTrandform();
    engine::Graphic* GetImage();
    engine::CanvasGroup* GetCanvasGroup();
    // The renderer whose material tint stands for a 2D sprite's tint; looked up at every use.
    engine::Renderer* GetSpriteRender();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Start, Shown, Hidden };
    void PlayLeg(bool showing);
    void JumpTo(State state);
    void ApplyState(State state);

    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::Graphic> graphic_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
};
