#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <string>

namespace engine {

// Turns SDL's events into engine::Input: keys by name, typed text, the mouse (also the primary touch, finger
// 0), fingers of a touch screen, game controllers (sticks as "LeftX"..., buttons as "ButtonA"...).
// Positions become pixels from the bottom left of the drawable.
class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // `pixelsPerPoint` maps window coordinates to drawable pixels; `drawableWidth`/`Height` is
    // the drawable's size. Pointer events are left out while `pointerTaken` (a developer window
    // has the mouse), key and text events while `keysTaken`.
    void Handle(const SDL_Event& event, float pixelsPerPoint, int drawableWidth, int drawableHeight, bool pointerTaken,
                bool keysTaken);
    // The engine's name of a key ("Escape", "A", "LeftShift", "Keypad8"...).
    static std::string KeyName(SDL_Keycode key);
    static const char* ControllerButtonName(int button);
    static const char* ControllerAxisName(int axis);

private:
    int FingerNumber(SDL_FingerID finger);

    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace engine
