#pragma once
#include "engine/core/behaviour.h"

// The back key (Escape, a phone's back key) as a press of a screen's own back or close button.
// Of the buttons carrying one that a player could tap now (shown, interactable and not covered),
// the one with the highest `priority` takes the key, so a pop-up's close goes before its screen's
// back.
class BackKeyButton : public engine::Behaviour {
    ENGINE_COMPONENT(BackKeyButton, engine::Behaviour)
public:
    int priority = 0;

    // Whether a player could press this one's button now.
    bool Pressable();
    void Update() override;
};
