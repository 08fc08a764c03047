/*
 * Runs the typing as a coroutine: a blinking cursor, the message one character at a time, a pause,
 * then a fresh start. Start must run first, since it moves the text's content into `message` and
 * clears the text.
 */
#include "framework/ui/auto_type.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/ui/utf8_characters.h"

ENGINE_REGISTER(AutoType)
void AutoType::Reflect(engine::TypeBuilder<AutoType>& t) {
    t.Field("letterPause", &AutoType::letterPause)
        .Field("Typer", &AutoType::Typer)
        .Field("AutoPlay", &AutoType::AutoPlay)
        .Method("StartTyping", &AutoType::StartTyping)
        .Method("StopTyping", &AutoType::StopTyping);
}

namespace {
constexpr float kCursorStepSeconds = 0.2f;
constexpr int kCursorSteps = 9;  // the cursor shows five times
constexpr float kHoldSeconds = 5;
}  // namespace

void AutoType::Start() {
    if (!Typer) {
        engine::Log::Warning("AutoType: no text to type into on " + Name(), this);
        return;
    }
    message = Typer->GetText();
    Typer->SetText("");
    if (AutoPlay) StartTyping();
}

void AutoType::StartTyping() {
    if (!Typer) return;
    Typer->gameObject->SetActive(true);
    Typer->SetText("");
    StartCoroutine(TypeText());
}

void AutoType::StopTyping() {
    // Stopping the coroutines also breaks the endless restart; the text object is then hidden
    // until StartTyping shows it again.
    StopAllCoroutines();
    if (Typer) Typer->gameObject->SetActive(false);
}

engine::Routine AutoType::TypeText() {
    for (int step = 0; step < kCursorSteps; ++step) {
        if (!Typer) co_return;
        // Even steps 0 to 8 show the cursor and odd ones clear it: 9 steps of 0.2 seconds, 1.8 in
        // all.
        Typer->SetText(step % 2 == 0 ? "_" : "");
        co_await engine::WaitForSeconds{kCursorStepSeconds};
    }
    if (!Typer) co_return;
    Typer->SetText("");
    for (const std::string& character : Utf8Characters(message)) {
        // Tested after each wait, as the text may have been destroyed meanwhile.
        if (!Typer) co_return;
        Typer->SetText(Typer->GetText() + character);
        co_await engine::NextFrame{};
        co_await engine::WaitForSeconds{letterPause};
    }
    co_await engine::WaitForSeconds{kHoldSeconds};
    // Starts a new coroutine, and this one ends.
    StartTyping();
}
