#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

// The contact-information panel's actions, for its buttons to call.
class FillInfo : public engine::Behaviour {
    ENGINE_COMPONENT(FillInfo, engine::Behaviour)
public:
    static constexpr const char* kResourceName = "InfoContact";

    engine::Ref<engine::Text> contactText;

    void ClosePanel();
    // Copies the contact text to the system clipboard.
    void CopyToBoard();
    // Opens a panel made from the resource "InfoContact".
    void OpenInfo();
};
