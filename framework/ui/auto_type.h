#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

// Types a text's own content letter by letter after a blinking cursor, then starts over, on game
// time.
class AutoType : public engine::Behaviour {
    ENGINE_COMPONENT(AutoType, engine::Behaviour)
public:
    float letterPause = 0.1f;
    engine::Ref<engine::Text> Typer;
    bool AutoPlay = false;
    std::string message;

    void Start() override;
    void StartTyping();
    void StopTyping();

private:
    engine::Routine TypeText();
};
