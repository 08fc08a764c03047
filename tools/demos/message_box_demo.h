#pragma once
#include <string>

#include "engine/core/behaviour.h"

// Buttons of a test scene that open the message box in each of its layouts.
class MessageBoxDemo : public engine::Behaviour {
    ENGINE_COMPONENT(MessageBoxDemo, engine::Behaviour)
public:
    void ShowOkTip();
    void ShowYesNo();
    void ShowOption();
    void ShowMessage(std::string text) { Tip(text); }
    // A tip with the text and "Get it", without callback: how every answer is shown.
    static void Tip(const std::string& text);
};
