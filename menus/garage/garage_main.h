#pragma once
#include "engine/core/behaviour.h"
#include "framework/ui/widget.h"

// The garage scene's start hook.
class GarageMain : public engine::Behaviour {
    ENGINE_COMPONENT(GarageMain, engine::Behaviour)
public:
    void Start() override;
};

// The garage's screen shell on the widget stack; the base's behaviour serves it.
class GarageW : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(GarageW, Orbix::Widget::Widget)
};
