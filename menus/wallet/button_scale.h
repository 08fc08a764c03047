#pragma once
#include "framework/ui/tranform_scale_tween.h"

// Pulses a currency icon when its currency's bus message arrives ("DoCashScale" is posted when
// cash is gained; "DoKeyScale" and "DoDiamondScale" for keys and diamonds).
class ButtonScale : public TranformScaleTween {
    ENGINE_COMPONENT(ButtonScale, TranformScaleTween)
public:
    enum class tokenType { cash = 0, key = 1, diamond = 2 };

    tokenType _type = tokenType::cash;

    void Start() override;
    void DoCashScale() { DoScale(); }
    void DoKeyScale() { DoScale(); }
    void DoDiamondScale() { DoScale(); }
};
