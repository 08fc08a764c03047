#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

// Shows an interface rectangle's layout values every frame, with where its pivot sits in the parent
// (normalised), and can collapse its anchors onto that point without moving or resizing it.
class RectLayoutInfoViewer : public engine::Behaviour {
    ENGINE_COMPONENT(RectLayoutInfoViewer, engine::Behaviour)
public:
    struct RectValueInfo {
        engine::Vector2 anchoredPosition;
        engine::Vector3 anchoredPosition3D;
        engine::Vector2 anchorMax, anchorMin, offsetMax, offsetMin, pivot;
        engine::Rect rect;
        engine::Vector2 rectSize;
        engine::Vector2 sizeDelta;
        engine::Vector2 inParentAnchor;

        void GetValueInfo(engine::RectTransform* rectangle);
    };

    engine::Ref<engine::RectTransform> targetRect;
    RectValueInfo valueInfo;

    // What the editor does when the component is added: look at its own rectangle.
    void Reset();
    void Update() override;
    void SetHorizontalToParentAnchor();
    void SetVerticalToParentAnchor();
    void SetAllAnchorToParentAnchor();

    static void SetToParentAnchorByAxis(engine::RectTransform* rectangle, engine::Vector2 inParentAnchor,
                                        engine::RectTransform::Axis axis);
    static void SetToParentAnchorBothAxis(engine::RectTransform* rectangle, engine::Vector2 inParentAnchor);
    static engine::Vector2 CaculateInParentAnchor(engine::RectTransform* rectangle);
    static float CaculateAnchorPosition(float currentPosition, float parentSizeValue, float contentAnchorMin,
                                        float contentAnchorMax, float contentPivot);
};
