#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

// A lever knob placed between its down and up stops by a fraction 0..1.
class UIContrMover : public engine::Behaviour {
    ENGINE_COMPONENT(UIContrMover, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> downPoint;
    engine::Ref<engine::RectTransform> upPoint;
    engine::Ref<engine::Image> moverImage;
    float pecent = 0.01f;
    bool canUse = true;
    float dtime = 0.1f;

    void FreshPositionWithValue(float _pecent);
    void FreshPosition() { FreshPositionWithValue(pecent); }
};
